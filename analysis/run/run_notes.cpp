/*
 * Builds the one-line notes that go under a run's message. They cover a source that was cut, names
 * the program reads but never assigns, counts from the evaluation tallies, and which inversion the
 * run took. Each note ends in kNoteEnd, so notes can be joined and each still starts a line of its
 * own. Each function returns an empty string when it has nothing to say. engineNotes reads tallies
 * the run fills while it computes and ends with inversionNote, so it belongs after the engine.
 */
#include "analysis/run/run_notes.h"

#include <cstring>

#include "lang/unassigned_names.h"
#include "lang/workareas.h"

namespace {

constexpr const char* kNoteEnd = " \r\n";

}  // namespace

std::string sourceCutNote(const WorkAreas& w, const ViewData& view)
{
    if (!view.sourceCut)
        return std::string();
    // The byte count is the length of the source buffer, which is how much fitted, not the length
    // of the editor's text.
    return "note: only the first " + std::to_string(std::strlen(w.source)) +
           " bytes of the program were compiled" + kNoteEnd;
}

std::string unassignedNamesNote(const RunPlan& plan)
{
    return unassignedNamesText(unassignedNames(plan.sourceText));
}

std::string engineNotes(const RunPlan& plan)
{
    std::string notes;
    // RunPlan creates both tallies when it is built, so they can be dereferenced without a check.
    const EvaluationTally& points = *plan.pointsTally;
    if (points.notFinite != 0)
        notes += "note: the probed function is not finite at " + std::to_string(points.notFinite) + " of " +
                 std::to_string(points.values) + " values of s" + kNoteEnd;
    const EvaluationTally& estimate = *plan.estimateTally;
    if (estimate.nearZero != 0)
        notes += "note: the error estimate's second inversion divided by zero " +
                 std::to_string(estimate.nearZero) + " times; the estimate is not reliable" + kNoteEnd;
    return notes + inversionNote(plan);
}

bool fourierLevelsTaken(const RunPlan& plan) { return plan.fourier && !plan.fourier->fellBack; }

std::string inversionNote(const RunPlan& plan)
{
    const double tolerance = plan.settings.filtTolerance;
    std::string note;
    // The Fourier choice is explained whenever a Fourier run was planned, and it is told whether
    // its levels were kept.
    if (plan.fourier)
        note = fourierChoiceNote(plan.fourier->choice, tolerance, fourierLevelsTaken(plan));
    if (fourierLevelsTaken(plan))
        return note;
    // The FILT tolerance choice is explained only when it made at least one trial; a hand-chosen
    // FILT method gets its own note after that.
    if (plan.filtChoice && plan.filtChoice->trials > 0)
        return note + filtChoiceNote(*plan.filtChoice, tolerance);
    if (plan.settings.inversionMethod == INVERSION_FILT)
        return note + std::string("note: the run inverted by FILT, chosen by hand") + kNoteEnd;
    return note;
}
