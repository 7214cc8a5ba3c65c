/*
 * Builds the output pane's listing of a Nyquist summary. The summary's own lines come first, then
 * the run's readings when they were taken, and readingsPaneListing lays them out. A verdict row is
 * inserted after the summary's rows, and note rows are appended for a shifted contour and for the
 * pole search. For a family, each curve's listing is built against a view showing that curve and
 * placed under a row carrying its legend.
 */
#include "analysis/loop/nyquist_listing.h"

#include <memory>

#include "analysis/family/family_run.h"
#include "analysis/output/readings_listing.h"
#include "analysis/output/translatable.h"

const char* closedLoopVerdict(const NyquistSummary& summary)
{
    if (summary.stability) {
        switch (summary.stability->verdict) {
        case StabilityVerdict::Stable: return TRANSLATABLE("Readings", "安定");
        case StabilityVerdict::Unstable: return TRANSLATABLE("Readings", "不安定");
        case StabilityVerdict::CannotDecide: break;
        }
    }
    // Reached when the search gave no decisive verdict. With no Z, this gives the undecided text
    // if a search ran, else an empty verdict.
    if (!summary.unstableClosedLoopPoles)
        return summary.stability ? TRANSLATABLE("Readings", "判定できない") : "";
    // Z = 0 gives the same text as the Stable verdict, and any other count gives the Unstable one.
    return *summary.unstableClosedLoopPoles == 0 ? TRANSLATABLE("Readings", "安定")
                                                 : TRANSLATABLE("Readings", "不安定");
}

Listing nyquistSummaryListing(const NyquistSummary& summary, const ViewData& view)
{
    std::vector<ReadingLine> lines = nyquistSummaryLines(summary);
    if (view.readings.state == READINGS_TAKEN)
        for (const ReadingLine& line : readingLines(view))
            lines.push_back(line);
    Listing listing = readingsPaneListing(lines, view.bode);
    // The verdict stands right after Z, the count it is read from.
    const size_t afterCount = nyquistSummaryLines(summary).size();
    listing.rows.insert(listing.rows.begin() + static_cast<std::ptrdiff_t>(afterCount),
                        {TRANSLATABLE("Readings", "閉ループの安定性"), closedLoopVerdict(summary), ""});
    if (summary.shift > 0)
        listing.rows.push_back(
            {TRANSLATABLE("Readings", "注記"), "",
             withNumbers(TRANSLATABLE("Readings", "虚軸上の極を右に避け、s = %1 + j omega の経路で評価"),
                         {contourShiftNumber(summary.shift)})});
    for (const SearchNote& note : searchNotes(summary))
        listing.rows.push_back({TRANSLATABLE("Readings", "注記"), "", note.japanese});
    return listing;
}

Listing nyquistFamilyListing(const std::vector<LoopFamilyCurve>& loops, const ViewData& view)
{
    // A single run has its one curve at the front of loops.
    if (view.curves.empty())
        return nyquistSummaryListing(loops.front().run.summary, view);
    auto shown = std::make_unique<ViewData>();
    Listing listing;
    for (size_t c = 0; c < loops.size(); ++c) {
        // Each curve's summary is listed against a view showing that curve, so the readings
        // beneath it are that curve's own.
        showCurve(view, view.curves[c], *shown);
        const Listing curve = nyquistSummaryListing(loops[c].run.summary, *shown);
        // Columns are replaced on each turn, so the last curve's columns are the ones kept.
        listing.columns = curve.columns;
        listing.rows.push_back({loops[c].legend, "", ""});
        listing.rows.insert(listing.rows.end(), curve.rows.begin(), curve.rows.end());
    }
    return listing;
}
