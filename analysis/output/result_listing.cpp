/*
 * Turns the last run's points into the output pane's result listing: one numbered row per point,
 * with columns set by the graph mode and, for Bode, by the radian and linear-gain settings.
 * resultListing chooses the builder by mode. FillResultListing passes it to the hooks only when
 * they show listings, so a window may build the listing later. RefreshListings fills the result
 * list, empties and relists the code, then repaints the view.
 */
#include "analysis/output/result_listing.h"

#include "analysis/output/code_listing.h"
#include "analysis/output/number_format.h"
#include "analysis/bode/point_quantities.h"
#include "lang/workareas.h"

namespace {

constexpr int kNumberWidth = 40;
constexpr int kValueWidth = 80;

Listing bodeListing(const ViewData& view)
{
    const int radian = view.bode.radianUnits;
    const int linear = view.bode.linearGain;
    Listing listing;
    listing.columns = {{"No.", kNumberWidth},
                       {radian ? "omega[rad/sec]" : "freq[Hz]", kValueWidth},
                       {linear ? "gain[linear]" : "gain[dB]", kValueWidth},
                       {radian ? "phase[rad]" : "phase[deg]", kValueWidth},
                       {"", kValueWidth}};
    // validPointCount limits the rows; with zero points the headers still stand.
    for (int i = 0; i < validPointCount(view); ++i) {
        const FrequencyPoint& point = view.frequencyPoints[i];
        // Rows are numbered from 1, and %G gives six significant digits; the trailing empty cell
        // fills the unnamed last column.
        listing.rows.push_back({formatInt("%d", i + 1), formatDouble("%G", shownFrequency(point, radian)),
                                formatDouble("%G", shownGain(point, linear)),
                                formatDouble("%G", shownPhase(point, radian)), ""});
    }
    return listing;
}

// The error column stands before the empty one when the run estimated the errors.
Listing filtListing(const ViewData& view)
{
    const bool errors = view.errorEstimateTaken != 0;
    Listing listing;
    listing.columns = {{"No.", kNumberWidth}, {"time[sec]", kValueWidth}, {"amplitude[linear]", kValueWidth}};
    if (errors)
        listing.columns.push_back({"error[linear]", kValueWidth});
    listing.columns.push_back({"", kValueWidth});
    for (int i = 0; i < validPointCount(view); ++i) {
        const TimePoint& point = view.timePoints[i];
        std::vector<std::string> row = {formatInt("%d", i + 1), formatDouble("%G", point.t),
                                        formatDouble("%G", point.level)};
        // The error cell goes in the same position as its column, before the blank one, so cells
        // stay aligned with their headers.
        if (errors)
            row.push_back(formatDouble("%G", view.levelErrors[i]));
        row.push_back("");
        listing.rows.push_back(row);
    }
    return listing;
}

}  // namespace

Listing resultListing(const ViewData& view)
{
    switch (view.graphMode) {
    case GRAPH_BODE: return bodeListing(view);
    case GRAPH_FILT: return filtListing(view);
    // An unknown mode gets neither columns nor rows.
    default: return Listing{};
    }
}

void FillResultListing(const ViewData& view, AnalysisHooks& hooks)
{
    // When nothing shows listings, the listing is never built.
    if (hooks.ShowsListings())
        hooks.ShowResultListingOf(view, resultListing);
}

void RefreshListings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks)
{
    FillResultListing(view, hooks);
    // codeCount is zeroed first, so FillCodeListing lists no code rows.
    w.codeCount = 0;
    FillCodeListing(w, hooks);
    hooks.RepaintView();
}
