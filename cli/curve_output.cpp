/*
 * Turns the loop curves sampled from a finished run into what nyquist and nichols print.
 * makeCurveOutput samples the run's own curve, or one curve for each member of the family. A first
 * pass stops at the first curve refused for a reason that rules out the whole command, or at a
 * stopped run. A second pass keeps the rest and turns each NotClean run into a note. The kept
 * curves are tagged with their headings and written as one CSV, in Nichols form when the curve
 * option asks for it.
 */
#include "cli/curve_output.h"

#include "analysis/loop/curve_csv.h"
#include "analysis/family/family.h"
#include "analysis/loop/loop_family.h"
#include "analysis/output/readings_listing.h"

namespace {

constexpr const char* kNotPureRefusal =
    "nyquist and nichols need a program whose value depends on s alone; this one reads a value left by an "
    "earlier evaluation";
constexpr const char* kNoPointsRefusal = "the run has no points to start the curve from";

// NotClean and None both give nullptr: a NotClean run is dealt with curve by curve in the second
// pass, and None means there is no refusal.
const char* refusalOf(const LoopCurveRun& run)
{
    switch (run.refusal) {
    case LoopCurveRefusal::NotPure: return kNotPureRefusal;
    case LoopCurveRefusal::NoPoints: return kNoPointsRefusal;
    case LoopCurveRefusal::NotClean:
    case LoopCurveRefusal::None: break;
    }
    return nullptr;
}

// A curve's notes, named after its curve when there are several.
void addNotes(CurveOutput& output, const std::string& legend, const std::vector<std::string>& notes)
{
    for (const std::string& note : notes)
        if (!note.empty())
            output.notes.push_back(legend.empty() ? note : legend + ": " + note);
}

// The summary's lines: a family's one block a curve, headed by a "curve, LEGEND"
// line, the blocks apart by an empty line, as the readings commands print them.
void addSummary(CurveOutput& output, const LoopFamilyCurve& loop)
{
    // A single curve's summary is its readings text alone. Each family curve is added as its own
    // headed block, with an extra newline before every block after the first.
    const std::string lines = readingsText(nyquistSummaryLines(loop.run.summary));
    if (loop.legend.empty()) {
        output.summary = lines;
    } else {
        if (!output.summary.empty())
            output.summary += '\n';
        output.summary += "curve, " + loop.legend + "\n" + lines;
    }
    addNotes(output, loop.legend, nyquistSummaryNotes(loop.run.summary));
}

}  // namespace

CurveOutput makeCurveOutput(WorkAreas& w, const CliOptions& options, const ViewData& view,
                            const std::string& programText, RunProgress& progress)
{
    CurveOutput output;
    std::vector<LoopFamilyCurve> loops =
        sampleLoopsOfRun(w, view, programText, view.settings.useProgramFreq, familyCurves(options.family),
                         LoopSummaryRequest{options.summary, options.openLoopUnstable}, &progress);
    for (const LoopFamilyCurve& loop : loops) {
        if (const char* refusal = refusalOf(loop.run)) {
            // Only the first refusal is reported, prefixed by its legend when it belongs to a
            // family member; the output then carries no curves, CSV or summary.
            output.refusal = loop.legend.empty() ? refusal : loop.legend + ": " + refusal;
            return output;
        }
        if (loop.run.stopped) {
            output.stopped = true;
            return output;
        }
    }
    std::vector<TaggedLoopCurve> tagged;
    std::vector<std::string> headings;
    for (LoopFamilyCurve& loop : loops) {
        // A curve whose run divided by zero is left out; the others are made.
        if (loop.run.refusal == LoopCurveRefusal::NotClean) {
            addNotes(output, loop.legend, {kCurveNeedsCleanRun});
            continue;
        }
        headings.push_back(loop.heading);
        // The curve is moved out of the run into output.curves, so loop.run.curve should not be
        // read for it afterwards.
        output.curves.push_back(std::move(*loop.run.curve));
        output.legends.push_back(loop.legend);
        if (options.summary)
            addSummary(output, loop);
        else
            addNotes(output, loop.legend, {shiftedContourNote(output.curves.back().shift)});
    }
    // tagged holds pointers into output.curves, so it is filled only after that vector has stopped
    // growing. Pointers taken inside the loop above would dangle once push_back reallocates.
    for (size_t i = 0; i < output.curves.size(); ++i)
        tagged.push_back({&output.curves[i], headings[i]});
    output.csv = loopFamilyCsvText(tagged, options.curve == CURVE_NICHOLS);
    return output;
}
