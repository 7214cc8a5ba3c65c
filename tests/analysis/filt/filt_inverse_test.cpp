/*
 * Checks filtInverse called directly on a compiled program: where it puts its time points, how it
 * bounds a range and a count, its levels for transforms with known inverses, and how many
 * evaluations of the probed function each point costs. The fixture compiles a program into
 * workAreas and inverts the function named by its PROBE with A = 4 and B = 0. It then reads the
 * points back from workAreas.filtPoints.
 */
#include "analysis/filt/filt_inverse.h"

#include <cmath>

#include "analysis/output/number_format.h"
#include "analysis/run/settings_readers.h"
#include "tests/analysis/analysis_fixture.h"

class FiltInverse : public WorkAreasTest {
protected:
    // Returns filtInverse's point count. A compile failure is only reported, not fatal, so the
    // inversion still runs.
    int invert(const char* program, double start, double end, int count, double k1 = 4.0, double k2 = 0.2)
    {
        EXPECT_EQ(compile(program), 0) << program;
        return filtInverse(workAreas, findProbe(workAreas), start, end, count, 4.0, 0.0, k1, k2);
    }
    // Valid only for i below the count that invert returned.
    const TimePoint& point(int i) const { return workAreas.filtPoints[i]; }
};

// C counts the evaluations: every one runs the whole program once.
constexpr const char* kCountedStep = "C = C + 1; F(s) = 1/s; PROBE F(s);";

// The step is (end - start) / count, and end itself is never reached. For example, (4.0 - 0.1) /
// 40 = 0.0975, so the last point is 0.1 + 39 * 0.0975 = 3.9025. Likewise (5 - 0.01) / 80 =
// 0.062375, so the last point is 0.01 + 79 * 0.062375 = 4.937625.
TEST_F(FiltInverse, TimesStepByRangeOverCount)
{
    ASSERT_EQ(invert("F(s) = 1/s; PROBE F(s);", 0.1, 4.0, 40), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(point(i).t, 0.1 + i * 0.0975) << i;
    EXPECT_NEAR(point(39).t, 3.9025, 1e-12);

    ASSERT_EQ(invert("F(s) = 1/s; PROBE F(s);", 0.01, 5, 80), 80);
    EXPECT_NEAR(point(79).t, 4.937625, 1e-12);
}

TEST_F(FiltInverse, RangeEdges)
{
    // A count of 0 or 1 becomes 2, so 1 to 3 steps by (3 - 1) / 2 = 1.
    for (int count : {0, 1}) {
        ASSERT_EQ(invert("F(s) = 1/s; PROBE F(s);", 1, 3, count), 2);
        EXPECT_EQ(point(0).t, 1);
        EXPECT_EQ(point(1).t, 2);
    }
    // A start of 0 becomes 1e-6. A reversed range keeps its start and steps down by (1 - 3) / 4 =
    // -0.5, so the second point is 2.5. A count over 2048 is cut to 2048.
    ASSERT_EQ(invert("F(s) = 1/s; PROBE F(s);", 0, 1, 4), 4);
    EXPECT_EQ(point(0).t, 1e-6);
    ASSERT_EQ(invert("F(s) = 1/s; PROBE F(s);", 3, 1, 4), 4);
    EXPECT_EQ(point(1).t, 2.5);
    EXPECT_EQ(invert("F(s) = 1/s; PROBE F(s);", 0.1, 4, 5000), 2048);
}

TEST_F(FiltInverse, ReferenceTransforms)
{
    ASSERT_EQ(invert("F(s) = 1/s; PROBE F(s);", 0.1, 4.0, 40), 40);
    // The exact inverse of 1/s is 1, and FILT's level, printed with %G to six significant digits,
    // is 0.999647 at every point.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(formatDouble("%G", point(i).level), "0.999647") << point(i).t;

    ASSERT_EQ(invert("F(s) = 1/(s+1); PROBE F(s);", 0.1, 4.0, 40), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_NEAR(point(i).level, std::exp(-point(i).t), 3e-4) << point(i).t;
}

TEST_F(FiltInverse, SampleHoldStepsDownAtItsPeriod)
{
    ASSERT_EQ(invert(kSampleProgram, 0.01, 5, 80), 80);
    for (int i = 0; i < 80; ++i) {
        const double t = point(i).t;
        // Between 1.1 and 2 s the level only has to stay within 0.14 of the interval [0, 1].
        if (t < 1.1) {
            EXPECT_NEAR(point(i).level, 1, 0.04) << t;
        } else if (t > 2) {
            EXPECT_NEAR(point(i).level, 0, 0.04) << t;
        } else {
            EXPECT_LT(point(i).level, 1.14) << t;
            EXPECT_GT(point(i).level, -0.14) << t;
        }
    }
}

TEST_F(FiltInverse, TermsPerPointFollowK1AndK2UpToTheCap)
{
    struct Case {
        double k1, k2;
        int evaluationsPerPoint;  // 2R plain terms and 5 tail terms
    };
    // Two points from 1 to 2, each evaluation adding 1 to C, so C ends at twice the per-point
    // count. For example, 13 = 2 * 4 + 5, while K1 = 0.5 or NaN gives no plain terms and only the
    // 5 tail terms.
    const Case cases[] = {
        {4.0, 0.2, 13},
        {0.5, 0.0, 5},
        {NAN, 0.0, 5},
        {1e12, 0.0, 2 * kFiltTermCap + 5},
    };
    for (const Case& c : cases) {
        // Fresh work areas, so C counts only this case's evaluations.
        freeWorkAreas(workAreas);
        ASSERT_EQ(allocWorkAreas(workAreas), 0);
        invert(kCountedStep, 1, 2, 2, c.k1, c.k2);
        EXPECT_EQ(cellValue("C"), 2 * c.evaluationsPerPoint) << c.k1;
    }
}
