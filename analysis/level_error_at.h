// The error estimate of the levels of a FILT run, for the readings: the
// run's own when it made one, otherwise made once for the readings when they
// first ask (a second inversion of every point through the evaluator).
#pragma once
#include <vector>

#include "analysis/analysis_settings.h"
#include "analysis/probed_function.h"
#include "lang/result_points.h"

class LevelErrorAt {
public:
    // errors: the run's estimate, one a point, or null when it made none.
    LevelErrorAt(const TimePoint* points, int count, const AnalysisSettings& settings, ProbedFunction& h,
                 const double* errors)
        : points_(points), count_(count), settings_(settings), h_(h), errors_(errors)
    {
    }

    // Infinite where the inversion cannot resolve the function at that time.
    double operator()(int i);

private:
    const TimePoint* points_;
    int count_;
    const AnalysisSettings& settings_;
    ProbedFunction& h_;
    const double* errors_;
    std::vector<double> made_;
};
