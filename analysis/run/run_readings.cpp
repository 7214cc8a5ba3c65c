/*
 * Takes the readings of a clean run into the view, then shows the readings listing through the
 * hooks. Each plan function makes a shared slot in the RunPlan before the engine starts.
 * searchClosedLoop and the error estimate fill those slots while the run computes, and the take
 * functions copy them into the view afterwards. Readings are taken only when the probed function
 * depends on s alone; otherwise the state is READINGS_NOT_PURE. Most takers return at once when
 * the hooks take no readings.
 */
#include "analysis/run/run_readings.h"

#include <algorithm>
#include <cmath>

#include "analysis/bode/bode_readings.h"
#include "analysis/bode/followed_phase.h"
#include "analysis/engine/probed_function.h"
#include "analysis/filt/filt_error_estimate.h"
#include "analysis/filt/fourier_inverse.h"
#include "analysis/filt/step_readings.h"
#include "analysis/loop/closed_loop_stability.h"
#include "analysis/loop/s_plane_function.h"
#include "analysis/output/readings_listing.h"
#include "analysis/output/translatable.h"

void clearReadings(ViewData& view, AnalysisHooks& hooks)
{
    // Every reading field is reset, so a run that ends early never shows readings from an earlier
    // run.
    view.readings = RunReadings{};
    view.sweepPhase = SweepPhase{};
    view.errorEstimateTaken = 0;
    view.fourierOrder = 0;
    view.inversionNote.clear();
    if (hooks.TakesReadings())
        hooks.ShowReadings(readingsListing(view));
}

namespace {

constexpr EmptyReason kClosedLoopUnstable{
    "the closed loop is unstable, and a delay margin measures the distance to instability only for a stable loop",
    TRANSLATABLE("Readings", "閉ループが不安定で、むだ時間余裕は安定なループでのみ不安定までの距離を表す")};
constexpr EmptyReason kClosedLoopUndecided{
    "the closed loop's stability could not be decided, and a delay margin is given only for a stable loop",
    TRANSLATABLE("Readings", "閉ループの安定性を判定できず、むだ時間余裕は安定なループでのみ与える")};

constexpr EmptyReason kErrorUnknown{
    "the inversion cannot resolve the response at some times, where the error estimate is unknown",
    TRANSLATABLE("Readings", "誤差推定が不明な時刻があり、そこでは逆変換で応答を求めきれない")};

Reading largestLevelError(const double* errors, int count)
{
    // count must be at least 1, because the maximum is read through the pointer max_element
    // returns. An infinite or NaN maximum gives the unknown-estimate reason instead of a number.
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

void planClosedLoopSearch(RunPlan& plan, AnalysisHooks& hooks)
{
    if (hooks.TakesReadings())
        plan.closedLoop = std::make_shared<ClosedLoopStability>();
}

void searchClosedLoop(const RunPlan& plan, RunProgress* progress)
{
    WorkAreas& w = *plan.areas;
    // No search happens when none was planned or when the probe depends on more than s; the
    // verdict then keeps its default-constructed value.
    if (!plan.closedLoop || !ProbedFunction(w, plan.probe).dependsOnSAlone())
        return;
    ProbeFunction loop(w, plan.probe);
    *plan.closedLoop = closedLoopStability(loop, FinderSettings(), progress);
}

namespace {

// A delay margin says how much more delay a stable loop stands; none otherwise,
// where the delay margin would be read.
void takeClosedLoop(BodeReadings& readings, const std::shared_ptr<ClosedLoopStability>& closedLoop)
{
    readings.closedLoop = closedLoop;
    // The margin is replaced only when it exists and the loop is not Stable. An Unstable verdict
    // gives the unstable reason, and any other verdict gives the undecided reason.
    if (!readings.delayMargin || closedLoop->verdict == StabilityVerdict::Stable)
        return;
    const bool unstable = closedLoop->verdict == StabilityVerdict::Unstable;
    readings.delayMargin = (unstable ? kClosedLoopUnstable : kClosedLoopUndecided).reading();
}

}  // namespace

void takeSweepPhase(WorkAreas& w, ViewData& view, int probe)
{
    ProbedFunction h(w, probe);
    // The phase is followed only over the valid points, not over the whole capacity.
    view.sweepPhase = followSweepPhase(h, view.frequencyPoints.data(), validPointCount(view));
}

void takeBodeReadings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, const RunPlan& plan)
{
    if (!hooks.TakesReadings())
        return;
    takeReadings(w, view, plan.probe, [&view, &plan](ProbedFunction& h) {
        view.readings.bode = bodeReadings(view.frequencyPoints.data(), validPointCount(view), h);
        // The closed loop was planned only when the hooks take readings, which is the same
        // condition checked at the top here.
        if (plan.closedLoop)
            takeClosedLoop(view.readings.bode, plan.closedLoop);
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
    // Uses the view's settings and the levels of the second inversion, and writes one estimate per
    // valid time point into view.levelErrors.
    estimateLevelErrors(view.timePoints.data(), validPointCount(view), view.settings, plan.secondLevels->data(),
                        view.levelErrors.data());
    view.errorEstimateTaken = 1;
}

void takeFourierLevelErrors(ViewData& view, const std::vector<double>& errors)
{
    // errors must hold at least validPointCount values.
    std::copy(errors.begin(), errors.begin() + validPointCount(view), view.levelErrors.begin());
    view.errorEstimateTaken = 1;
}

// The largest error estimate is the run's, there for any program; none when
// the estimate is unknown at some time.
void takeStepReadings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int probe)
{
    if (!hooks.TakesReadings())
        return;
    const int count = validPointCount(view);
    // The error estimates reach stepReadings only when an estimate was taken; otherwise nullptr is
    // passed.
    const double* errors = view.errorEstimateTaken ? view.levelErrors.data() : nullptr;
    takeReadings(w, view, probe, [&view, count, errors](ProbedFunction& h) {
        const int order = view.fourierOrder;
        // A Fourier order above 0 means the levels came from the Fourier inversion, so values
        // between points are read with fourierLevelAt at the same order. Otherwise an empty
        // LevelAt is passed.
        const LevelAt fourier = [&h, order](double t) { return fourierLevelAt(h, t, order); };
        view.readings.step = stepReadings(view.timePoints.data(), count, view.settings, h, errors,
                                          order > 0 ? fourier : LevelAt());
    });
    // This sits outside takeReadings, so the largest error is set even when the program does not
    // depend on s alone.
    if (view.errorEstimateTaken)
        view.readings.step.maxErrorEstimate = largestLevelError(view.levelErrors.data(), count);
    hooks.ShowReadings(readingsListing(view));
}
