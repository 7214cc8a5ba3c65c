/*
 * Prepares a run's plan and ends the run. startPlan obtains the work areas, saves the value cells,
 * resets the compiler and loads the editor's text. compileSource may first write the curve's
 * number over a constant, and chooseProbe picks the probe, dividing it by s and recompiling when
 * the curve asks. Any failing step calls endPlan with ending Failed and a message, then returns
 * false so the caller stops. The ending functions show that message with its notes through
 * showOutcome, then update the view and listings in the order each ending needs.
 */
#include "analysis/run/run_steps.h"

#include <utility>

#include "analysis/output/code_listing.h"
#include "analysis/output/result_listing.h"
#include "analysis/run/run_messages.h"
#include "analysis/run/run_notes.h"
#include "analysis/run/settings_readers.h"
#include "lang/constant_edit.h"
#include "lang/encoding.h"
#include "lang/parser.h"
#include "lang/probe_division.h"
#include "lang/source_text.h"
#include "lang/workareas.h"

namespace {

// The work areas belong to the program, the flag to the view: a view run
// again finds them held and must not obtain them twice.
bool obtainWorkAreas(WorkAreas& w, ViewData& view, AnalysisHooks& hooks)
{
    if (view.workAreasReady)
        return true;
    // Allocation is tried only when the program's areas are not already held, and a nonzero result
    // means failure. On failure the flag stays 0, so the next run tries again.
    if (!workAreasHeld(w) && allocWorkAreas(w) != 0) {
        hooks.ShowStopMessage(kWorkAreasFailedMessage);
        return false;
    }
    view.workAreasReady = 1;
    return true;
}

// The run's message in the compile output, with the notes below it on lines of their own.
void showOutcome(const RunPlan& plan, const ViewData& view, AnalysisHooks& hooks, const std::string& message,
                 const std::string& engineNotes = std::string())
{
    // The notes always come in this order: cut source, unassigned names, then engine notes.
    const std::string notes = sourceCutNote(*plan.areas, view) + unassignedNamesNote(plan) + engineNotes;
    if (notes.empty()) {
        hooks.SetCompileOutput(message);
        return;
    }
    // No separator goes after an empty message or one already ending in a newline. For example,
    // "syntax: OK" gets "\r\n" before its notes, while "syntax: OK \r\n" gets nothing.
    const std::string separator = message.empty() || message.back() == '\n' ? "" : "\r\n";
    hooks.SetCompileOutput(message + separator + notes);
}

}  // namespace

RunPlan startPlan(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int graphMode)
{
    RunPlan plan;
    plan.areas = &w;
    plan.graphMode = graphMode;
    plan.settings = view.settings;
    // On failure the ending stays NoWorkAreas, its default, and neither cells nor compiler are
    // touched.
    if (!obtainWorkAreas(w, view, hooks))
        return plan;
    plan.ending = PlanEnding::Engine;
    // The cells are saved before the compiler reset, so a stopped run can put back what earlier
    // evaluations left.
    plan.cellsBefore = saveValueCells(w);
    resetCompiler(w);
    plan.sourceText = hooks.EditorText();
    // loadSourceText returns false when only the start of the text fitted; sourceCutNote reports
    // that later.
    plan.sourceCut = loadSourceText(w, plan.sourceText) ? 0 : 1;
    return plan;
}

namespace {

std::string constantProblem(const CurveChoice& curve, ConstantAssignment assignment)
{
    const std::string& name = curve.constant;
    switch (assignment) {
    case CONSTANT_UNASSIGNED: return name + " is not a constant of the program";
    case CONSTANT_EXPRESSION: return name + " is assigned an expression, not a number";
    case CONSTANT_FUNCTION: return name + " is a function, not a constant";
    case CONSTANT_REASSIGNED: return name + " is assigned more than once";
    case CONSTANT_NUMBER: break;
    }
    // This is reached for CONSTANT_NUMBER, because writeCurveNumber asks for a problem with a
    // number assignment only when replacing the bytes failed.
    return "the program with " + curve.legend + " does not fit the source buffer";
}

// The source as if the user had typed the curve's number in place of the constant's.
bool writeCurveNumber(RunPlan& plan, const CurveChoice& curve)
{
    WorkAreas& w = *plan.areas;
    const ConstantPlace place = findConstantNumber(w, curve.constant.c_str());
    // The number text replaces the bytes from start to end in the source buffer, and only for a
    // constant assigned a plain number.
    if (place.assignment == CONSTANT_NUMBER && replaceSourceBytes(w, place.start, place.end, curve.numberText.c_str()))
        return true;
    endPlan(plan, PlanEnding::Failed, "error: " + constantProblem(curve, place.assignment) + " \r\n");
    return false;
}

bool compileEditedSource(RunPlan& plan)
{
    WorkAreas& w = *plan.areas;
    compileProgram(w);
    if (w.errorCount == 0)
        return true;
    // The diagnostics are held as CP932 and are converted to UTF-8 for the compile output.
    endPlan(plan, PlanEnding::Failed, cp932ToUtf8(w.diagnostics));
    return false;
}

// The source as if the user had divided the probe by s, compiled; the quotient is the probe.
bool divideProbe(RunPlan& plan)
{
    WorkAreas& w = *plan.areas;
    if (!divideProbeByS(w, plan.probe)) {
        endPlan(plan, PlanEnding::Failed, "error: the program divided by s does not fit the source buffer \r\n");
        return false;
    }
    if (!compileEditedSource(plan))
        return false;
    // The probe is looked up again in the recompiled code, so that plan.probe names the quotient.
    plan.probe = findProbe(w);
    return true;
}

}  // namespace

bool compileSource(RunPlan& plan, const CurveChoice& curve)
{
    // A curve without a constant compiles the buffer as loaded.
    if (!curve.constant.empty() && !writeCurveNumber(plan, curve))
        return false;
    return compileEditedSource(plan);
}

bool chooseProbe(RunPlan& plan, const CurveChoice& curve, const char* noProbeMessage)
{
    const WorkAreas& w = *plan.areas;
    // A function named by the curve takes the place of the program's own probe.
    plan.probe = curve.function.empty() ? findProbe(w) : findFunction(w, curve.function.c_str());
    if (plan.probe != kNoProbe)
        return !curve.dividedByS || divideProbe(plan);
    const std::string message =
        curve.function.empty() ? noProbeMessage : "error: " + curve.function + " is not a function of the program \r\n";
    endPlan(plan, PlanEnding::Failed, message);
    return false;
}

RunPlan&& endPlan(RunPlan& plan, PlanEnding ending, std::string message)
{
    plan.ending = ending;
    plan.message = std::move(message);
    // Returns the same plan as an rvalue, so a preparing function can write return endPlan(...)
    // and move the plan into its result.
    return std::move(plan);
}

RunOutcome failRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan)
{
    WorkAreas& w = *plan.areas;
    showOutcome(plan, view, hooks, plan.message);
    // The point count and the code count are zeroed before the listings are filled, so the result
    // listing shows only its headers and the code listing is empty.
    view.pointCount = 0;
    FillResultListing(view, hooks);
    w.codeCount = 0;
    FillCodeListing(w, hooks);
    hooks.RepaintView();
    return RUN_FAILED;
}

RunOutcome missingSetup(const ViewData& view, AnalysisHooks& hooks, const RunPlan& plan)
{
    showOutcome(plan, view, hooks, plan.message);
    hooks.RepaintView();
    return RUN_FAILED;
}

RunOutcome dividedByZero(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan)
{
    // The engine ran before the division by zero, so its notes are shown too.
    showOutcome(plan, view, hooks, kDividedByZeroMessage, engineNotes(plan));
    RefreshListings(*plan.areas, view, hooks);
    return RUN_DIVIDED_BY_ZERO;
}

void showCleanRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, const char* message,
                  const std::string& runNotes)
{
    showOutcome(plan, view, hooks, message, engineNotes(plan) + runNotes);
    FillCodeListing(*plan.areas, hooks);
    FillResultListing(view, hooks);
}
