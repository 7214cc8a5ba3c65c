// What a run says about its outcome, the same whatever else it is asked for:
// the FILT error estimate changes nothing of how a run ends, values of the
// probed function that are not finite are noted below the message, and a
// range beyond the largest frequency or time is refused.
#include <vector>

#include "analysis/output/graph_csv.h"
#include "analysis/output/readings_listing.h"
#include "tests/analysis/run_fixture.h"

namespace {

// Everything a FILT run shows or leaves but the estimate itself.
struct RunTraces {
    RunOutcome outcome;
    std::string output;
    std::vector<std::vector<std::string>> codeRows;
    std::vector<std::vector<std::string>> levelRows;  // number, time and level
    std::vector<TimePoint> points;
    std::vector<q_complex> cells;
    int divZeroCount;
};

class RunOutcomesTest : public RunTest {
protected:
    // On fresh work areas, so that both runs start from the same cells.
    RunTraces filtTraces(const std::string& program, int errorEstimate)
    {
        freeWorkAreas(workAreas);
        EXPECT_EQ(allocWorkAreas(workAreas), 0);
        view = ViewData{};
        view.settings.filtErrorEstimate = errorEstimate;
        RunTraces t;
        t.outcome = filt(program);
        t.output = hooks->compileOutput;
        t.codeRows = hooks->codeListing.rows;
        for (const auto& row : hooks->resultListing.rows)
            t.levelRows.push_back({row[0], row[1], row[2]});
        t.points.assign(view.timePoints.begin(), view.timePoints.begin() + view.pointCount);
        t.cells.assign(workAreas.identValues, workAreas.identValues + workAreas.identCount);
        t.divZeroCount = workAreas.divZeroCount;
        return t;
    }
};

}  // namespace

TEST_F(RunOutcomesTest, TheErrorEstimateNeverChangesHowARunEnds)
{
    struct Case {
        const char* kind;
        const char* program;
        RunOutcome outcome;
        bool estimateDivides;  // its note follows the message
    };
    const Case cases[] = {
        {"clean", kSampleProgram, RUN_CLEAN, false},
        {"clean", "F(s) = exp(-0.1*s)*sinh(0.5*sqrt(s))/sinh(sqrt(s))/s; PROBE F(s);", RUN_CLEAN, false},
        {"only the estimate divides by zero", "F(s) = 1/(s*exp(-s*6)); PROBE F(s);", RUN_CLEAN, true},
        {"only the estimate divides by zero", "F(s) = exp(7*s)/s; G(s) = 1/exp(-7*s); PROBE F(s);", RUN_CLEAN, true},
        {"reads an earlier value", "G(s) = 2*H(s); H(s) = 1/(s+1); PROBE G;", RUN_CLEAN, false},
        {"reads an earlier value", "F(s) = G(s)/s; G(s) = 1/(s+1); PROBE F(s);", RUN_CLEAN, false},
        {"reads an earlier value", "N = N + 1; F(s) = 1/(s + 1) + 0*N; PROBE F(s);", RUN_CLEAN, false},
        {"the run divides by zero", "F(s) = 1/(s-s); PROBE F(s);", RUN_DIVIDED_BY_ZERO, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.program);
        const RunTraces without = filtTraces(c.program, 0);
        const RunTraces with = filtTraces(c.program, 1);
        EXPECT_EQ(without.outcome, c.outcome);
        EXPECT_EQ(with.outcome, c.outcome);
        EXPECT_EQ(with.output.rfind(without.output, 0), 0u) << with.output;
        const bool noted = with.output.find("note: the error estimate's second inversion divided by zero") !=
                           std::string::npos;
        EXPECT_EQ(noted, c.estimateDivides) << with.output;
        EXPECT_EQ(with.codeRows, without.codeRows);
        EXPECT_EQ(with.levelRows, without.levelRows);
        ASSERT_EQ(with.points.size(), without.points.size());
        EXPECT_EQ(std::memcmp(with.points.data(), without.points.data(), sizeof(TimePoint) * with.points.size()), 0);
        ASSERT_EQ(with.cells.size(), without.cells.size());
        EXPECT_EQ(std::memcmp(with.cells.data(), without.cells.data(), sizeof(q_complex) * with.cells.size()), 0);
        EXPECT_EQ(with.divZeroCount, without.divZeroCount);
        EXPECT_EQ(view.errorEstimateTaken, 1);
        EXPECT_EQ(hooks->resultListing.columns[3].heading, "error[linear]");
    }
}

// The second inversion counts in the run's progress from the start: the
// total never changes while the run goes on, and the run ends at 100 %.
TEST_F(RunOutcomesTest, TheEstimateCountsInTheProgressFromTheStart)
{
    view.settings.filtErrorEstimate = 1;
    hooks = std::make_unique<RecordingHooks>(kSampleProgram);
    const RunPlan plan = prepareFiltRun(workAreas, view, *hooks, 0);
    RunProgress progress;
    computeRunPoints(plan, &progress);
    const long long ownEvaluations = 40 * 13;
    EXPECT_GT(progress.evaluationsTotal, 2 * ownEvaluations);
    EXPECT_EQ(progress.evaluationsDone, progress.evaluationsTotal);
    EXPECT_EQ(plan.pointsTally->values, ownEvaluations);
    EXPECT_EQ(plan.pointsTally->values + plan.estimateTally->values, progress.evaluationsTotal);
    EXPECT_EQ(finishRun(view, *hooks, plan, 40), RUN_CLEAN);
}

// The estimate of a program that reads values left by earlier evaluations
// starts from the cells its run starts from: a program whose probe does not
// depend on them gets the estimate of the same program without the stale read.
TEST_F(RunOutcomesTest, AnEstimateDependsOnlyOnWhatTheProbeReads)
{
    filtTraces("F(s) = 1/(s*s + s + 1); PROBE F(s);", 1);
    const std::vector<double> pure(view.levelErrors.begin(), view.levelErrors.begin() + view.pointCount);
    filtTraces("F(s) = 1/(s*s + s + 1); PROBE F(s); Z = Z + 1;", 1);
    const std::vector<double> stale(view.levelErrors.begin(), view.levelErrors.begin() + view.pointCount);
    EXPECT_EQ(stale, pure);
}

TEST_F(RunOutcomesTest, ValuesThatAreNotFiniteAreNotedBelowTheMessage)
{
    struct Case {
        bool isBode;
        const char* program;
        RunOutcome outcome;
        const char* output;
    };
    const Case cases[] = {
        {true, "H(s) = log(0*s) - log(0*s); PROBE H;", RUN_CLEAN,
         "syntax: OK\r\nnote: the probed function is not finite at 80 of 80 values of s \r\n"},
        {false, "H(s) = log(0*s) - log(0*s); PROBE H;", RUN_CLEAN,
         "syntax: OK \r\nnote: the probed function is not finite at 520 of 520 values of s \r\n"},
        {true, "H(s) = (1e999-1e999) ** s; PROBE H; Z = Z;", RUN_CLEAN,
         "syntax: OK\r\nnote: the probed function is not finite at 80 of 80 values of s \r\n"},
        // e^(40 omega^2) overflows above omega = 4.21.
        {true, "H(s) = exp(-s*s*40); PROBE H;", RUN_CLEAN,
         "syntax: OK\r\nnote: the probed function is not finite at 63 of 80 values of s \r\n"},
        {true, "H(s) = 1/(s-s) + 0 ** -s; PROBE H;", RUN_DIVIDED_BY_ZERO,
         "error: divided with Zero \r\nnote: the probed function is not finite at 80 of 80 values of s \r\n"},
        {true, "H(s) = 1/(s+1); PROBE H;", RUN_CLEAN, "syntax: OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(c.isBode ? bode(c.program) : filt(c.program), c.outcome);
        EXPECT_EQ(hooks->compileOutput, c.output);
    }
}

// Bounding a range with no part below the largest frequency or time would
// compute the largest one over and over: such a range is refused.
TEST_F(RunOutcomesTest, RangesWithNoPartBelowTheLimitAreRefused)
{
    struct Case {
        bool isBode;
        const char* program;  // a setup statement, taken in place of the settings
        double start, end;
        const char* message;
    };
    const Case cases[] = {
        {true, "", 1e19, 2e19,
         "error: the sweep from 1E+019 to 2E+019 rad/sec has no part below the largest frequency, 1E+018 rad/sec \r\n"},
        {true, "", 3e18, 1e18,
         "error: the sweep from 3E+018 to 1E+018 rad/sec has no part below the largest frequency, 1E+018 rad/sec \r\n"},
        {true, "FREQ 1e999, 1e999, 1e999, GEO;", 0, 0,
         "error: the sweep from INF to INF Hz has no part below the largest frequency, 1E+018 Hz \r\n"},
        {true, "OMEGA 2e18, 1e18, 20, ARITH;", 0, 0,
         "error: the sweep from 2E+018 to 1E+018 rad/sec has no part below the largest frequency, 1E+018 rad/sec \r\n"},
        {false, "", 2e9, 3e9,
         "error: the time range from 2E+009 to 3E+009 sec has no part below the largest time, 1E+009 sec \r\n"},
        {false, "", 1e9, 1e9,
         "error: the time range from 1E+009 to 1E+009 sec has no part below the largest time, 1E+009 sec \r\n"},
        {false, "TIME 1e999, 1e999, 40; FILT 4, 0, 4, 0.2;", 0, 0,
         "error: the time range from INF to INF sec has no part below the largest time, 1E+009 sec \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        view = ViewData{};
        (c.isBode ? view.settings.sweepStart : view.settings.timeStart) = c.start;
        (c.isBode ? view.settings.sweepEnd : view.settings.timeEnd) = c.end;
        const std::string program = std::string("H(s) = 1/(s+1); PROBE H(s); ") + c.program;
        const int useProgram = *c.program != '\0';
        EXPECT_EQ(c.isBode ? bode(program, useProgram) : filt(program, useProgram), RUN_FAILED);
        EXPECT_EQ(hooks->compileOutput, c.message);
        expectFailureEnding(workAreas, view, *hooks, c.isBode ? 5 : 4);
    }
}
