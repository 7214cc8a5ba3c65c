// A family run in the core: stopped on its way, the view and the value cells
// as they were; finished, the view as after its first curve alone, the
// output pane listing every curve and the CSV keeping every curve's note.
#include <memory>

#include "analysis/family/family.h"
#include "analysis/family/family_outputs.h"
#include "analysis/family/family_run.h"
#include "analysis/run/quiet_hooks.h"
#include "analysis/output/readings_listing.h"
#include "tests/analysis/analysis_fixture.h"
#include "tests/analysis/recording_hooks.h"

// The fixture supplies the work areas, compile and cellValue, and adds nothing of its own.
class FamilyRunTest : public WorkAreasTest {};

TEST_F(FamilyRunTest, AStopLeavesTheViewAndTheCellsAsTheyWere)
{
    // P = P + 1 raises P at every evaluation, so the P cell shows whether a stopped family left
    // the cells as they were.
    const std::string program = "K = 3; P = P + 1; G(s) = K*P/(s+1); PROBE G(s);";
    QuietHooks hooks(program);
    auto view = std::make_unique<ViewData>();
    view->settings.sweepCount = 10;
    // A plain ten-point run sets the baseline; the P count and the last point are what a stopped
    // family must leave behind.
    ASSERT_EQ(RunBodeAnalysis(workAreas, *view, hooks, 0), RUN_CLEAN);
    const double counted = cellValue("P");
    const FrequencyPoint last = view->frequencyPoints[9];

    FamilyRequest request;
    request.constant = "K";
    request.values = {1, 2, 4};
    int computed = 0;
    // The first curve returns true (1 < 2) and the second returns false (2 < 2), so the run stops
    // after two curves of three.
    const CurveComputer stopAtTheSecond = [&computed](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, nullptr);
        return ++computed < 2;
    };
    EXPECT_EQ(runFamily(workAreas, *view, hooks, GRAPH_BODE, 0, familyCurves(request), stopAtTheSecond), RUN_STOPPED);
    EXPECT_EQ(cellValue("P"), counted);
    EXPECT_EQ(view->pointCount, 10);
    EXPECT_EQ(view->frequencyPoints[9].value.re, last.value.re);
    EXPECT_TRUE(view->curves.empty());

    const CurveComputer toTheEnd = [](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, nullptr);
        return true;
    };
    // With every curve computed, the family finishes with one curve per value, in request order.
    EXPECT_EQ(runFamily(workAreas, *view, hooks, GRAPH_BODE, 0, familyCurves(request), toTheEnd), RUN_CLEAN);
    ASSERT_EQ(view->curves.size(), 3u);
    EXPECT_EQ(view->curves[2].legend, "K = 4");
    EXPECT_EQ(view->frequencyPoints[9].value.re, view->curves[0].frequencyPoints[9].value.re)
        << "the view's own points are the first curve's";
    // K ends at 1, the first value in the list.
    EXPECT_EQ(cellValue("K"), 1) << "the work areas end holding the first curve's program";

    EXPECT_EQ(RunBodeAnalysis(workAreas, *view, hooks, 0), RUN_CLEAN);
    // A single run afterwards leaves no curves in the view.
    EXPECT_TRUE(view->curves.empty()) << "a single run drops the family";
}

TEST_F(FamilyRunTest, TheOutputPaneListsEveryCurve)
{
    // L is both the probe and the first function listed, and M is the closed loop built on it.
    RecordingHooks hooks("K = 2; L(s) = K/(s*(s+1)*(s+2)); M(s) = L(s)/(1+L(s)); PROBE L(s);");
    hooks.takesReadings = true;
    auto view = std::make_unique<ViewData>();
    view->settings.sweepCount = 20;
    FamilyRequest request;
    request.functions = {"L", "M"};
    const CurveComputer compute = [](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, nullptr);
        return true;
    };
    ASSERT_EQ(runFamily(workAreas, *view, hooks, GRAPH_BODE, 0, familyCurves(request), compute), RUN_CLEAN);
    const std::vector<ListingColumn>& columns = hooks.resultListing.columns;
    // The 20 rows are the sweep points, and each column heading tags its function in brackets.
    ASSERT_EQ(columns.size(), 7u);
    EXPECT_EQ(columns[2].heading, "gain[linear] (L)");
    EXPECT_EQ(columns[5].heading, "phase[rad] (M)");
    EXPECT_EQ(hooks.resultListing.rows.size(), 20u);

    const Listing& readings = hooks.readingsListing;
    // Each curve gets one row holding its name, then the rows of a single view's readings; two
    // curves make twice that, with M's block starting halfway.
    ASSERT_EQ(readings.rows.size(), 2 * (1 + readingsListing(*view).rows.size()));
    EXPECT_EQ(readings.rows.front().front(), "L");
    EXPECT_EQ(readings.rows[readings.rows.size() / 2].front(), "M");
}

// Each curve's note on how its time response was inverted stays above the
// joined heading, which keeps its tags: once when the curves agree, each
// with its tag when they differ (1/s by the Fourier series, the delayed step
// by FILT).
TEST_F(FamilyRunTest, TheCsvKeepsEveryCurvesInversionNote)
{
    struct Case {
        double tolerance;
        int method;
        std::vector<std::string> noteStarts;
    };
    // The first case sets FILT by hand and expects one shared note. The second lets the run choose
    // per curve: 1/s takes the Fourier series, while the delayed step tries it and falls back to
    // FILT.
    const Case cases[] = {
        {0, INVERSION_FILT, {"note: the run inverted by FILT, chosen by hand \r\n"}},
        {1e-8, INVERSION_AUTO,
         {"note: T=0: for the error tolerance 1E-008 the run chose the Fourier series inversion",
          "note: T=1: for the error tolerance 1E-008 the Fourier series inversion was tried",
          "note: T=1: for the error tolerance 1E-008 the run chose FILT"}},
    };
    const CurveComputer compute = [](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, nullptr);
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // T = 0 makes F the plain 1/s, and T = 1 the step delayed by one second.
        QuietHooks hooks("T = 0; F(s) = exp(-s*T)/s; PROBE F(s);");
        auto view = std::make_unique<ViewData>();
        view->settings.timeEnd = 5;
        view->settings.timeCount = 100;
        view->settings.filtTolerance = c.tolerance;
        view->settings.inversionMethod = c.method;
        FamilyRequest request;
        request.constant = "T";
        request.values = {0, 1};
        ASSERT_EQ(runFamily(workAreas, *view, hooks, GRAPH_FILT, 0, familyCurves(request), compute), RUN_CLEAN);
        const std::string csv = familyCsvText(*view);
        size_t line = 0;
        for (const std::string& start : c.noteStarts) {
            // Each expected note must open the current line; line then moves past the next
            // newline.
            EXPECT_EQ(csv.compare(line, start.size(), start), 0) << csv.substr(0, 400);
            line = csv.find('\n', line) + 1;
        }
        // After the notes comes the joined heading, opening with the first curve's tag.
        const std::string heading = "time[sec], amplitude[linear] (T=0)";
        EXPECT_EQ(csv.compare(line, heading.size(), heading), 0) << csv.substr(0, 400);
    }
}
