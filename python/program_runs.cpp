#include "python/program_runs.h"

#include <algorithm>
#include <mutex>

#include "analysis/bode/bode_run.h"
#include "analysis/engine/probed_function.h"
#include "analysis/family/family_run.h"
#include "analysis/loop/program_loop.h"
#include "analysis/output/closed_loop_listing.h"
#include "analysis/output/code_listing.h"
#include "batch/batch_hooks.h"
#include "batch/listing_text.h"
#include "lang/batch_evaluator.h"
#include "lang/workareas.h"
#include "python/given_values_plan.h"

namespace {

// The program compiled into its work areas with its probe chosen, as a Bode
// run at the view's setup prepares it; the plan's ending says whether it could.
RunPlan compileProgram(ProgramState& program, ViewData& view, BatchHooks& hooks)
{
    program.ready = false;
    return prepareBodeRun(*program.areas, view, hooks, 0, CurveChoice());
}

// Why a prepared plan cannot run: the compile output as the output pane shows
// it, or the message box text; empty when it can.
std::string planFailure(const RunPlan& plan, ViewData& view, BatchHooks& hooks)
{
    if (plan.ending == PlanEnding::Engine)
        return std::string();
    if (plan.ending != PlanEnding::NoWorkAreas)
        finishRun(view, hooks, plan, 0);
    return hooks.compileOutput.empty() ? hooks.stopMessage : hooks.compileOutput;
}

// The program's own cells in its work areas, obtained for them if need be
// (a failure to obtain them is reported by the run).
void restoreCellsOf(ProgramState& program)
{
    WorkAreas& w = *program.areas;
    if (!workAreasHeld(w))
        allocWorkAreas(w);
    restoreValueCells(w, program.cells);
}

// The program compiled from its own cells, kept ready when it can be
// evaluated again as it is; false with error set.
bool compileForEvaluation(ProgramState& program, std::string& error)
{
    restoreCellsOf(program);
    auto view = std::make_unique<ViewData>();
    BatchHooks hooks(program.text);
    const RunPlan compiled = compileProgram(program, *view, hooks);
    error = planFailure(compiled, *view, hooks);
    if (!error.empty())
        return false;
    program.readyProbe = compiled.probe;
    program.ready = runsInBatches(*program.areas->compiled, compiled.probe);
    return true;
}

}  // namespace

ProgramState::ProgramState(std::string programText)
    : text(std::move(programText)), areas(std::make_unique<WorkAreas>()), busy(std::make_unique<std::mutex>())
{
    cells.named.assign(kIdentValueCapacity, q_complex());
}

CompileCheck checkProgram(ProgramState& program)
{
    const std::lock_guard<std::mutex> lock(*program.busy);
    auto view = std::make_unique<ViewData>();
    BatchHooks hooks(program.text);
    const RunPlan plan = compileProgram(program, *view, hooks);
    CompileCheck check;
    if (plan.ending == PlanEnding::Engine) {
        abandonRun(plan);
        return check;
    }
    planFailure(plan, *view, hooks);
    check.compileOutput = hooks.compileOutput;
    check.stopMessage = hooks.stopMessage;
    return check;
}

std::string programCode(ProgramState& program)
{
    const std::lock_guard<std::mutex> lock(*program.busy);
    auto view = std::make_unique<ViewData>();
    BatchHooks hooks(program.text);
    compileProgram(program, *view, hooks);
    return listingText(codeListing(*program.areas));
}

bool evaluateProgram(ProgramState& program, const std::complex<double>* s, long long n,
                     std::complex<double>* values, RunProgress& progress, Evaluation& evaluation)
{
    const std::lock_guard<std::mutex> lock(*program.busy);
    const bool ready = program.ready;
    if (!ready && !compileForEvaluation(program, evaluation.error))
        return false;
    WorkAreas& w = *program.areas;
    // Counted afresh for every call: a program evaluated again without a
    // compile would otherwise add up its divisions without end.
    w.divZeroCount = 0;
    for (long long from = 0; from < n; from += GivenValuesPlan::kMostValues) {
        const long long count = std::min(GivenValuesPlan::kMostValues, n - from);
        GivenValuesPlan plan(s + from, count, values + from);
        EvaluationTally tally;
        if (!evaluatePlan(w, plan, program.readyProbe, &progress, &tally, n - from - count))
            return false;
        evaluation.nearZero += tally.nearZero;
    }
    if (!ready)
        program.cells = saveValueCells(w);
    return true;
}

bool searchProgram(ProgramState& program, const SRegion& region, RunProgress& progress, ZerosAndPoles& found,
                   std::string& error)
{
    const std::lock_guard<std::mutex> lock(*program.busy);
    if (!compileForEvaluation(program, error))
        return false;
    WorkAreas& w = *program.areas;
    if (!ProbedFunction(w, program.readyProbe).dependsOnSAlone()) {
        error = kSearchNeedsPureProgram;
        return false;
    }
    ProbeFunction probed(w, program.readyProbe);
    found = findZerosAndPoles(probed, region, FinderSettings(), &progress);
    return true;
}

bool rootLocusOfProgram(ProgramState& program, const FamilyRequest& family, const SRegion& region,
                        RunProgress& progress, RootLocus& locus, std::string& error)
{
    const std::lock_guard<std::mutex> lock(*program.busy);
    if (!compileForEvaluation(program, error))
        return false;
    // Each value compiles the program anew: the areas hold the last of them.
    program.ready = false;
    const std::string function = family.functions.empty() ? std::string() : family.functions.front();
    ProgramLoop loop(*program.areas, program.text, family.constant, function);
    locus = findRootLocus(loop, family.values, region, {}, &progress);
    return true;
}

RunResult runProgram(ProgramState& program, const RunRequest& request, RunProgress& progress)
{
    const std::lock_guard<std::mutex> lock(*program.busy);
    program.ready = false;
    restoreCellsOf(program);
    auto view = std::make_unique<ViewData>();
    view->settings = request.settings;
    BatchHooks hooks(program.text);
    hooks.takesReadings = request.readings;
    const CurveComputer compute = [&progress](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, &progress);
        return !progress.cancelRequested;
    };
    RunResult result;
    const int useProgram =
        request.graphMode == GRAPH_BODE ? request.settings.useProgramFreq : request.settings.useProgramTime;
    std::vector<CurveChoice> curves = familyCurves(request.family);
    for (CurveChoice& curve : curves)
        curve.dividedByS = request.stepResponse;
    result.outcome = runFamily(*program.areas, *view, hooks, request.graphMode, useProgram, curves, compute);
    result.message = hooks.compileOutput.empty() ? hooks.stopMessage : hooks.compileOutput;
    result.curves = shownCurves(*view);
    if (result.outcome != RUN_STOPPED)
        program.cells = saveValueCells(*program.areas);
    return result;
}
