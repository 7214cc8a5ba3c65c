/*
 * Checks the tick helpers against fixed expected values: the step chosen for a span and a most
 * allowed number of steps, in round, decibel and phase kinds, the ticks those steps give inside a
 * range or over decades, and the text of each label. Vectors are compared exactly, so they spell
 * out the rounding error a multiplied step carries.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/numeric/angles.h"
#include "plot/tick_marks.h"

namespace {

TEST(TickMarks, StepsAreRound)
{
    struct Case {
        double span;
        int maxSteps;
        double round;
        double decibel;
    };
    // Round and decibel steps part where the span suits them differently: a span of 130 over at
    // most 6 steps gives 50 as the round step and 40 as the decibel step, while 10 over 8 gives 2
    // for both.
    const Case cases[] = {
        {10, 8, 2, 2}, {3.9, 8, 0.5, 1}, {0.0047, 6, 0.001, 1}, {1000, 5, 200, 200}, {130, 6, 50, 40}, {60, 6, 10, 10},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(roundStep(c.span, c.maxSteps), c.round) << c.span;
        EXPECT_DOUBLE_EQ(decibelStep(c.span, c.maxSteps), c.decibel) << c.span;
    }
}

TEST(TickMarks, PhaseStepsAreEighthsOfATurn)
{
    EXPECT_DOUBLE_EQ(phaseStep(180, false, 6), 45);
    EXPECT_DOUBLE_EQ(phaseStep(360, false, 6), 90);
    EXPECT_DOUBLE_EQ(phaseStep(720, false, 6), 180);
    EXPECT_DOUBLE_EQ(phaseStep(30, false, 6), 5);  // less than two eighths: round steps
    // With the flag true the span is in radians: π splits into quarters of π just as 180 degrees
    // splits into steps of 45.
    EXPECT_DOUBLE_EQ(phaseStep(kPi, true, 6), kPi / 4);
    EXPECT_DOUBLE_EQ(phaseStep(2 * kPi, true, 6), kPi / 2);
    EXPECT_TRUE(quarterPiStep(kPi / 2));
    EXPECT_FALSE(quarterPiStep(0.2));
}

TEST(TickMarks, TicksAreMultiplesWithinTheRange)
{
    // The first tick is -0.2, the lowest multiple of 0.2 at or above -0.37, and 3 × 0.2 in doubles
    // is 0.6000000000000001.
    EXPECT_EQ(multiplesWithin(-0.37, 1.0, 0.2), (std::vector<double>{-0.2, 0, 0.2, 0.4, 0.6000000000000001, 0.8, 1.0}));
    double low = -0.37;
    double high = 0.93;
    widenToMultiples(low, high, 0.2);
    EXPECT_DOUBLE_EQ(low, -0.4);
    EXPECT_DOUBLE_EQ(high, 1.0);
    EXPECT_EQ(decadesWithin(0.0628, 6283), (std::vector<double>{0.1, 1, 10, 100, 1000}));
    EXPECT_EQ(decadesWithin(0.01, 100).size(), 5u);
    const std::vector<double> minors = decadeMinorsWithin(0.5, 30);
    EXPECT_EQ(minors, (std::vector<double>{0.5, 0.6000000000000001, 0.7000000000000001, 0.8, 0.9, 2, 3, 4, 5, 6, 7,
                                           8, 9, 20, 30}));
}

TEST(TickMarks, LabelTexts)
{
    // Minus signs are U+2212, not hyphens, and 1e-17 with a step of 0.1 prints as 0.0.
    const std::pair<std::string, std::string> labels[] = {
        {decadeLabel(0.01), "10⁻²"},      {decadeLabel(1), "10⁰"},           {decadeLabel(1e12), "10¹²"},
        {stepLabel(-0.2, 0.2), "−0.2"},   {stepLabel(0.25, 0.05), "0.25"},   {stepLabel(40, 20), "40"},
        {stepLabel(1e-17, 0.1), "0.0"},   {stepLabel(-135, 45), "−135"},     {piFractionLabel(0), "0"},
        {piFractionLabel(kPi / 4), "π/4"}, {piFractionLabel(-3 * kPi / 4), "−3π/4"}, {piFractionLabel(-kPi), "−π"},
        {piFractionLabel(2 * kPi), "2π"}, {piFractionLabel(-kPi / 2), "−π/2"},
    };
    for (const auto& [label, expected] : labels)
        EXPECT_EQ(label, expected);
}

}  // namespace
