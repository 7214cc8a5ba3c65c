// A run's stages put together: what computing and finishing do for each kind
// of run and each early ending, and the whole run on one thread.
#include "analysis/run/analysis_runs.h"

#include "analysis/bode/bode_run.h"
#include "analysis/filt/filt_run.h"
#include "analysis/run/run_readings.h"
#include "analysis/run/run_steps.h"

namespace {

// The view takes what the run prepared; the output pane starts empty.
void commitPlan(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan)
{
    // The point count is zeroed and the curves are cleared, so nothing from the previous run stays
    // in the view while this run's finish fills it in.
    view.graphMode = plan.graphMode;
    view.pointCount = 0;
    view.curves.clear();
    view.sourceText = plan.sourceText;
    view.sourceCut = plan.sourceCut;
    view.settings = plan.settings;
    // The compile text and both lists are emptied before the ending writes its own output.
    hooks.SetCompileOutput("");
    hooks.ResetCodeListing();
    hooks.ClearResultListing();
    clearReadings(view, hooks);
}

}  // namespace

RunOutcome RunBodeAnalysis(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram, RunProgress* progress)
{
    return runPlanAtOnce(view, hooks, prepareBodeRun(w, view, hooks, useProgram), progress);
}

RunOutcome RunFiltAnalysis(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram, RunProgress* progress)
{
    return runPlanAtOnce(view, hooks, prepareFiltRun(w, view, hooks, useProgram), progress);
}

RunPlan prepareBodeRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram)
{
    return prepareBodeRun(w, view, hooks, useProgram, CurveChoice());
}

RunPlan prepareFiltRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram)
{
    return prepareFiltRun(w, view, hooks, useProgram, CurveChoice());
}

int computeRunPoints(const RunPlan& plan, RunProgress* progress)
{
    // A plan that ends early computes nothing and finishes with zero points.
    if (plan.ending != PlanEnding::Engine)
        return 0;
    return plan.graphMode == GRAPH_BODE ? computeBodePoints(plan, progress) : computeFiltPoints(plan, progress);
}

RunOutcome finishRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, int count)
{
    // Returning before commitPlan leaves the view and the output pane exactly as they were.
    if (plan.ending == PlanEnding::NoWorkAreas)
        return RUN_FAILED;
    commitPlan(view, hooks, plan);
    // A failed or missing-setup plan has already been committed by this point, so the view is
    // emptied before its own ending runs.
    switch (plan.ending) {
    case PlanEnding::Failed: return failRun(view, hooks, plan);
    case PlanEnding::MissingSetup: return missingSetup(view, hooks, plan);
    default: break;
    }
    // Engine plans finish by mode with the count that was computed.
    return plan.graphMode == GRAPH_BODE ? finishBodeRun(view, hooks, plan, count)
                                           : finishFiltRun(view, hooks, plan, count);
}

RunOutcome abandonRun(const RunPlan& plan)
{
    // The value cells are restored from plan.cellsBefore, so a stopped run leaves the work areas
    // as they were.
    restoreValueCells(*plan.areas, plan.cellsBefore);
    return RUN_STOPPED;
}

RunOutcome runPlanAtOnce(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, RunProgress* progress)
{
    int count = 0;
    if (plan.ending == PlanEnding::Engine) {
        hooks.BeginWaitCursor();
        count = computeRunPoints(plan, progress);
        hooks.EndWaitCursor();
    }
    // The stop is checked after computing, and it is honoured even when the plan computed nothing.
    if (progress && progress->cancelRequested)
        return abandonRun(plan);
    return finishRun(view, hooks, plan, count);
}
