/*
 * Checks the table that resultListing builds from a view's computed points. The headings follow
 * the Bode graph's units. There is one row per point, numbered from one. A graph mode the listing
 * does not handle gives nothing at all. The first three tests fill a ViewData by hand and call
 * resultListing directly. The last compiles the sample program in the fixture's work areas and
 * checks what RefreshListings hands to the hooks, and in which order.
 */
#include "analysis/output/result_listing.h"

#include <cmath>

#include "tests/analysis/analysis_fixture.h"
#include "tests/analysis/recording_hooks.h"

using CodeListing = WorkAreasTest;
using Row = std::vector<std::string>;

namespace {

// Copies the points in the given order and counts them in pointCount, so the caller must not pass
// more points than frequencyPoints can hold.
ViewData bodePoints(std::initializer_list<FrequencyPoint> points, int radianUnits, int linearGain)
{
    ViewData view;
    view.graphMode = GRAPH_BODE;
    view.bode.radianUnits = radianUnits;
    view.bode.linearGain = linearGain;
    for (const FrequencyPoint& p : points)
        view.frequencyPoints[view.pointCount++] = p;
    return view;
}

}  // namespace

TEST(ResultListing, BodePointsInTheGraphsUnits)
{
    const double twoPi = 6.283185307179586;
    // Each point is (omega, response). With radianUnits 0 the frequency column shows omega / 2π,
    // so twoPi gives 1 Hz and 1 gives 0.159155. A zero response is listed as -1E+099 dB, not minus
    // infinity. Both -1 and -1-0i give a phase of 180 degrees, or 3.14159 rad, so the sign of a
    // zero imaginary part does not change the phase.
    const std::initializer_list<FrequencyPoint> points = {
        {twoPi, q_complex(1, 0)}, {1, q_complex(0, 0)}, {2, q_complex(-1, 0)}, {3, q_complex(-1, -0.0)}};
    struct Case {
        int radianUnits, linearGain;
        Row headings;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {0, 0, {"No.", "freq[Hz]", "gain[dB]", "phase[deg]", ""},
         {{"1", "1", "0", "0", ""},
          {"2", "0.159155", "-1E+099", "0", ""},
          {"3", "0.31831", "0", "180", ""},
          {"4", "0.477465", "0", "180", ""}}},
        {1, 1, {"No.", "omega[rad/sec]", "gain[linear]", "phase[rad]", ""},
         {{"1", "6.28319", "1", "0", ""},
          {"2", "1", "0", "0", ""},
          {"3", "2", "1", "3.14159", ""},
          {"4", "3", "1", "3.14159", ""}}},
    };
    for (const Case& c : cases) {
        const Listing listing = resultListing(bodePoints(points, c.radianUnits, c.linearGain));
        Row headings;
        for (const ListingColumn& column : listing.columns)
            headings.push_back(column.heading);
        EXPECT_EQ(headings, c.headings);
        // Both unit settings expect the same widths.
        EXPECT_EQ(listing.columns[0].width, 40);
        EXPECT_EQ(listing.columns[1].width, 80);
        EXPECT_EQ(listing.rows, c.rows);
    }
}

TEST(ResultListing, FiltPointsAreNumberedFromOne)
{
    ViewData view;
    view.graphMode = GRAPH_FILT;
    view.pointCount = 40;
    // Each point is (time, level). A level of 1e-5 appears as 1E-005 because listings write the
    // exponent with three digits.
    for (int i = 0; i < 40; ++i)
        view.timePoints[i] = TimePoint{0.1 * (i + 1), 1e-5};
    const Listing listing = resultListing(view);
    ASSERT_EQ(listing.columns.size(), 4u);
    EXPECT_EQ(listing.columns[2].heading, "amplitude[linear]");
    ASSERT_EQ(listing.rows.size(), 40u);
    EXPECT_EQ(listing.rows[0], (Row{"1", "0.1", "1E-005", ""}));
    EXPECT_EQ(listing.rows[39][0], "40");
}

TEST(ResultListing, NoPointsOrNoGraph)
{
    ViewData view;
    view.graphMode = GRAPH_FILT;
    // A FILT view with no points still gets its four headings.
    EXPECT_EQ(resultListing(view).columns.size(), 4u);
    EXPECT_TRUE(resultListing(view).rows.empty());
    // With graphMode 3, resultListing gives neither columns nor rows, even though five points are
    // counted.
    view.graphMode = 3;
    view.pointCount = 5;
    EXPECT_TRUE(resultListing(view).columns.empty());
    EXPECT_TRUE(resultListing(view).rows.empty());
}

TEST_F(CodeListing, RefreshDropsTheCodeAndRepaints)
{
    ASSERT_EQ(compile(kSampleProgram), 0);
    ViewData view;
    view.pointCount = 1;
    // The editor text is empty. The single counted point gives one result row, while the code
    // listing arrives with no rows and codeCount is zero afterwards.
    RecordingHooks hooks("");
    RefreshListings(workAreas, view, hooks);
    EXPECT_EQ(workAreas.codeCount, 0);
    EXPECT_TRUE(hooks.codeListing.rows.empty());
    EXPECT_EQ(hooks.resultListing.rows.size(), 1u);
    const std::vector<std::string> expected = {"result listing", "code listing", "repaint"};
    EXPECT_EQ(hooks.events, expected);
}
