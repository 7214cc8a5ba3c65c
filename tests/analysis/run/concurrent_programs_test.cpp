// Programs of their own work areas run at the same time on different threads,
// each giving to the byte what it gives alone: the outcomes, the messages,
// the CSV, the listings, the readings and the value cells it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analysis/family/family.h"
#include "analysis/family/family_outputs.h"
#include "analysis/family/family_run.h"
#include "analysis/output/graph_csv.h"
#include "analysis/run/analysis_runs.h"
#include "lang/value_cells.h"
#include "tests/analysis/recording_hooks.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// What one analysis shows and leaves.
struct RunShown {
    RunOutcome outcome;
    std::string compileOutput, csv;
    Rows codeRows, resultRows, readingRows;
    std::vector<q_complex> cells;

    bool operator==(const RunShown& o) const
    {
        return outcome == o.outcome && compileOutput == o.compileOutput && csv == o.csv && codeRows == o.codeRows &&
               resultRows == o.resultRows && readingRows == o.readingRows && sameCells(o);
    }
    bool sameCells(const RunShown& o) const
    {
        return cells.size() == o.cells.size() &&
               std::equal(cells.begin(), cells.end(), o.cells.begin(), [](const q_complex& a, const q_complex& b) {
                   return std::memcmp(&a, &b, sizeof a) == 0;
               });
    }
};

class ReadingHooks : public RecordingHooks {
public:
    using RecordingHooks::RecordingHooks;
    bool TakesReadings() const override { return true; }
};

RunShown shown(const WorkAreas& w, RunOutcome outcome, const ReadingHooks& hooks, std::string csv)
{
    const ValueCells cells = saveValueCells(w);
    std::vector<q_complex> all = cells.named;
    all.push_back(cells.anonymous);
    return {outcome,       hooks.compileOutput,           std::move(csv),
            hooks.codeListing.rows, hooks.resultListing.rows, hooks.readingsListing.rows,
            std::move(all)};
}

// One program's analyses, one after the other in its own work areas: a Bode
// run with readings, a FILT run with the error estimate, and a family.
std::vector<RunShown> runProgram(const std::string& program)
{
    WorkAreas w;
    std::vector<RunShown> runs;
    auto view = std::make_unique<ViewData>();
    view->settings.sweepCount = 600;
    view->settings.timeCount = 300;
    view->settings.filtErrorEstimate = 1;
    {
        ReadingHooks hooks(program);
        const RunOutcome outcome = RunBodeAnalysis(w, *view, hooks, 0);
        runs.push_back(shown(w, outcome, hooks, graphCsvText(*view)));
    }
    {
        ReadingHooks hooks(program);
        const RunOutcome outcome = RunFiltAnalysis(w, *view, hooks, 0);
        runs.push_back(shown(w, outcome, hooks, graphCsvText(*view)));
    }
    {
        ReadingHooks hooks(program);
        FamilyRequest family;
        family.constant = "K";
        family.values = {0.5, 1, 2, 4};
        const CurveComputer compute = [](const RunPlan& plan, int& count) {
            count = computeRunPoints(plan, nullptr);
            return true;
        };
        const RunOutcome outcome = runFamily(w, *view, hooks, GRAPH_BODE, 0, familyCurves(family), compute);
        runs.push_back(shown(w, outcome, hooks, familyCsvText(*view)));
    }
    return runs;
}

// Two programs unlike each other: one whose value depends on s alone (its
// points shared out over the engine's threads), one that reads a value left
// by the evaluation before (one s at a time, its cells carried along).
const std::array<std::string, 2> kPrograms = {
    "K = 2; H(s) = K*exp(-0.2*s)/(s*(s+1)*(0.5*s+1)); PROBE H(s);",
    "K = 1; G(s) = K * H(s) + 1/(s + 1); H(s) = 1/(s + 2); PROBE G;",
};

TEST(ConcurrentProgramsTest, TwoProgramsOnTwoThreadsGiveWhatEachGivesAlone)
{
    const std::vector<RunShown> alone[] = {runProgram(kPrograms[0]), runProgram(kPrograms[1])};
    for (const std::vector<RunShown>& runs : alone)
        ASSERT_EQ(runs.front().outcome, RUN_CLEAN) << runs.front().compileOutput;
    for (int round = 0; round < 3; ++round) {
        std::vector<RunShown> together[2];
        std::thread first([&] { together[0] = runProgram(kPrograms[0]); });
        std::thread second([&] { together[1] = runProgram(kPrograms[1]); });
        first.join();
        second.join();
        for (int p = 0; p < 2; ++p) {
            ASSERT_EQ(together[p].size(), alone[p].size());
            for (size_t r = 0; r < alone[p].size(); ++r)
                EXPECT_TRUE(together[p][r] == alone[p][r]) << "round " << round << ", program " << p << ", run " << r;
        }
    }
}

}  // namespace
