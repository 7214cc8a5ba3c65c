// The error estimate of a FILT run's levels where the readings need it: the
// run's own when it made one, otherwise made for the readings alone (a
// second inversion at the few times they need, through the evaluator).
#pragma once
#include <vector>

#include "analysis/model/analysis_settings.h"
#include "analysis/engine/probed_function.h"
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
    // Made alone, from the points of its window.
    double atPoint(int i);
    // At the last point; made alone, from points spread over the whole run, so
    // that a line found left of a singularity earlier counts at the end too.
    double atEnd();

private:
    // The estimate of the last of the points at indices, made from them alone.
    double estimateOver(const std::vector<int>& indices, int of);

    const TimePoint* points_;
    int count_;
    const AnalysisSettings& settings_;
    ProbedFunction& h_;
    const double* errors_;
};
