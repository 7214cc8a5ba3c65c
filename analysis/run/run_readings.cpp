#include "analysis/run/run_readings.h"

#include <algorithm>
#include <cmath>

#include "analysis/bode/bode_readings.h"
#include "analysis/filt/filt_error_estimate.h"
#include "analysis/output/readings_listing.h"
#include "analysis/filt/step_readings.h"

void clearReadings(ViewData& view, AnalysisHooks& hooks)
{
    view.readings = RunReadings{};
    view.errorEstimateTaken = 0;
    if (hooks.TakesReadings())
        hooks.ShowReadings(readingsListing(view));
}

namespace {

constexpr EmptyReason kErrorUnknown{
    "the inversion cannot resolve the response at some times, where the error estimate is unknown",
    "誤差推定が不明な時刻があり、そこでは逆変換で応答を求めきれない"};

Reading largestLevelError(const double* errors, int count)
{
    const double largest = *std::max_element(errors, errors + count);
    return std::isfinite(largest) ? Reading(largest) : kErrorUnknown.reading();
}

// Readings of a clean run through take, for a program whose value depends on s alone.
template <typename Take>
void takeReadings(WorkAreas& w, ViewData& view, int probe, Take take)
{
    ProbedFunction h(w, probe);
    if (h.dependsOnSAlone()) {
        view.readings.state = READINGS_TAKEN;
        take(h);
    } else {
        view.readings.state = READINGS_NOT_PURE;
    }
}

}  // namespace

void takeBodeReadings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int probe)
{
    if (!hooks.TakesReadings())
        return;
    takeReadings(w, view, probe, [&view](ProbedFunction& h) {
        view.readings.bode = bodeReadings(view.frequencyPoints.data(), validPointCount(view), h);
    });
    hooks.ShowReadings(readingsListing(view));
}

void planLevelErrors(RunPlan& plan)
{
    if (plan.settings.filtErrorEstimate)
        plan.secondLevels = std::make_shared<std::vector<SecondInversionLevel>>(kResultCapacity);
}

void takeLevelErrors(ViewData& view, const RunPlan& plan)
{
    if (!plan.secondLevels)
        return;
    estimateLevelErrors(view.timePoints.data(), validPointCount(view), view.settings, plan.secondLevels->data(),
                        view.levelErrors.data());
    view.errorEstimateTaken = 1;
}

// The largest error estimate is the run's, there for any program; none when
// the estimate is unknown at some time.
void takeStepReadings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int probe)
{
    if (!hooks.TakesReadings())
        return;
    const int count = validPointCount(view);
    const double* errors = view.errorEstimateTaken ? view.levelErrors.data() : nullptr;
    takeReadings(w, view, probe, [&view, count, errors](ProbedFunction& h) {
        view.readings.step = stepReadings(view.timePoints.data(), count, view.settings, h, errors);
    });
    if (view.errorEstimateTaken)
        view.readings.step.maxErrorEstimate = largestLevelError(view.levelErrors.data(), count);
    hooks.ShowReadings(readingsListing(view));
}
