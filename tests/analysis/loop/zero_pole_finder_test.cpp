// The zero-and-pole finder against functions whose zeros and poles are known,
// and what it says when it cannot count.
#include "analysis/loop/zero_pole_finder.h"

#include <cmath>
#include <string>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/run/settings_readers.h"
#include "common/numeric/angles.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

// Runs findZerosAndPoles on compiled programs and checks what it finds and what it reports. The
// fixture compiles a program, wraps its probe in a ProbeFunction and runs the finder over a
// rectangle of the s-plane. expectFound matches each expected point against the found list by
// distance and then compares multiplicity. The tests cover known zeros and poles, each kind of
// trouble together with its text and the evaluation cap, a constant function, cancellation through
// RunProgress, and bit-identical results across thread counts. Expected holds one location with
// its multiplicity.
struct Expected {
    SValue s;
    int multiplicity;
};

class ZeroPoleFinderTest : public WorkAreasTest {
protected:
    void TearDown() override
    {
        // Puts back the default engine settings, so a test that changes them leaves the next test
        // on the defaults.
        setEngineSettings(workAreas, EngineSettings{});
        WorkAreasTest::TearDown();
    }

    ZerosAndPoles find(const std::string& program, const SRegion& region, const FinderSettings& settings = {},
                       RunProgress* progress = nullptr)
    {
        EXPECT_EQ(compile(program), 0) << program;
        ProbeFunction f(workAreas, findProbe(workAreas));
        // Uses default FinderSettings and no progress unless a test passes them.
        return findZerosAndPoles(f, region, settings, progress);
    }
};

// Each expected point found once, within tolerance relative to its modulus (or absolutely near 0).
void expectFound(const std::vector<ZeroOrPole>& found, const std::vector<Expected>& expected, double tolerance,
                 const std::string& what)
{
    // Counts are compared first, so an extra or missing point fails before any matching starts.
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (const Expected& e : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const ZeroOrPole& z) {
            // The tolerance is relative when |s| > 1 and absolute below that: at 1000000.25 a
            // tolerance of 1e-15 allows about 1e-9, while near 3e-8 it allows 1e-15.
            return std::abs(z.s - e.s) <= tolerance * std::max(1.0, std::abs(e.s));
        });
        ASSERT_NE(match, found.end()) << what << ": " << e.s.real() << "+" << e.s.imag() << "j";
        EXPECT_EQ(match->multiplicity, e.multiplicity) << what << ": " << e.s.real() << "+" << e.s.imag() << "j";
    }
}

}  // namespace

TEST_F(ZeroPoleFinderTest, ZerosAndPolesAgainstClosedForms)
{
    const double ln2 = std::log(2.0);
    struct Case {
        const char* name;
        const char* program;
        SRegion region;
        std::vector<Expected> zeros, poles;
        double tolerance;
    };
    // In the delay case e^(-s) = -1/2 gives s = ln 2 + j(2k+1)pi, and of the odd multiples only pi
    // and 3 pi (about 9.42) fit within +-10, so there are four zeros. The edge case puts 1 and +-j
    // exactly on the region's sides.
    const Case cases[] = {
        {"rational", "H(s) = (s-1)*(s*s+4)/((s+0.5)*(s*s+2*s+5)); PROBE H(s);", {-3, 3, -3, 3},
         {{1, 1}, {{0, 2}, 1}, {{0, -2}, 1}}, {{-0.5, 1}, {{-1, 2}, 1}, {{-1, -2}, 1}}, 1e-12},
        {"double pole at the origin", "H(s) = (s+2)/(s*s); PROBE H(s);", {-1, 1, -1, 1}, {}, {{0, 2}}, 1e-12},
        {"zero and pole 0.02 apart", "H(s) = (s-0.3)/(s-0.32); PROBE H(s);", {-1, 1, -1, 1}, {{0.3, 1}},
         {{0.32, 1}}, 1e-12},
        {"delay: e^(-s) = -1/2 at ln 2 + j(2k+1)pi", "H(s) = exp(-s) + 0.5; PROBE H(s);", {-1, 2, -10, 10},
         {{{ln2, kPi}, 1}, {{ln2, -kPi}, 1}, {{ln2, 3 * kPi}, 1}, {{ln2, -3 * kPi}, 1}}, {}, 1e-12},
        {"zeros on the region's edges", "H(s) = (s-1)*(s*s+1); PROBE H(s);", {-1, 1, -1, 1},
         {{1, 1}, {{0, 1}, 1}, {{0, -1}, 1}}, {}, 1e-12},
        {"far from the origin", "H(s) = (s-1000000.25)/(s-999999.5); PROBE H(s);", {999999, 1000001, -1, 1},
         {{1000000.25, 1}}, {{999999.5, 1}}, 1e-15},
        {"a tiny region", "H(s) = (s-3e-8)*(s+5e-8); PROBE H(s);", {-1e-7, 1e-7, -1e-7, 1e-7}, {{3e-8, 1}, {-5e-8, 1}},
         {}, 1e-15},
        // A double zero is located to about the square root of the rounding.
        {"double zero", "H(s) = (s-0.5)*(s-0.5)*(s+2)/(s+3); PROBE H(s);", {-4, 4, -4, 4}, {{0.5, 2}, {-2, 1}},
         {{-3, 1}}, 1e-7},
    };
    for (const Case& c : cases) {
        const ZerosAndPoles found = find(c.program, c.region);
        ASSERT_TRUE(found.resolved()) << c.name << ": " << finderTroubleText(found);
        expectFound(found.zeros, c.zeros, c.tolerance, std::string(c.name) + " zeros");
        expectFound(found.poles, c.poles, c.tolerance, std::string(c.name) + " poles");
        // None of these functions is constant, so the flag must stay clear.
        EXPECT_FALSE(found.constant) << c.name;
    }
}

TEST_F(ZeroPoleFinderTest, SaysWhatItCannotResolve)
{
    struct Case {
        const char* name;
        const char* program;
        SRegion region;
        long long cap;
        FinderTrouble trouble;
    };
    // re0 > re1 makes an empty region; an infinite side is not finite; SQRT's cut meets the
    // region; exp(1000 s) overflows for re s up to 2; 0*s vanishes everywhere; and 200 evaluations
    // are too few for the more than three hundred zeros of exp(-50 s) + 0.5 within +-20.
    const Case cases[] = {
        {"empty region", "H(s) = s; PROBE H(s);", {1, 0, -1, 1}, 2000000, FinderTrouble::BadRegion},
        {"region not finite", "H(s) = s; PROBE H(s);", {0, INFINITY, -1, 1}, 2000000, FinderTrouble::BadRegion},
        {"square root across its cut", "H(s) = SQRT(s) - 0.5; PROBE H(s);", {-1, 1, -1, 1}, 2000000,
         FinderTrouble::BranchCut},
        {"cut inside, off the edges", "H(s) = SQRT(s+0.5) - 2; PROBE H(s);", {-1, 1, -1, 1}, 2000000,
         FinderTrouble::BranchCut},
        {"overflow", "H(s) = exp(1000*s); PROBE H(s);", {0, 2, -1, 1}, 2000000, FinderTrouble::NotFinite},
        {"zero everywhere", "H(s) = 0*s; PROBE H(s);", {-1, 1, -1, 1}, 2000000, FinderTrouble::IdenticallyZero},
        {"evaluation cap", "H(s) = exp(-50*s) + 0.5; PROBE H(s);", {-1, 1, -20, 20}, 200,
         FinderTrouble::EvaluationCap},
    };
    for (const Case& c : cases) {
        // FinderSettings{c.cap} sets only the evaluation cap; rows without a cap under test use
        // 2000000.
        const ZerosAndPoles found = find(c.program, c.region, FinderSettings{c.cap});
        EXPECT_EQ(found.trouble, c.trouble) << c.name << ": " << finderTroubleText(found);
        EXPECT_FALSE(finderTroubleText(found).empty()) << c.name;
        // The cap holds even when the run ends in trouble for another reason.
        EXPECT_LE(found.evaluations, c.cap) << c.name;
    }
}

TEST_F(ZeroPoleFinderTest, ConstantFunctionHasNothingToFind)
{
    // 0*s keeps s in the expression while the value stays 3.
    const ZerosAndPoles found = find("H(s) = 3 + 0*s; PROBE H(s);", {-1, 1, -1, 1});
    EXPECT_TRUE(found.resolved());
    EXPECT_TRUE(found.constant);
    EXPECT_TRUE(found.zeros.empty());
    EXPECT_TRUE(found.poles.empty());
}

TEST_F(ZeroPoleFinderTest, SquareRootOnOneSideOfItsCut)
{
    // With re s >= 0 the region stays on one side of SQRT's cut, and sqrt(s) = 0.5 at s = 0.25.
    const ZerosAndPoles found = find("H(s) = SQRT(s) - 0.5; PROBE H(s);", {0, 1, -1, 1});
    ASSERT_TRUE(found.resolved()) << finderTroubleText(found);
    expectFound(found.zeros, {{0.25, 1}}, 1e-12, "zeros");
}

TEST_F(ZeroPoleFinderTest, StopsWhenAskedAndCountsItsEvaluations)
{
    const char* program = "H(s) = exp(-5*s)*2/(s*(s+1)) + 1; PROBE H(s);";
    RunProgress counted;
    const ZerosAndPoles found = find(program, {-0.5, 2, -10, 10}, {}, &counted);
    ASSERT_TRUE(found.resolved()) << finderTroubleText(found);
    // The progress counter must equal the finder's own evaluation count.
    EXPECT_EQ(counted.evaluationsDone, found.evaluations);

    RunProgress stopped;
    // Cancellation is requested before the run starts.
    stopped.cancelRequested = true;
    EXPECT_EQ(find(program, {-0.5, 2, -10, 10}, {}, &stopped).trouble, FinderTrouble::Cancelled);
}

TEST_F(ZeroPoleFinderTest, SameToTheBitAtAnyThreadCount)
{
    const char* program = "H(s) = exp(-5*s)*2/(s*(s+1)) + 1; PROBE H(s);";
    setEngineSettings(workAreas, EngineSettings{1, PATH_FASTEST, 1});
    const ZerosAndPoles one = find(program, {-0.5, 2, -10, 10});
    setEngineSettings(workAreas, EngineSettings{2, PATH_FASTEST, 1});
    const ZerosAndPoles two = find(program, {-0.5, 2, -10, 10});
    ASSERT_TRUE(one.resolved());
    ASSERT_EQ(one.zeros.size(), two.zeros.size());
    for (size_t i = 0; i < one.zeros.size(); ++i)
        EXPECT_EQ(one.zeros[i].s, two.zeros[i].s) << i;
    EXPECT_EQ(one.evaluations, two.evaluations);
}
