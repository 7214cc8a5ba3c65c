#include "cli/curve_output.h"

#include "analysis/curve_csv.h"
#include "analysis/nyquist_summary.h"
#include "analysis/readings_listing.h"
#include "analysis/settings_readers.h"

namespace {

constexpr const char* kNotPureRefusal =
    "nyquist and nichols need a program whose value depends on s alone; this one reads a value left by an "
    "earlier evaluation";
constexpr const char* kNoPointsRefusal = "the run has no points to start the curve from";

}  // namespace

CurveOutput makeCurveOutput(const CliOptions& options, const ViewData& view, RunProgress& progress)
{
    CurveOutput output;
    const int probe = findProbe();
    ProbedFunction h(probe);
    if (!h.dependsOnSAlone()) {
        output.refusal = kNotPureRefusal;
        return output;
    }
    if (validPointCount(view) < 2) {
        output.refusal = kNoPointsRefusal;
        return output;
    }
    const std::optional<NyquistCurve> curve = sampleNyquistCurve(
        probe, view.frequencyPoints.data(), validPointCount(view), view.settings.sweepArithmetic != 0, &progress);
    if (!curve) {
        output.stopped = true;
        return output;
    }
    output.csv = options.curve == CURVE_NICHOLS ? nicholsCsvText(*curve) : nyquistCsvText(*curve);
    if (options.summary) {
        const NyquistSummary summary = summarizeNyquist(*curve, h, options.openLoopUnstable);
        output.summary = readingsText(nyquistSummaryLines(summary));
        output.notes = nyquistSummaryNotes(summary);
    } else if (curve->shift > 0) {
        output.notes.push_back(shiftedContourNote(curve->shift));
    }
    return output;
}
