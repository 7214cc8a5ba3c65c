// Figures of a FILT run's time response: the final value from s F(s) as
// s goes to 0, then rise time, overshoot, peak and settling time measured
// on the response relative to it. Crossings are located on the run's time
// points and refined on the FILT inverse itself between them.
#pragma once
#include <functional>

#include "analysis/model/analysis_settings.h"
#include "analysis/engine/probed_function.h"
#include "analysis/model/readings.h"
#include "lang/result_points.h"

// points: the run's, increasing in t, made with settings' FILT parameters;
// levelErrors: their error estimate, or null when the run made none (the
// readings then estimate the few levels they need). Without a final value,
// with a final value of 0, for a response that grows away from s F(s) at 0
// or one the inversion cannot resolve at the end of the range, the figures
// are empty; a peak or overshoot within the error estimate is none.
// levelAt: the level between the points by the run's inversion; empty for
// FILT with settings' parameters.
using LevelAt = std::function<double(double)>;
StepReadings stepReadings(const TimePoint* points, int count, const AnalysisSettings& settings, ProbedFunction& h,
                          const double* levelErrors, const LevelAt& levelAt = LevelAt());
