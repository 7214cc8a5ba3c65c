/*
 * Carries a FILT run through its stages. prepareFiltRun checks the source, probe, time setup and
 * parameters into a RunPlan and decides which inversions the run may try. computeFiltPoints fills
 * the work areas' FILT points by Fourier series, by a tolerance-driven parameter search, or with
 * the settings' own parameters. finishFiltRun then copies the points into the view and reports the
 * outcome. filtChoice and fourier exist only when preparation created them, and the later stages
 * branch on which of them exist.
 */
#include "analysis/filt/filt_run.h"

#include "analysis/run/axis_scaling.h"
#include "analysis/filt/filt_error_estimate.h"
#include "analysis/filt/filt_inverse.h"
#include "analysis/filt/filt_parameter_check.h"
#include "analysis/filt/filt_second_inversion.h"
#include "analysis/filt/fourier_points.h"
#include "analysis/run/run_bounds.h"
#include "analysis/run/run_messages.h"
#include "analysis/run/run_notes.h"
#include "analysis/run/run_readings.h"
#include "analysis/run/run_steps.h"
#include "analysis/run/settings_readers.h"
#include "lang/workareas.h"

namespace {

// These are the starting extremes for the level search; any finite level inside plus or minus 1e24
// replaces them, and with no points the minimum stays above the maximum.
constexpr double kLevelSearchStart = 1e24;

bool takeProgramTimeSetup(const WorkAreas& w, AnalysisSettings& s)
{
    // The values are read into locals and copied only on success, so a failed read leaves the
    // settings untouched.
    double start = 0, end = 0, a = 0, b = 0, k1 = 0, k2 = 0;
    int count = 0;
    if (!readTimeSettings(w, start, end, count, a, b, k1, k2))
        return false;
    s.timeStart = start;
    s.timeEnd = end;
    s.timeCount = count;
    s.filtA = a;
    s.filtB = b;
    s.filtK1 = k1;
    s.filtK2 = k2;
    return true;
}

// Copies the engine's points into the view; the level axis gets their exact
// extremes, the time axis the powers of two around the range.
void takeTimePoints(const WorkAreas& w, ViewData& view, int count)
{
    double lmin = kLevelSearchStart;
    double lmax = -kLevelSearchStart;
    for (int i = 0; i < count; ++i) {
        const TimePoint& point = w.filtPoints[i];
        view.timePoints[i] = point;
        if (point.level < lmin)
            lmin = point.level;
        if (point.level > lmax)
            lmax = point.level;
    }
    view.pointCount = count;
    view.filt.levelMax = lmax;
    view.filt.levelMin = lmin;
    scaleTimeAxis(view.filt, view.settings.timeStart, view.settings.timeEnd);
}

void pushToFiltPane(ViewData& view, AnalysisHooks& hooks)
{
    const AnalysisSettings& s = view.settings;
    const FiltDisplaySettings& f = view.filt;
    hooks.SetFiltAnalysisValues(s.timeStart, s.timeEnd, s.timeCount, s.filtA, s.filtB, s.filtK1, s.filtK2);
    hooks.SetFiltGraphValues(f.timeAxisMin, f.timeAxisMax, f.levelMin, f.levelMax);
}

}  // namespace

namespace {

// By hand, or for a tolerance unless FILT is chosen by hand.
bool triesFourier(const AnalysisSettings& s)
{
    // With INVERSION_AUTO, Fourier is tried only when a tolerance is set, so every AUTO run that
    // tries it also has a FiltChoice to fall back on.
    return s.inversionMethod == INVERSION_FOURIER || (s.inversionMethod == INVERSION_AUTO && s.filtTolerance > 0);
}

}  // namespace

// An empty text compiles to no code and ends at the probe test.
RunPlan prepareFiltRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram, const CurveChoice& curve)
{
    RunPlan plan = startPlan(w, view, hooks, GRAPH_FILT);
    if (plan.ending == PlanEnding::NoWorkAreas)
        return plan;
    if (!compileSource(plan, curve))
        return plan;
    if (w.codeCount == 0)
        return endPlan(plan, PlanEnding::Failed, kFiltNoProbeMessage);
    if (!chooseProbe(plan, curve, kFiltNoProbeMessage))
        return plan;
    if (useProgram && !takeProgramTimeSetup(w, plan.settings))
        return endPlan(plan, PlanEnding::MissingSetup, kNoTimeSetupMessage);
    // The range is checked before boundTimeSetup bounds it, and the A and B check runs afterwards,
    // so that check sees the bounded range.
    std::string problem = timeRangeProblem(plan.settings);
    if (!problem.empty())
        return endPlan(plan, PlanEnding::Failed, problem);
    boundTimeSetup(plan.settings);
    problem = filtParameterProblem(plan.settings);
    if (!problem.empty())
        return endPlan(plan, PlanEnding::Failed, problem);
    // A tolerance always asks for the error estimate and a parameter search, whatever the method.
    if (plan.settings.filtTolerance > 0) {
        plan.settings.filtErrorEstimate = 1;
        plan.filtChoice = std::make_shared<FiltChoice>();
    }
    if (triesFourier(plan.settings))
        plan.fourier = std::make_shared<FourierRun>();
    planLevelErrors(plan);
    return plan;
}

namespace {

// The run's points with the FILT parameters of s, and the second inversion
// aside when the plan asks for the error estimate.
int computeFiltPointsWith(const RunPlan& plan, const AnalysisSettings& s, RunProgress* progress)
{
    WorkAreas& w = *plan.areas;
    // Without second levels no error estimate is made, and only the points are evaluated.
    if (!plan.secondLevels)
        return filtInverse(w, plan.probe, s.timeStart, s.timeEnd, s.timeCount, s.filtA, s.filtB, s.filtK1,
                           s.filtK2, progress, plan.pointsTally.get());
    // The second inversion is sized by the same stored count placeFiltTimes will produce, and it
    // reads the times that filtInverse writes into w.filtPoints before evaluating the aside.
    SecondInversionPlan second(w.filtPoints, filtStoredPoints(s.timeCount), s, plan.secondLevels->data());
    AsidePlan aside{second, {}};
    // The aside's tally holds this run's estimate evaluations once the call returns, and it is
    // copied into the plan.
    const int count = filtInverse(w, plan.probe, s.timeStart, s.timeEnd, s.timeCount, s.filtA, s.filtB, s.filtK1,
                                  s.filtK2, progress, plan.pointsTally.get(), &aside);
    *plan.estimateTally = aside.tally;
    return count;
}

// Trials of FILT parameters until the estimate is below the tolerance; the
// points left are the chosen parameters' (with none chosen, the settings' own).
int computeChosenFiltPoints(const RunPlan& plan, RunProgress* progress)
{
    // Returning 0 on a requested stop ends the search. Otherwise the trial adds this run's point
    // and estimate evaluations to the search's count and writes one error estimate per stored
    // point.
    const FiltTrial trial = [&plan, progress](const AnalysisSettings& s, double* errors, long long& evaluations) {
        const int count = computeFiltPointsWith(plan, s, progress);
        if (progress != nullptr && progress->cancelRequested)
            return 0;
        evaluations += plan.pointsTally->values + plan.estimateTally->values;
        estimateLevelErrors(plan.areas->filtPoints, count, s, plan.secondLevels->data(), errors);
        return count;
    };
    *plan.filtChoice = chooseFiltParameters(plan.settings, plan.areas->filtPoints, trial);
    // No trial was counted when the first candidate's A and B were refused or the first trial
    // returned 0, so the points are computed with the settings' own parameters. Otherwise the
    // search has left the chosen parameters' points in the work areas.
    if (plan.filtChoice->trials == 0)
        return computeFiltPointsWith(plan, plan.settings, progress);
    return filtStoredPoints(plan.settings.timeCount);
}

}  // namespace

namespace {

// The Fourier series inversion; for a tolerance it chose by itself, FILT's
// search where the inversion cannot vouch for every level.
int computeFourierPoints(const RunPlan& plan, RunProgress* progress)
{
    // The points' tally is reset first so it counts the Fourier evaluations alone.
    FourierRun& fourier = *plan.fourier;
    *plan.pointsTally = EvaluationTally();
    const int count = fourierInverse(*plan.areas, plan.probe, plan.settings, progress, *plan.pointsTally,
                                     fourier.errors.data(), fourier.choice);
    const bool chosenByHand = plan.settings.inversionMethod == INVERSION_FOURIER;
    // Only an AUTO run whose Fourier inversion fell short of the tolerance falls back. Such a run
    // had a tolerance, so prepareFiltRun created plan.filtChoice.
    if (count == 0 || chosenByHand || fourier.choice.reached)
        return count;
    fourier.fellBack = true;
    return computeChosenFiltPoints(plan, progress);
}

}  // namespace

int computeFiltPoints(const RunPlan& plan, RunProgress* progress)
{
    // Fourier is checked first because an AUTO run with a tolerance holds both a fourier run and a
    // filtChoice, and the search serves only as its fallback.
    if (plan.fourier)
        return computeFourierPoints(plan, progress);
    if (plan.filtChoice)
        return computeChosenFiltPoints(plan, progress);
    return computeFiltPointsWith(plan, plan.settings, progress);
}

RunOutcome finishFiltRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, int count)
{
    // The view takes the chosen parameters only when a search ran and its levels, not Fourier's,
    // are the ones shown, so the pane's A, B, K1 and K2 match the levels.
    if (plan.filtChoice && plan.filtChoice->trials > 0 && !fourierLevelsTaken(plan))
        applyFiltChoice(*plan.filtChoice, view.settings);
    const WorkAreas& w = *plan.areas;
    takeTimePoints(w, view, count);
    view.inversionNote = inversionNote(plan);
    if (fourierLevelsTaken(plan)) {
        view.fourierOrder = plan.fourier->choice.mostOrder;
        takeFourierLevelErrors(view, plan.fourier->errors);
    } else {
        takeLevelErrors(view, plan);
    }
    hooks.RepaintView();
    // A division by zero ends the report here, after the repaint, without the clean message, the
    // FILT pane values or the step readings.
    if (w.divZeroCount != 0)
        return dividedByZero(view, hooks, plan);

    showCleanRun(view, hooks, plan, kFiltCleanMessage);
    pushToFiltPane(view, hooks);
    takeStepReadings(*plan.areas, view, hooks, plan.probe);
    return RUN_CLEAN;
}
