#include "cli/curve_output.h"

#include "analysis/curve_csv.h"
#include "analysis/loop_curve_run.h"
#include "analysis/readings_listing.h"

namespace {

constexpr const char* kNotPureRefusal =
    "nyquist and nichols need a program whose value depends on s alone; this one reads a value left by an "
    "earlier evaluation";
constexpr const char* kNoPointsRefusal = "the run has no points to start the curve from";

}  // namespace

CurveOutput makeCurveOutput(const CliOptions& options, const ViewData& view, RunProgress& progress)
{
    CurveOutput output;
    LoopCurveRun run = sampleLoopCurveOfRun(view, {options.summary, options.openLoopUnstable}, &progress);
    switch (run.refusal) {
    case LoopCurveRefusal::NotPure: output.refusal = kNotPureRefusal; return output;
    case LoopCurveRefusal::NoPoints: output.refusal = kNoPointsRefusal; return output;
    case LoopCurveRefusal::None: break;
    }
    if (run.stopped) {
        output.stopped = true;
        return output;
    }
    output.curve = std::move(*run.curve);
    output.csv = options.curve == CURVE_NICHOLS ? nicholsCsvText(output.curve) : nyquistCsvText(output.curve);
    if (options.summary) {
        output.summary = readingsText(nyquistSummaryLines(run.summary));
        output.notes = nyquistSummaryNotes(run.summary);
    } else if (output.curve.shift > 0) {
        output.notes.push_back(shiftedContourNote(output.curve.shift));
    }
    return output;
}
