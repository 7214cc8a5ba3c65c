/*
 * Prepares a run's plan and ends the run, over one process-wide set of work areas reached through
 * free functions and workAreas. startPlan obtains the areas, saves the value cells, resets the
 * compiler and loads the editor's text. compileSource ends the plan Failed with the converted
 * diagnostics when there are errors. The ending functions show the message with the source-cut and
 * engine notes, then update the listings and repaint as each ending needs.
 */
#include "analysis/run_steps.h"

#include <utility>

#include "analysis/listings.h"
#include "analysis/run_messages.h"
#include "analysis/run_notes.h"
#include "lang/encoding.h"
#include "lang/parser.h"
#include "lang/source_text.h"
#include "lang/workareas.h"

namespace {

// The work areas belong to the process, the flag to the view: a second view
// (or a test's) finds them held and must not obtain them twice.
bool obtainWorkAreas(ViewData& view, AnalysisHooks& hooks)
{
    if (view.workAreasReady)
        return true;
    // Allocation is tried only when the areas are not held yet. A nonzero result is reported as
    // failure and leaves the flag 0, so the next run tries again.
    if (!workAreasHeld() && allocWorkAreas() != 0) {
        hooks.ShowStopMessage(kWorkAreasFailedMessage);
        return false;
    }
    view.workAreasReady = 1;
    return true;
}

// The run's message in the compile output, with the notes below it on lines of their own.
void showOutcome(const ViewData& view, AnalysisHooks& hooks, const std::string& message,
                 const std::string& engineNotes = std::string())
{
    const std::string notes = sourceCutNote(view) + engineNotes;
    if (notes.empty()) {
        hooks.SetCompileOutput(message);
        return;
    }
    // No separator after an empty message or one already ending in a newline, so each note begins
    // its own line.
    const std::string separator = message.empty() || message.back() == '\n' ? "" : "\r\n";
    hooks.SetCompileOutput(message + separator + notes);
}

}  // namespace

RunPlan startPlan(ViewData& view, AnalysisHooks& hooks, int graphMode)
{
    RunPlan plan;
    plan.graphMode = graphMode;
    plan.settings = view.settings;
    // If the areas cannot be obtained, the plan keeps its default ending NoWorkAreas.
    if (!obtainWorkAreas(view, hooks))
        return plan;
    plan.ending = PlanEnding::Engine;
    // The cells are saved before the compiler reset, so a stopped run can restore them.
    plan.cellsBefore = saveValueCells();
    resetCompiler();
    plan.sourceText = hooks.EditorText();
    plan.sourceCut = loadSourceText(plan.sourceText) ? 0 : 1;
    return plan;
}

bool compileSource(RunPlan& plan)
{
    compileProgram();
    if (workAreas.errorCount == 0)
        return true;
    // The diagnostics are CP932 and are converted to UTF-8 for the compile output.
    endPlan(plan, PlanEnding::Failed, cp932ToUtf8(workAreas.diagnostics));
    return false;
}

RunPlan&& endPlan(RunPlan& plan, PlanEnding ending, std::string message)
{
    plan.ending = ending;
    plan.message = std::move(message);
    return std::move(plan);
}

RunOutcome failRun(ViewData& view, AnalysisHooks& hooks, const std::string& message)
{
    showOutcome(view, hooks, message);
    view.pointCount = 0;
    FillResultListing(view, hooks);
    // The code count is zeroed before the code listing is filled, so the listing comes out empty.
    workAreas.codeCount = 0;
    FillCodeListing(hooks);
    hooks.RepaintView();
    return RUN_FAILED;
}

RunOutcome missingSetup(const ViewData& view, AnalysisHooks& hooks, const std::string& message)
{
    showOutcome(view, hooks, message);
    hooks.RepaintView();
    return RUN_FAILED;
}

RunOutcome dividedByZero(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan)
{
    showOutcome(view, hooks, kDividedByZeroMessage, engineNotes(plan));
    // The points stay; only the listings are refreshed.
    RefreshListings(view, hooks);
    return RUN_DIVIDED_BY_ZERO;
}

void showCleanRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, const char* message)
{
    showOutcome(view, hooks, message, engineNotes(plan));
    FillCodeListing(hooks);
    FillResultListing(view, hooks);
}
