/*
 * Builds the output pane's Nyquist listing from the summary's lines, followed by the run's
 * readings when they were taken. It then inserts a verdict row after the summary lines and adds a
 * contour note when the path was shifted.
 */
#include "analysis/nyquist_listing.h"

#include "analysis/readings_listing.h"

const char* closedLoopVerdict(const NyquistSummary& summary)
{
    // With no count of unstable closed-loop poles there is nothing to judge from, so the verdict
    // cell stays empty.
    if (!summary.unstableClosedLoopPoles)
        return "";
    return *summary.unstableClosedLoopPoles == 0 ? "安定" : "不安定";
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
                        {"閉ループの安定性", closedLoopVerdict(summary), ""});
    if (summary.shift > 0)
        listing.rows.push_back({"注記", "", "虚軸上の極を右に避け、" + shiftedContourText(summary.shift) + " の経路で評価"});
    return listing;
}
