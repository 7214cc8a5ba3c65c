/*
 * Sets up, computes and finishes a Bode run in three stages that are called in order.
 * prepareBodeRun builds a RunPlan: it compiles the source, picks the probe, and takes the sweep
 * from the program when asked, then checks and bounds it. computeBodePoints sweeps the probe into
 * the work areas and then searches the closed loop. finishBodeRun reads those points and
 * view.settings back into the view, scales the axes, and fills the Bode pane and the readings.
 */
#include "analysis/bode/bode_run.h"

#include <cstdint>

#include "analysis/run/axis_scaling.h"
#include "analysis/bode/followed_phase.h"
#include "analysis/bode/frequency_sweep.h"
#include "analysis/bode/point_quantities.h"
#include "analysis/run/run_bounds.h"
#include "analysis/run/run_messages.h"
#include "analysis/run/run_readings.h"
#include "analysis/run/run_steps.h"
#include "analysis/run/settings_readers.h"
#include "common/numeric/angles.h"
#include "lang/workareas.h"

namespace {

// Extremes that any gain replaces; equal extremes get a decade of room.
constexpr double kGainSearchStart = 1e24;
constexpr double kFlatGainRoom = 10.0;

// Reads the program's frequency settings into locals first, so s is left unchanged when the read
// fails.
bool takeProgramSweep(const WorkAreas& w, AnalysisSettings& s)
{
    double start = 0, end = 0;
    int count = 0;
    int16_t inOmega = 0, arithmetic = 0;
    if (!readFreqSettings(w, start, end, count, inOmega, arithmetic))
        return false;
    s.sweepStart = start;
    s.sweepEnd = end;
    s.sweepCount = count;
    s.sweepInOmega = inOmega;
    s.sweepArithmetic = arithmetic;
    return true;
}

// Copies the engine's points into the view and fits the gain axis to them.
void takeSweepPoints(const WorkAreas& w, ViewData& view, int count)
{
    double gmin = kGainSearchStart;
    double gmax = -kGainSearchStart;
    // A NaN gain fails both comparisons, so it never becomes an extreme.
    for (int i = 0; i < count; ++i) {
        const FrequencyPoint& point = w.sweepPoints[i];
        view.frequencyPoints[i] = point;
        const double gain = linearGain(point);
        if (gain < gmin)
            gmin = gain;
        if (gain > gmax)
            gmax = gain;
    }
    view.pointCount = count;
    // When every gain is equal, e.g. all 2, gmin = gmax = 2 and gmax becomes 12, giving the axis a
    // decade of room.
    if (!(gmin < gmax))
        gmax = gmin + kFlatGainRoom;
    // Set before scaleGainAxis, which is handed view.bode with this flag already in it.
    view.bode.linearGain = view.settings.sweepArithmetic;
    scaleGainAxis(view.bode, gmin, gmax);
    view.bode.radianUnits = view.settings.sweepInOmega;
    view.bode.freqAxisMin = view.settings.sweepStart;
    view.bode.freqAxisMax = view.settings.sweepEnd;
}

void pushToBodePane(ViewData& view, AnalysisHooks& hooks)
{
    const AnalysisSettings& s = view.settings;
    const BodeDisplaySettings& b = view.bode;
    hooks.SetBodeAnalysisValues(s.sweepStart, s.sweepEnd, s.sweepCount, s.sweepInOmega, s.sweepArithmetic);
    hooks.SetBodeGraphValues(b.showGain, b.showPhase, b.freqAxisMin, b.freqAxisMax, b.radianUnits,
                             b.linearFreqAxis, b.dbRef, b.dbDiv, b.linGainMin, b.linGainMax, b.linearGain);
}

}  // namespace

RunPlan prepareBodeRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram, const CurveChoice& curve)
{
    RunPlan plan = startPlan(w, view, hooks, GRAPH_BODE);
    // Without work areas, the plan is returned as startPlan left it.
    if (plan.ending == PlanEnding::NoWorkAreas)
        return plan;
    if (w.source[0] == '\0')
        return endPlan(plan, PlanEnding::Failed, kEmptyProgramMessage);
    // On failure, these calls leave the plan as they ended it, so it is returned unchanged.
    if (!compileSource(plan, curve) || !chooseProbe(plan, curve, kBodeNoProbeMessage))
        return plan;
    // With useProgram zero, the settings already in the plan are kept as they are.
    if (useProgram && !takeProgramSweep(w, plan.settings))
        return endPlan(plan, PlanEnding::MissingSetup, kNoFreqSetupMessage);
    // The range is checked before boundSweepSetup adjusts it.
    const std::string problem = sweepRangeProblem(plan.settings);
    if (!problem.empty())
        return endPlan(plan, PlanEnding::Failed, problem);
    boundSweepSetup(plan.settings);
    planClosedLoopSearch(plan, hooks);
    return plan;
}

int computeBodePoints(const RunPlan& plan, RunProgress* progress)
{
    const AnalysisSettings& s = plan.settings;
    double x0 = s.sweepStart;
    double x1 = s.sweepEnd;
    // Any value but 1 means the settings are in Hz; they are converted to rad/s, e.g. 1000 Hz
    // gives about 6283 rad/s.
    if (s.sweepInOmega != 1) {
        x0 *= kTwoPi;
        x1 *= kTwoPi;
    }
    const int count = frequencySweep(*plan.areas, plan.probe, x0, x1, s.sweepCount, s.sweepArithmetic != 0 ? 1 : 0,
                                     progress, plan.pointsTally.get());
    // The closed-loop search is skipped only when a progress object exists and asks for
    // cancelling.
    if (!progress || !progress->cancelRequested)
        searchClosedLoop(plan, progress);
    return count;
}

RunOutcome finishBodeRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, int count)
{
    WorkAreas& w = *plan.areas;
    takeSweepPoints(w, view, count);
    hooks.RepaintView();
    // A division by zero ends the run before the phase and the readings are taken.
    if (w.divZeroCount != 0)
        return dividedByZero(view, hooks, plan);

    takeSweepPhase(w, view, plan.probe);
    showCleanRun(view, hooks, plan, kBodeCleanMessage,
                 hooks.DrawsBodeGraph() ? coarseSweepNote(view.sweepPhase) : std::string());
    // Set before pushToBodePane, which sends it to the pane.
    view.bode.linearFreqAxis = view.settings.sweepArithmetic;
    pushToBodePane(view, hooks);
    takeBodeReadings(w, view, hooks, plan);
    return RUN_CLEAN;
}
