// Root loci of programs whose closed-loop poles and critical gains are known:
// a rational loop against its characteristic polynomial, a delay loop against
// the closed form of its crossings.
#include "analysis/loop/root_locus.h"

#include <cmath>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/family/family.h"
#include "analysis/loop/program_loop.h"
#include "analysis/loop/root_locus_csv.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

// Checks root loci of two compiled loops in a constant K, comparing each traced point and each
// imaginary-axis crossing with the characteristic polynomial or its closed form, and checks the
// CSV and the reasons a trace stops. locusOf compiles the program, wraps it in a ProgramLoop that
// varies the named constant, and traces it over the given values and region. upperCrossings and
// longestStep read the finished locus. Both programs declare K, the constant the locus varies, and
// end their lines with CRLF.
constexpr const char* kThirdOrder = "K = 1;\r\nL(s) = K/(s*(s+1)*(s+2));\r\nPROBE L(s);\r\n";
constexpr const char* kDelayLoop = "K = 1;\r\nL(s) = K*exp(-s)/(s+1);\r\nPROBE L(s);\r\n";

class RootLocusTest : public WorkAreasTest {
protected:
    RootLocus locusOf(const std::string& program, const std::vector<double>& values, const SRegion& region,
                      const std::string& constant = "K", RunProgress* progress = nullptr)
    {
        EXPECT_EQ(compile(program), 0) << program;
        ProgramLoop loop(workAreas, program, constant);
        return findRootLocus(loop, values, region, {}, progress);
    }
};

std::vector<const AxisCrossing*> upperCrossings(const RootLocus& locus)
{
    // Keeps only crossings with omega > 0, ordered by the constant's value, so index n is the n-th
    // crossing as the gain rises; the conjugate crossings below the axis are dropped.
    std::vector<const AxisCrossing*> upper;
    for (const AxisCrossing& c : locus.crossings)
        if (c.omega > 0)
            upper.push_back(&c);
    std::sort(upper.begin(), upper.end(), [](auto a, auto b) { return a->value < b->value; });
    return upper;
}

// The largest step of any branch.
double longestStep(const RootLocus& locus)
{
    // Stays 0 when every branch has at most one point.
    double longest = 0;
    for (const LocusBranch& b : locus.branches)
        for (size_t i = 1; i < b.points.size(); ++i)
            longest = std::max(longest, std::abs(b.points[i].s - b.points[i - 1].s));
    return longest;
}

}  // namespace

// s^3 + 3s^2 + 2s + K: at s = jw, w^2 = 2 and K = 3 w^2 = 6. Coarse values
// make the tracer insert values until no branch jumps.
TEST_F(RootLocusTest, ThirdOrderLoopCrossesAtTheCriticalGain)
{
    const SRegion region{-4, 1, -3, 3};
    const struct {
        const char* name;
        std::vector<double> values;
        bool insertsValues;
    } cases[] = {
        {"fine values", rangeValues(0.05, 20, 50, true), false},
        {"coarse values", {0.1, 1, 10, 20}, true},
    };
    for (const auto& c : cases) {
        const RootLocus locus = locusOf(kThirdOrder, c.values, region);
        ASSERT_TRUE(locus.complete()) << c.name << ": " << locus.troubleText;
        // Coarse values let branches jump, so the tracer must insert values between them; the fine
        // list needs none.
        EXPECT_EQ(locus.insertedValues > 0, c.insertsValues) << c.name;
        EXPECT_EQ(locus.brokenJumps, 0) << c.name;
        // The region is 5 wide, so each step is limited to 5/24, about 0.21.
        EXPECT_LE(longestStep(locus), (region.re1 - region.re0) / 24) << c.name;
        // Two crossings are expected: the conjugate pair at +-j sqrt(2), both at K = 6 and both
        // moving into the right half-plane.
        ASSERT_EQ(locus.crossings.size(), 2u) << c.name;
        for (const AxisCrossing& crossing : locus.crossings) {
            EXPECT_TRUE(crossing.refined) << c.name;
            EXPECT_TRUE(crossing.entering) << c.name;
            EXPECT_NEAR(crossing.value, 6, 1e-9) << c.name;
            EXPECT_NEAR(std::abs(crossing.omega), std::sqrt(2.0), 1e-9) << c.name;
        }
        // Every point is a root of the characteristic polynomial, three at each value.
        for (const LocusBranch& branch : locus.branches)
            for (const LocusPoint& p : branch.points) {
                const SValue s = p.s;
                // Residual of s(s+1)(s+2) + K, with the bound growing with K so that larger gains
                // are held to a relative error.
                EXPECT_LT(std::abs(s * (s + 1.0) * (s + 2.0) + p.value), 1e-9 * std::max(1.0, p.value)) << c.name;
            }
        // A third-order loop with no zeros has three branches, one from each open-loop pole.
        EXPECT_EQ(locus.branches.size(), 3u) << c.name;
        ASSERT_EQ(locus.openLoop.poles.size(), 3u) << c.name;
        EXPECT_TRUE(locus.openLoop.zeros.empty()) << c.name;
    }
}

// (s + 1) e^s + K = 0 crosses the axis at w + arctan w = (2n + 1) pi, K = sqrt(1 + w^2).
TEST_F(RootLocusTest, DelayLoopCrossesWhereTheClosedFormSays)
{
    // The region reaches +-30 on the imaginary axis and the values reach 30, which takes in the
    // first five crossings; the sixth needs omega and K near 33.
    const RootLocus locus = locusOf(kDelayLoop, rangeValues(0.5, 30, 50, true), SRegion{-4, 1, -30, 30});
    ASSERT_TRUE(locus.complete()) << locus.troubleText;
    const std::vector<const AxisCrossing*> upper = upperCrossings(locus);
    ASSERT_EQ(upper.size(), 5u);
    for (int n = 0; n < 5; ++n) {
        const double target = (2 * n + 1) * M_PI;
        // Starting a quarter turn below the target, 50 Newton steps solve w + atan(w) = (2n +
        // 1)pi, with derivative 1 + 1/(1 + w^2).
        double w = target - M_PI / 2;
        for (int step = 0; step < 50; ++step)
            w -= (w + std::atan(w) - target) / (1 + 1 / (1 + w * w));
        EXPECT_TRUE(upper[n]->refined) << n;
        EXPECT_NEAR(upper[n]->omega, w, 1e-8 * w) << n;
        // The gain that puts a pole at jw is |jw + 1| = sqrt(1 + w^2); both tolerances scale with
        // w.
        EXPECT_NEAR(upper[n]->value, std::sqrt(1 + w * w), 1e-8 * w) << n;
    }
    // For n = 0, where w is near 2.029, the critical gain is about 2.2618.
    EXPECT_NEAR(upper[0]->value, 2.2618, 1e-4);
    ASSERT_EQ(locus.openLoop.poles.size(), 1u);
    // The only open-loop pole of e^(-s)/(s+1) is at -1; the delay adds none.
    EXPECT_NEAR(std::abs(locus.openLoop.poles[0].s + 1.0), 0, 1e-12);
}

TEST_F(RootLocusTest, CsvListsEveryPointUnderTheConstantsName)
{
    const RootLocus locus = locusOf(kThirdOrder, {1, 2}, SRegion{-4, 1, -3, 3});
    ASSERT_TRUE(locus.complete()) << locus.troubleText;
    const std::string csv = rootLocusCsv(locus, "K");
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "K, re, im, branch");
    size_t lines = 0;
    for (char c : csv)
        lines += c == '\n';
    size_t points = 0;
    for (const LocusBranch& b : locus.branches)
        points += b.points.size();
    // One line per point plus the header.
    EXPECT_EQ(lines, points + 1);
    // Gains 1 and 2 stay below the critical gain of 6, so there are no crossings to note.
    EXPECT_TRUE(crossingNotes(locus, "K").empty());
}

TEST_F(RootLocusTest, SaysWhyItStops)
{
    // Cancellation is requested before the trace starts, so the trace must stop without producing
    // branches.
    RunProgress stopped;
    stopped.cancelRequested = true;
    // Q does not appear in the program, so the ProgramLoop has no constant to vary.
    const struct {
        const char* name;
        const char* constant;
        RunProgress* progress;
        LocusTrouble trouble;
        const char* text;
    } cases[] = {
        {"no such constant", "Q", nullptr, LocusTrouble::Loop, "Q is not a constant of the program"},
        {"stopped", "K", &stopped, LocusTrouble::Cancelled, "stopped"},
    };
    for (const auto& c : cases) {
        const RootLocus locus = locusOf(kThirdOrder, {1, 2}, SRegion{-4, 1, -3, 3}, c.constant, c.progress);
        EXPECT_EQ(locus.trouble, c.trouble) << c.name;
        EXPECT_NE(locus.troubleText.find(c.text), std::string::npos) << c.name << ": " << locus.troubleText;
        EXPECT_TRUE(locus.branches.empty()) << c.name;
    }
}
