/*
 * Checks how frequencySweep places its omega points and evaluates the probe there. It covers
 * counts below two, arithmetic and geometric spacing, clamped counts and starts, and the
 * division-by-zero count of one sweep. The fixture compiles each program and then sweeps the probe
 * it finds, reading the points back from workAreas.sweepPoints.
 */
#include "analysis/bode/frequency_sweep.h"

#include <cmath>

#include "analysis/bode/point_quantities.h"
#include "analysis/run/settings_readers.h"
#include "tests/analysis/analysis_fixture.h"

class FrequencySweep : public WorkAreasTest {
protected:
    int sweep(const char* program, double start, double end, int count, int16_t arithmetic)
    {
        EXPECT_EQ(compile(program), 0) << program;
        return frequencySweep(workAreas, findProbe(workAreas), start, end, count, arithmetic);
    }
    double omegaAt(int i) const { return workAreas.sweepPoints[i].omega; }
};

constexpr const char* kUnitGain = "H(s) = 1; PROBE H(s);";

TEST_F(FrequencySweep, CountsBelowTwoGiveStartAndEnd)
{
    for (int count : {0, 1, -5}) {
        for (int16_t arithmetic : {0, 1}) {
            ASSERT_EQ(sweep(kUnitGain, 0.5, 8, count, arithmetic), 2) << count;
            EXPECT_DOUBLE_EQ(omegaAt(0), 0.5);
            EXPECT_DOUBLE_EQ(omegaAt(1), 8);
        }
    }
}

TEST_F(FrequencySweep, ArithmeticStepsAreComputedFromTheIndex)
{
    ASSERT_EQ(sweep(kUnitGain, 0.1, 20, 80, 1), 80);
    // The span is 20 - 0.1 = 19.9, split over 79 intervals for 80 points. Exact equality shows
    // each point is start + i * step, not a running sum whose rounding would build up.
    const double step = 19.9 / 79;
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(omegaAt(i), 0.1 + i * step) << i;
    EXPECT_NEAR(omegaAt(79), 20, 1e-13);
}

TEST_F(FrequencySweep, GeometricPointsShareOneRatio)
{
    ASSERT_EQ(sweep(kUnitGain, 0.6283185307179586, 62.83185307179586, 80, 0), 80);
    // The ends differ by a factor of 100, which is two decades, so each of the 79 steps multiplies
    // omega by 10^(2/79).
    const double ratio = std::pow(10.0, 2.0 / 79);
    for (int i = 1; i < 80; ++i)
        EXPECT_NEAR(omegaAt(i) / omegaAt(i - 1), ratio, 1e-12) << i;
    EXPECT_NEAR(omegaAt(0), 0.6283185307179586, 1e-15);
    EXPECT_NEAR(omegaAt(79), 62.83185307179586, 1e-12);
}

TEST_F(FrequencySweep, RangeEdges)
{
    // A request for 5000 points returns 2048, yet the step is still taken over the 4999 intervals
    // of the requested count.
    EXPECT_EQ(sweep(kUnitGain, 0.1, 20, 5000, 1), 2048);
    EXPECT_NEAR(omegaAt(2047), 0.1 + 2047 * (19.9 / 4999), 1e-12);

    // A negative start becomes 0 in an arithmetic sweep, and the step is then (6 - 0) / 3 = 2.
    ASSERT_EQ(sweep(kUnitGain, -3, 6, 4, 1), 4);
    EXPECT_EQ(omegaAt(0), 0);
    EXPECT_EQ(omegaAt(1), 2);

    // A start above the end gives a falling sweep: (3 - 9) / 3 = -2 per point.
    ASSERT_EQ(sweep(kUnitGain, 9, 3, 4, 1), 4);
    EXPECT_EQ(omegaAt(1), 7);
    EXPECT_EQ(omegaAt(3), 3);

    ASSERT_EQ(sweep(kUnitGain, 2, 2, 3, 0), 3);
    EXPECT_DOUBLE_EQ(omegaAt(2), 2);
}

TEST_F(FrequencySweep, EvaluatesTheProbeAtJOmega)
{
    ASSERT_EQ(sweep(kUnitGain, 0.1, 20, 10, 1), 10);
    for (int i = 0; i < 10; ++i) {
        const FrequencyPoint& p = workAreas.sweepPoints[i];
        EXPECT_EQ(linearGain(p), 1);
        EXPECT_EQ(dbGain(p), 0);
        EXPECT_EQ(phaseRadians(p), 0);
    }
    // s itself: j*omega, a quarter turn.
    ASSERT_EQ(sweep("s;", 2, 4, 3, 1), 3);
    // The middle point is omega = 3, so s = 3j.
    EXPECT_EQ(workAreas.sweepPoints[1].value.im, 3);
    EXPECT_EQ(phaseDegrees(workAreas.sweepPoints[1]), 90);
}

TEST_F(FrequencySweep, CountsDivisionsByZeroOfThisSweepOnly)
{
    // Only the first point, s = 0, divides by zero; the second sweep never reaches 0, and its
    // count starts again from zero.
    sweep("H(s) = 1/s; PROBE H(s);", 0, 1, 3, 1);
    EXPECT_EQ(workAreas.divZeroCount, 1);
    sweep("H(s) = 1/s; PROBE H(s);", 1, 2, 3, 1);
    EXPECT_EQ(workAreas.divZeroCount, 0);
}
