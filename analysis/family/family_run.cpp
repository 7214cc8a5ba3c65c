/*
 * Runs a family of curves in three steps. prepareFamily prepares the first curve into the caller's
 * view; when there are more curves, it prepares each of the others once, into a throwaway view, to
 * find any that is refused. computeFamily runs each further curve to the end in its own view, then
 * prepares the first curve again and computes it last. finishFamily finishes that last plan into
 * the caller's view and hands it every curve. Before each curve the value cells go back to
 * cellsBefore. A family with one curve, or whose first preparation did not reach the engine, takes
 * the plain single-run path.
 */
#include "analysis/family/family_run.h"

#include <algorithm>

#include "analysis/bode/bode_run.h"
#include "analysis/family/family_outputs.h"
#include "analysis/filt/filt_run.h"
#include "analysis/run/quiet_hooks.h"

namespace {

// Shows nothing, keeps the compile tab's text and takes the readings when the family's hooks do.
class CurveHooks : public QuietHooks {
public:
    // Readings and Bode drawing follow what the family's hooks answered at preparation, so each
    // curve computes the same outputs as the first.
    CurveHooks(std::string programText, const FamilyPlan& family)
        : QuietHooks(std::move(programText)), takesReadings_(family.takesReadings),
          drawsBodeGraph_(family.drawsBodeGraph)
    {
    }
    // The compile text and a stop message share compileOutput, which runFurtherCurve stores as the
    // curve's message.
    void SetCompileOutput(const std::string& utf8) override { compileOutput = utf8; }
    void ShowStopMessage(const std::string& utf8) override { compileOutput = utf8; }
    bool TakesReadings() const override { return takesReadings_; }
    bool DrawsBodeGraph() const override { return drawsBodeGraph_; }

    std::string compileOutput;

private:
    bool takesReadings_;
    bool drawsBodeGraph_;
};

RunPlan prepareCurve(WorkAreas& w, int graphMode, ViewData& view, AnalysisHooks& hooks, int useProgram,
                     const CurveChoice& curve)
{
    // Any mode other than GRAPH_BODE is prepared as a FILT run.
    return graphMode == GRAPH_BODE ? prepareBodeRun(w, view, hooks, useProgram, curve)
                                   : prepareFiltRun(w, view, hooks, useProgram, curve);
}

// A view of its own for a curve after the first, as the family's view starts every run.
std::unique_ptr<ViewData> curveView(const FamilyPlan& family)
{
    // Only the settings are copied; every other field starts fresh, as the family's view did
    // before its run.
    auto view = std::make_unique<ViewData>();
    view->settings = family.viewSettings;
    return view;
}

CurveResult takeCurve(const ViewData& run, const CurveChoice& curve, std::string message, RunOutcome outcome)
{
    CurveResult result;
    result.legend = curve.legend;
    result.heading = curve.heading;
    result.message = std::move(message);
    result.clean = outcome == RUN_CLEAN;
    // Only the first validPointCount points are copied, so the curve holds just the points that
    // were computed.
    const int count = validPointCount(run);
    if (run.graphMode == GRAPH_BODE)
        result.frequencyPoints.assign(run.frequencyPoints.begin(), run.frequencyPoints.begin() + count);
    else
        result.timePoints.assign(run.timePoints.begin(), run.timePoints.begin() + count);
    result.errorEstimateTaken = run.errorEstimateTaken;
    if (run.errorEstimateTaken)
        result.levelErrors.assign(run.levelErrors.begin(), run.levelErrors.begin() + count);
    result.fourierOrder = run.fourierOrder;
    result.inversionNote = run.inversionNote;
    result.readings = run.readings;
    result.sweepPhase = run.sweepPhase;
    result.settings = run.settings;
    return result;
}

// Ranks outcomes from clean (0) to stopped (3); a value outside the switch ranks as stopped.
int severity(RunOutcome outcome)
{
    switch (outcome) {
    case RUN_CLEAN: return 0;
    case RUN_DIVIDED_BY_ZERO: return 1;
    case RUN_FAILED: return 2;
    case RUN_STOPPED: return 3;
    }
    return 3;
}

// On a tie a is kept, so worse(RUN_FAILED, RUN_FAILED) returns the first argument.
RunOutcome worse(RunOutcome a, RunOutcome b) { return severity(a) >= severity(b) ? a : b; }

// The first curve refused among the others, prepared in turn; the last one's plan when none is.
RunPlan firstRefusedCurve(FamilyPlan& family, AnalysisHooks& hooks)
{
    const auto view = curveView(family);
    RunPlan plan;
    // Starting at Engine keeps the result meaning that no curve was refused, even if the loop has
    // nothing to prepare.
    plan.ending = PlanEnding::Engine;
    for (size_t i = 1; i < family.curves.size(); ++i) {
        plan = prepareCurve(*family.first.areas, family.first.graphMode, *view, hooks, family.useProgram,
                            family.curves[i]);
        if (plan.ending != PlanEnding::Engine)
            break;
    }
    return plan;
}

// One curve after the first, finished into a view of its own; false when it was stopped.
bool runFurtherCurve(FamilyPlan& family, CurveHooks& hooks, size_t i, const CurveComputer& compute)
{
    WorkAreas& w = *family.first.areas;
    // Without this, the curve would start from the cells the previous curve's run left, not from
    // those the first run started with.
    restoreValueCells(w, family.first.cellsBefore);
    const auto view = curveView(family);
    const RunPlan plan = prepareCurve(w, family.first.graphMode, *view, hooks, family.useProgram, family.curves[i]);
    int count = 0;
    // A plan that ended before the engine is not computed; finishRun still reports its outcome,
    // with count left at zero.
    if (plan.ending == PlanEnding::Engine && !compute(plan, count))
        return false;
    const RunOutcome outcome = finishRun(*view, hooks, plan, count);
    family.outcome = worse(family.outcome, outcome);
    family.results[i] = takeCurve(*view, family.curves[i], hooks.compileOutput, outcome);
    return true;
}

bool isSingle(const FamilyPlan& family)
{
    // One curve, or a first preparation that ended anywhere but the engine, means the other curves
    // are never run.
    return family.curves.size() == 1 || family.first.ending != PlanEnding::Engine;
}

}  // namespace

FamilyPlan prepareFamily(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int graphMode, int useProgram,
                         std::vector<CurveChoice> curves)
{
    FamilyPlan family;
    family.curves = std::move(curves);
    family.useProgram = useProgram;
    family.viewSettings = view.settings;
    family.takesReadings = hooks.TakesReadings();
    family.drawsBodeGraph = hooks.DrawsBodeGraph();
    family.first = prepareCurve(w, graphMode, view, hooks, useProgram, family.curves.front());
    if (isSingle(family))
        return family;
    CurveHooks curveHooks(family.first.sourceText, family);
    RunPlan refused = firstRefusedCurve(family, curveHooks);
    // The refused plan replaces the first, so isSingle now holds and the family ends with that
    // curve's refusal, as a single run would.
    if (refused.ending != PlanEnding::Engine)
        family.first = std::move(refused);
    return family;
}

bool computeFamily(FamilyPlan& family, const CurveComputer& compute, int& count)
{
    count = 0;
    if (isSingle(family)) {
        if (family.first.ending != PlanEnding::Engine || compute(family.first, count))
            return true;
        // A stopped computation abandons the first plan and reports false, so runFamily returns
        // RUN_STOPPED.
        abandonRun(family.first);
        return false;
    }
    CurveHooks hooks(family.first.sourceText, family);
    // Slot 0 stays empty here; finishFamily fills it from the first curve's finish.
    family.results.assign(family.curves.size(), CurveResult());
    for (size_t i = 1; i < family.curves.size(); ++i) {
        if (!runFurtherCurve(family, hooks, i, compute)) {
            abandonRun(family.first);
            return false;
        }
    }
    // The first curve again from the start, now that the others have left
    // their programs in the work areas; the view is the family's only for
    // obtaining the work areas, which are held already.
    WorkAreas& w = *family.first.areas;
    restoreValueCells(w, family.first.cellsBefore);
    // The first curve is prepared again because the further curves replaced its program in the
    // work areas; count from this computation is the one finishFamily receives.
    family.last = prepareCurve(w, family.first.graphMode, *curveView(family), hooks, family.useProgram,
                               family.curves.front());
    if (family.last.ending != PlanEnding::Engine || compute(family.last, count))
        return true;
    abandonRun(family.first);
    return false;
}

RunOutcome finishFamily(ViewData& view, AnalysisHooks& hooks, FamilyPlan& family, int count)
{
    if (isSingle(family))
        return finishRun(view, hooks, family.first, count);
    // The first curve is finished from family.last, the plan computed last, into the caller's
    // view; its result takes an empty message.
    const RunOutcome first = finishRun(view, hooks, family.last, count);
    family.results.front() = takeCurve(view, family.curves.front(), std::string(), first);
    view.curves = std::move(family.results);
    showFamilyListings(view, hooks);
    // The first curve's finish drew it alone; the graph now shows every curve.
    hooks.RepaintView();
    return worse(family.outcome, first);
}

RunOutcome runFamily(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int graphMode, int useProgram,
                     const std::vector<CurveChoice>& curves, const CurveComputer& compute)
{
    FamilyPlan family = prepareFamily(w, view, hooks, graphMode, useProgram, curves);
    int count = 0;
    if (!computeFamily(family, compute, count))
        return RUN_STOPPED;
    return finishFamily(view, hooks, family, count);
}

// Fills shown with the curve's settings and points and with the view's mode data. The points are
// copied into shown's arrays from their start, so those arrays must hold the curve's points.
// Entries beyond pointCount keep what shown held before.
void showCurve(const ViewData& view, const CurveResult& curve, ViewData& shown)
{
    shown.graphMode = view.graphMode;
    shown.bode = view.bode;
    shown.filt = view.filt;
    shown.settings = curve.settings;
    const bool bode = view.graphMode == GRAPH_BODE;
    shown.pointCount = static_cast<int>(bode ? curve.frequencyPoints.size() : curve.timePoints.size());
    std::copy(curve.frequencyPoints.begin(), curve.frequencyPoints.end(), shown.frequencyPoints.begin());
    std::copy(curve.timePoints.begin(), curve.timePoints.end(), shown.timePoints.begin());
    shown.errorEstimateTaken = curve.errorEstimateTaken;
    std::copy(curve.levelErrors.begin(), curve.levelErrors.end(), shown.levelErrors.begin());
    shown.fourierOrder = curve.fourierOrder;
    shown.inversionNote = curve.inversionNote;
    shown.readings = curve.readings;
    shown.sweepPhase = curve.sweepPhase;
}

// After a family these are the view's curves. After a single run with points, they are one curve
// built from the view, with an empty legend and marked clean. With no valid points there are none.
std::vector<CurveResult> shownCurves(const ViewData& view)
{
    if (!view.curves.empty())
        return view.curves;
    if (validPointCount(view) == 0)
        return {};
    return {takeCurve(view, CurveChoice(), std::string(), RUN_CLEAN)};
}

void keepAsPreviousRun(ViewData& view)
{
    // A run with no valid points leaves the kept previous curves as they were.
    if (validPointCount(view) == 0)
        return;
    view.previousCurves = shownCurves(view);
    view.previousGraphMode = view.graphMode;
}

bool previousRunShown(const ViewData& view)
{
    // Kept curves are shown only under the same graph mode, because a Bode curve holds frequency
    // points and a FILT curve holds time points.
    return !view.previousCurves.empty() && view.previousGraphMode == view.graphMode;
}
