// The error estimate's second inversion, computed aside in the same run as
// the run's own points and ahead of them: every time point's level with A
// raised and more terms, the size of its sum, and a look at the probed
// function beyond the frequencies that either inversion reaches.
#pragma once
#include "analysis/model/analysis_settings.h"
#include "analysis/engine/evaluation_engine.h"
#include "analysis/filt/filt_level_at.h"
#include "analysis/engine/probed_function.h"

// How much the second inversion raises A.
constexpr double kSecondInversionShiftOfA = 2;

// The second inversion's parameters for the run's FILT settings: A raised,
// twice the terms and then some, the more accurate inversion.
FiltParameters secondInversionParameters(const AnalysisSettings& settings);

struct SecondInversionLevel {
    FiltLevel level;
    // What the probed function holds beyond the second inversion's last
    // term, as a size of level: twice the run's line's abscissa times the
    // highest peak of |F| on that line above the reach (a pole at a peak
    // adds about that much to f(t)); 0 when |F| only falls there.
    double unreached;
};

class SecondInversionPlan : public EvaluationPlan {
public:
    // levels[i] for the run's point i; the times are read from times, the
    // work areas' FILT points, which the run writes before it evaluates.
    SecondInversionPlan(const TimePoint* times, int points, const AnalysisSettings& settings,
                        SecondInversionLevel* levels);

    int pointCount() const override { return points_; }
    int evaluationsOf(int point) const override;
    void pointsOf(int first, int end, double* sRe, double* sIm) const override;
    void takeValues(int first, int end, const double* re, const double* im) override;

private:
    const TimePoint* const times_;
    const int points_;
    const FiltParameters run_;
    const FiltParameters second_;
    const double earliest_;
    SecondInversionLevel* levels_;
};

// The same at one time, through the plain evaluator.
SecondInversionLevel secondInversionAt(ProbedFunction& h, double t, const AnalysisSettings& settings);
