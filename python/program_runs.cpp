#include "python/program_runs.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "analysis/bode/bode_run.h"
#include "analysis/family/family_run.h"
#include "analysis/output/code_listing.h"
#include "batch/batch_hooks.h"
#include "batch/listing_text.h"
#include "lang/batch_evaluator.h"
#include "lang/workareas.h"
#include "python/given_values_plan.h"

namespace {

// One program at a time in the work areas, whichever Python thread calls.
std::mutex& coreMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The program compiled into the work areas with its probe chosen, as a Bode
// run at the view's setup prepares it; the plan's ending says whether it could.
RunPlan compileProgram(ViewData& view, BatchHooks& hooks)
{
    return prepareBodeRun(view, hooks, 0, CurveChoice());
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

// The program whose code the work areas hold, to be evaluated again without
// compiling: one whose value depends on s alone, so that neither its cells
// nor anything else a compile resets can change its values. Any other
// compile forgets it.
struct ReadyProgram {
    unsigned long long id = 0;
    int probe = kNoProbe;
};
ReadyProgram readyProgram;

// The program's own cells in the work areas, obtained for them if need be
// (a failure to obtain them is reported by the run).
void restoreCellsOf(const ProgramState& program)
{
    if (!workAreasHeld())
        allocWorkAreas();
    restoreValueCells(program.cells);
}

// The program compiled from its own cells, its probe in readyProgram, which
// keeps it only when it can be evaluated again as it is; false with error set.
bool compileForEvaluation(const ProgramState& program, std::string& error)
{
    restoreCellsOf(program);
    auto view = std::make_unique<ViewData>();
    BatchHooks hooks(program.text);
    const RunPlan compiled = compileProgram(*view, hooks);
    readyProgram = ReadyProgram();
    error = planFailure(compiled, *view, hooks);
    if (!error.empty())
        return false;
    readyProgram.probe = compiled.probe;
    if (runsInBatches(*workAreas.compiled, compiled.probe))
        readyProgram.id = program.id;
    return true;
}

}  // namespace

ProgramState::ProgramState(std::string programText) : text(std::move(programText))
{
    static std::atomic<unsigned long long> programs{0};
    id = ++programs;
    cells.named.assign(kIdentValueCapacity, q_complex());
}

CompileCheck checkProgram(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    readyProgram = ReadyProgram();
    auto view = std::make_unique<ViewData>();
    BatchHooks hooks(text);
    const RunPlan plan = compileProgram(*view, hooks);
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

std::string programCode(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    readyProgram = ReadyProgram();
    auto view = std::make_unique<ViewData>();
    BatchHooks hooks(text);
    compileProgram(*view, hooks);
    return listingText(codeListing());
}

bool evaluateProgram(ProgramState& program, const std::complex<double>* s, long long n,
                     std::complex<double>* values, RunProgress& progress, Evaluation& evaluation)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    const bool ready = readyProgram.id == program.id;
    if (!ready && !compileForEvaluation(program, evaluation.error))
        return false;
    // Counted afresh for every call: a program evaluated again without a
    // compile would otherwise add up its divisions without end.
    workAreas.divZeroCount = 0;
    for (long long from = 0; from < n; from += GivenValuesPlan::kMostValues) {
        const long long count = std::min(GivenValuesPlan::kMostValues, n - from);
        GivenValuesPlan plan(s + from, count, values + from);
        EvaluationTally tally;
        if (!evaluatePlan(plan, readyProgram.probe, &progress, &tally, n - from - count))
            return false;
        evaluation.nearZero += tally.nearZero;
    }
    if (!ready)
        program.cells = saveValueCells();
    return true;
}

RunResult runProgram(ProgramState& program, const RunRequest& request, RunProgress& progress)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    readyProgram = ReadyProgram();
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
    result.outcome = runFamily(*view, hooks, request.graphMode, useProgram, familyCurves(request.family), compute);
    result.message = hooks.compileOutput.empty() ? hooks.stopMessage : hooks.compileOutput;
    result.curves = shownCurves(*view);
    if (result.outcome != RUN_STOPPED)
        program.cells = saveValueCells();
    return result;
}
