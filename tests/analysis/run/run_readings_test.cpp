// Readings taken at the end of a run: listed for the output pane, and
// invisible to everything the run shows or leaves behind.
#include <vector>

#include <cmath>

#include "analysis/output/graph_csv.h"
#include "analysis/output/number_format.h"
#include "analysis/output/readings_listing.h"
#include "tests/analysis/run_fixture.h"

namespace {

constexpr const char* kDelayedLoop = "A = 2;\r\nG(s) = A/(s*(s+1));\r\nL(s) = G(s)*exp(-s*0.2);\r\nPROBE L(s);\r\n";

// What a run leaves: its points, its CSV, its listings and the value cells.
struct Traces {
    std::string csv;
    std::vector<std::vector<std::string>> resultRows;
    std::vector<std::vector<std::string>> codeRows;
    std::vector<q_complex> cells;
    int divZeroCount;
};

class RunReadingsTest : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        view.settings.sweepArithmetic = 0;
        view.settings.sweepStart = 0.01;
        view.settings.sweepEnd = 100;
    }

    Traces traces() const
    {
        return Traces{graphCsvText(view), hooks->resultListing.rows, hooks->codeListing.rows,
                      std::vector<q_complex>(workAreas.identValues, workAreas.identValues + workAreas.identCount),
                      workAreas.divZeroCount};
    }

    // The same run on fresh work areas, with the readings taken or not.
    Traces tracesOf(const std::string& program, bool takesReadings)
    {
        freeWorkAreas(workAreas);
        EXPECT_EQ(allocWorkAreas(workAreas), 0);
        view.workAreasReady = 0;
        hooks = std::make_unique<RecordingHooks>(program);
        hooks->takesReadings = takesReadings;
        RunBodeAnalysis(workAreas, view, *hooks, 0);
        return traces();
    }
};

void expectSameTraces(const Traces& a, const Traces& b)
{
    EXPECT_EQ(a.csv, b.csv);
    EXPECT_EQ(a.resultRows, b.resultRows);
    EXPECT_EQ(a.codeRows, b.codeRows);
    ASSERT_EQ(a.cells.size(), b.cells.size());
    for (size_t i = 0; i < a.cells.size(); ++i) {
        EXPECT_EQ(a.cells[i].re, b.cells[i].re) << "cell " << i;
        EXPECT_EQ(a.cells[i].im, b.cells[i].im) << "cell " << i;
    }
    EXPECT_EQ(a.divZeroCount, b.divZeroCount);
}

}  // namespace

TEST_F(RunReadingsTest, BodeRunListsItsMarginsByName)
{
    ASSERT_EQ(bode(kDelayedLoop), RUN_CLEAN);
    EXPECT_EQ(view.readings.state, READINGS_TAKEN);
    std::vector<std::string> names;
    for (const ReadingLine& line : readingLines(view))
        names.push_back(line.name);
    EXPECT_EQ(names, (std::vector<std::string>{"gain_crossover_rad_s", "phase_margin_deg", "phase_crossover_rad_s",
                                                "gain_margin_db", "bandwidth_rad_s", "peak_gain_db", "peak_rad_s",
                                                "delay_margin_s", "stability_margin", "stability_margin_rad_s"}));
}

// The output pane shows the readings in Japanese, in the units the graph
// shows, to 6 digits, and says why an empty one is empty.
TEST_F(RunReadingsTest, OutputPaneListsTheReadingsInTheGraphsUnits)
{
    ASSERT_EQ(bode(kDelayedLoop), RUN_CLEAN);
    const BodeReadings& r = view.readings.bode;
    ASSERT_TRUE(r.gainCrossover && r.phaseMargin && r.gainMargin);
    struct Case {
        int radianUnits;
        int linearGain;
        std::vector<std::string> crossover;
        std::vector<std::string> margin;
        std::vector<std::string> gainMargin;
    };
    const double kPi = 3.141592653589793;
    const Case cases[] = {
        {1, 0, {"ゲイン交差周波数 [rad/sec]", formatDouble("%.6G", *r.gainCrossover), ""},
         {"位相余裕 [rad]", formatDouble("%.6G", *r.phaseMargin * kPi / 180), ""},
         {"ゲイン余裕 [dB]", formatDouble("%.6G", *r.gainMargin), ""}},
        {0, 1, {"ゲイン交差周波数 [Hz]", formatDouble("%.6G", *r.gainCrossover / (2 * kPi)), ""},
         {"位相余裕 [deg]", formatDouble("%.6G", *r.phaseMargin), ""},
         {"ゲイン余裕 [linear]", formatDouble("%.6G", std::pow(10.0, *r.gainMargin / 20)), ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radianUnits);
        view.bode.radianUnits = c.radianUnits;
        view.bode.linearGain = c.linearGain;
        const Listing listing = readingsListing(view);
        ASSERT_EQ(listing.columns.size(), 3u);
        EXPECT_EQ(listing.columns[0].heading, "読み取り値");
        EXPECT_EQ(listing.rows[0], c.crossover);
        EXPECT_EQ(listing.rows[1], c.margin);
        EXPECT_EQ(listing.rows[3], c.gainMargin);
        EXPECT_EQ(listing.rows[4][1], "") << "no finite gain at s = 0: no bandwidth";
        EXPECT_EQ(listing.rows[4][2], "s→0 でゲインが有限の値に収束しない");
    }
    EXPECT_EQ(readingText(r.gainCrossover), formatDouble("%.15G", *r.gainCrossover)) << "brenno-cli keeps 15 digits";
}

TEST_F(RunReadingsTest, OutputPaneSaysInJapaneseWhyAStepFigureIsEmpty)
{
    // A ramp has no final value, so no figure can be measured against one.
    ASSERT_EQ(filt("F(s) = 1/(s*s);\r\nPROBE F(s);\r\n"), RUN_CLEAN);
    const Listing listing = readingsListing(view);
    EXPECT_EQ(listing.rows[0][1], "");
    EXPECT_EQ(listing.rows[0][2], "s→0 で s F(s) が有限の値に収束しない");
    EXPECT_EQ(listing.rows[1][2], "応答を測る基準となる最終値がない");
}

TEST_F(RunReadingsTest, ReadingsChangeNothingTheRunShowsOrLeaves)
{
    // The second program reads G before it assigns it: its points depend on
    // the previous evaluation, so extra evaluations must leave no trace.
    for (const char* program : {kDelayedLoop, "L(s) = G(s)*2;\r\nG(s) = 1/(s+1);\r\nPROBE L(s);\r\n"}) {
        SCOPED_TRACE(program);
        const Traces without = tracesOf(program, false);
        const Traces with = tracesOf(program, true);
        expectSameTraces(without, with);
    }
    EXPECT_EQ(view.readings.state, READINGS_NOT_PURE);
    EXPECT_EQ(hooks->readingsListing.rows.back()[0], "注記");
}

TEST_F(RunReadingsTest, AFailedRunLeavesNoReadings)
{
    ASSERT_EQ(bode(kDelayedLoop), RUN_CLEAN);
    ASSERT_EQ(bode("L(s) = ;"), RUN_FAILED);
    EXPECT_EQ(view.readings.state, READINGS_NONE);
    EXPECT_TRUE(hooks->readingsListing.rows.empty());
    EXPECT_EQ(hooks->readingsListing.columns.size(), 3u);
}

// After a Bode run the readings tab gives the closed loop's verdict with its
// reason and each unstable pole; the delay margin only for a stable loop.
TEST_F(RunReadingsTest, OutputPaneGivesTheClosedLoopsVerdict)
{
    struct Case {
        const char* program;
        const char* verdict;
        const char* reason;
        size_t unstablePoles;
        const char* delayMarginReason;
    };
    const Case cases[] = {
        {"L(s) = 2/(s*(s+1)*(s+2));\r\nPROBE L(s);\r\n", "安定", "", 0, ""},
        {"L(s) = exp(-7*s)/(s*(s+1));\r\nPROBE L(s);\r\n", "不安定",
         "右半平面の閉ループ極 2 個。余裕は安定なループでのみ不安定までの距離を表す", 2,
         "閉ループが不安定で、むだ時間余裕は安定なループでのみ不安定までの距離を表す"},
        {"L(s) = 3*(s+3)/(s+1);\r\nPROBE L(s);\r\n", "判定できない",
         "右半平面の遠方で |L(s)| が 0.5 より小さくならず (厳密にプロパーでないループ)、閉ループ極の探索範囲を限れない", 0,
         "掃引範囲でゲインが 0 dB を横切らない"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ASSERT_EQ(bode(c.program), RUN_CLEAN);
        const std::vector<std::vector<std::string>>& rows = hooks->readingsListing.rows;
        ASSERT_EQ(rows.size(), 11 + c.unstablePoles);
        EXPECT_EQ(rows[10], (std::vector<std::string>{"閉ループの安定性", c.verdict, c.reason}));
        for (size_t i = 11; i < rows.size(); ++i)
            EXPECT_EQ(rows[i][0], "不安定な閉ループ極");
        EXPECT_EQ(rows[7][2], c.delayMarginReason);
    }
}
