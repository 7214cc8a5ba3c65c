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
    const EvaluationTally& points = *plan.pointsTally;
    if (points.notFinite != 0)
        notes += "note: the probed function is not finite at " + std::to_string(points.notFinite) + " of " +
                 std::to_string(points.values) + " values of s" + kNoteEnd;
    const EvaluationTally& estimate = *plan.estimateTally;
    if (estimate.nearZero != 0)
        notes += "note: the error estimate's second inversion divided by zero " +
                 std::to_string(estimate.nearZero) + " times; the estimate is not reliable" + kNoteEnd;
    if (plan.filtChoice && plan.filtChoice->trials > 0)
        notes += filtChoiceNote(*plan.filtChoice, plan.settings.filtTolerance);
    return notes;
}
