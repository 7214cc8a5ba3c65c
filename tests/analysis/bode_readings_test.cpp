// Margins, bandwidth and peak against closed forms, delays included.
#include <cmath>
#include <string>

#include "analysis/bode_readings.h"
#include "analysis/frequency_sweep.h"
#include "analysis/settings_readers.h"
#include "lang/evaluator.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

constexpr double kPi = 3.141592653589793;

class BodeReadingsTest : public WorkAreasTest {
protected:
    // The readings of a geometric sweep from 0.01 to 100 rad/s.
    BodeReadings readingsOf(const std::string& program, int count = 120)
    {
        EXPECT_EQ(compile(program), 0);
        const int probe = findProbe();
        // Flag 0 picks the geometric sweep, here four decades from 0.01 to 100 rad/s.
        const int n = frequencySweep(probe, 0.01, 100, count, 0);
        ProbedFunction h(probe);
        // Each program here must depend on s alone before its readings are taken.
        EXPECT_TRUE(h.dependsOnSAlone());
        return bodeReadings(workAreas.sweepPoints, n, h);
    }
};

std::string number(double value)
{
    char text[40];
    // %.17g keeps enough digits to read back the same double, so the constant compiled into the
    // program equals the loop's value exactly.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void expectClose(const Reading& reading, double expected, double relative, const char* name)
{
    ASSERT_TRUE(reading.has_value()) << name;
    // The tolerance is relative when |expected| is at least 1 and absolute below that, so readings
    // near zero keep a usable margin.
    EXPECT_NEAR(*reading, expected, relative * std::max(1.0, std::abs(expected))) << name;
}

}  // namespace

TEST_F(BodeReadingsTest, ThirdOrderLoopCrossesMinus180AtRootTwoWithGainMarginSixOverK)
{
    for (double k : {0.5, 2.0, 6.0, 12.0}) {
        SCOPED_TRACE(k);
        const BodeReadings r = readingsOf("K = " + number(k) + "; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);");
        // The phase -90 - atan(w) - atan(w/2) reaches -180 where w * w/2 = 1, which is w = sqrt(2)
        // whatever K is. There |L| = K / (sqrt(2) * sqrt(3) * sqrt(6)) = K/6, so K = 2 gives a
        // margin of 20 log10(3), about 9.54 dB.
        expectClose(r.phaseCrossover, std::sqrt(2.0), 1e-14, "phase crossover");
        expectClose(r.gainMargin, 20 * std::log10(6 / k), 1e-12, "gain margin");
        // At the gain crossover |L| = 1, and the phase margin follows from the phase there.
        ASSERT_TRUE(r.gainCrossover);
        const double w = *r.gainCrossover;
        // The gain crossover has no closed form, so the test checks that |L| = 1 at the reported
        // frequency instead.
        EXPECT_NEAR(k / (w * std::sqrt((w * w + 1) * (w * w + 4))), 1.0, 1e-14);
        const double phase = -kPi / 2 - std::atan(w) - std::atan(w / 2);
        expectClose(r.phaseMargin, 180 + phase * 180 / kPi, 1e-12, "phase margin");
        EXPECT_FALSE(r.bandwidth) << "no finite gain at s = 0";
    }
}

TEST_F(BodeReadingsTest, DelayedIntegratorHasPhaseMargin90DegreesLessTheDelaysPhaseAtOneRadian)
{
    for (double t : {0.1, 0.5, 1.0, 2.0}) {
        SCOPED_TRACE(t);
        // |e^(-jwT) / jw| = 1/w, so the gain crosses 0 dB at w = 1 for every T, where the phase is
        // -90 degrees less T radians.
        const BodeReadings r = readingsOf("T = " + number(t) + "; L(s) = exp(-s*T)/s; PROBE L(s);");
        expectClose(r.gainCrossover, 1.0, 1e-14, "gain crossover");
        expectClose(r.phaseMargin, 90 - t * 180 / kPi, 1e-12, "phase margin");
        // The phase first reaches -180 degrees at pi / (2T); later crossings have larger margins.
        expectClose(r.phaseCrossover, kPi / (2 * t), 1e-14, "phase crossover");
        // At w = pi / (2T) the gain is 2T/pi; for T = 0.5 that is w = pi and a margin of 20
        // log10(pi), about 9.9 dB.
        expectClose(r.gainMargin, 20 * std::log10(kPi / (2 * t)), 1e-12, "gain margin");
    }
}

TEST_F(BodeReadingsTest, SecondOrderBandwidthAndResonancePeak)
{
    const double zeta = 0.2;
    const BodeReadings r = readingsOf("Z = 0.2; H(s) = 1/(s*s + 2*Z*s + 1); PROBE H(s);");
    // At a maximum, a small error in frequency changes the gain only to second order, so the
    // frequency is held more loosely than the peak gain.
    expectClose(r.peakOmega, std::sqrt(1 - 2 * zeta * zeta), 1e-7, "peak frequency");
    expectClose(r.peakGain, -20 * std::log10(2 * zeta * std::sqrt(1 - zeta * zeta)), 1e-12, "peak gain");
    // |H|^2 = 1 / ((1 - w^2)^2 + (2 zeta w)^2) at 3 dB down: a quadratic in w^2.
    const double drop = std::pow(10.0, 0.3);
    // With x = w^2 and |H(0)| = 1, the condition (1 - x)^2 + 4 zeta^2 x = 10^0.3 expands to x^2 +
    // b x + (1 - drop) = 0; the positive root is taken.
    const double b = 2 * (2 * zeta * zeta - 1);
    const double w2 = (-b + std::sqrt(b * b - 4 * (1 - drop))) / 2;
    expectClose(r.bandwidth, std::sqrt(w2), 1e-14, "bandwidth");
}

TEST_F(BodeReadingsTest, ReadingsWithoutACrossingInTheRangeAreEmpty)
{
    // The gain of 1/(s+1) never crosses 0 dB, and its phase stays above -90 degrees, so neither
    // margin has a crossing.
    const BodeReadings lag = readingsOf("H(s) = 1/(s+1); PROBE H(s);");
    EXPECT_FALSE(lag.gainCrossover);
    EXPECT_FALSE(lag.phaseMargin);
    EXPECT_FALSE(lag.phaseCrossover);
    EXPECT_FALSE(lag.gainMargin);
    // 1 / (1 + w^2) = 10^-0.3 gives w = sqrt(10^0.3 - 1), about 0.998 rad/s.
    expectClose(lag.bandwidth, std::sqrt(std::pow(10.0, 0.3) - 1), 1e-14, "bandwidth");
    // The largest gain is at the start of the sweep: not refined, but a reading.
    expectClose(lag.peakOmega, 0.01, 1e-15, "peak frequency");

    const BodeReadings fast = readingsOf("H(s) = 1000/(s+1000); PROBE H(s);");
    // Its 3 dB point is near 1000 rad/s, ten times past the sweep's end.
    EXPECT_FALSE(fast.bandwidth) << "3 dB down lies beyond the sweep";
}

// An empty reading says why it is empty.
TEST_F(BodeReadingsTest, EmptyReadingsSayWhy)
{
    struct Case {
        const char* program;
        // A pointer to a member lets one loop check whichever reading each case names.
        Reading BodeReadings::*reading;
        const char* why;
    };
    // For example, 1/(s*s + 1e-6) has gain 1e6 at s = 0 but about 1e4 at the first point 0.01,
    // already 40 dB down.
    const Case cases[] = {
        {"H(s) = 1/(s+1); PROBE H(s);", &BodeReadings::phaseMargin, "the gain does not cross 0 dB in the swept range"},
        {"H(s) = 1/(s+1); PROBE H(s);", &BodeReadings::gainMargin,
         "the phase does not cross -180 degrees in the swept range"},
        {"H(s) = 1000/(s+1000); PROBE H(s);", &BodeReadings::bandwidth,
         "the gain does not fall 3 dB below its value at s = 0 in the swept range"},
        {"H(s) = 1/s; PROBE H(s);", &BodeReadings::bandwidth, "the gain has no finite limit as s goes to 0"},
        {"H(s) = s; PROBE H(s);", &BodeReadings::bandwidth, "the gain at s = 0 is 0"},
        {"H(s) = 1/(s*s + 1e-6); PROBE H(s);", &BodeReadings::bandwidth,
         "the gain is already 3 dB below its value at s = 0 where the sweep starts"},
        {"H(s) = log(0*s) - log(0*s); PROBE H;", &BodeReadings::peakGain,
         "the probed function is not finite at any frequency of the sweep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const BodeReadings r = readingsOf(c.program);
        // Each case needs the reading empty and its reason text non-null before the strings are
        // compared.
        ASSERT_FALSE(r.*c.reading);
        ASSERT_NE((r.*c.reading).whyEmpty(), nullptr);
        EXPECT_STREQ((r.*c.reading).whyEmpty(), c.why);
    }
    const BodeReadings lag = readingsOf("H(s) = 1/(s+1); PROBE H(s);");
    EXPECT_EQ(lag.peakGain.whyEmpty(), nullptr) << "a reading with a value";
}

TEST_F(BodeReadingsTest, ProgramReadingAnEarlierEvaluationsValueIsNotAFunctionOfSAlone)
{
    // H reads G before the statement that sets G, so it takes G from the evaluation before.
    ASSERT_EQ(compile("H(s) = G(s)/s; G(s) = 1/(s+1); PROBE H(s);"), 0);
    EXPECT_FALSE(ProbedFunction(findProbe()).dependsOnSAlone());
    ASSERT_EQ(compile("PROBE X;"), 0);
    // X is never assigned, so the probe does not depend on s alone either.
    EXPECT_FALSE(ProbedFunction(findProbe()).dependsOnSAlone()) << "the probed cell is never written";
}

TEST_F(BodeReadingsTest, EvaluationsLeaveCellsAndDivisionCountAsTheyWere)
{
    // A stays 3, so A/s at omega = 4 is 3 / (4j) = -0.75j, checked below.
    ASSERT_EQ(compile("A = 3; H(s) = A/s; PROBE H(s);"), 0);
    const int probe = findProbe();
    evaluateAtOmega(2.0, probe);
    workAreas.divZeroCount = 5;
    const q_complex before = workAreas.identValues[probe];
    {
        // The inner scope ends h before the checks on the cells and the count that follow it.
        ProbedFunction h(probe);
        // At s = 0, A/s divides by zero: the result is a very large value rather than an error,
        // and the division is flagged.
        EXPECT_GT(modulus(h.at(q_complex(0, 0))), 1e100) << "the guarded quotient";
        EXPECT_TRUE(h.lastDividedByZero());
        EXPECT_EQ(h.atOmega(4.0).im, -0.75);
        EXPECT_FALSE(h.lastDividedByZero());
    }
    EXPECT_EQ(workAreas.identValues[probe].im, before.im);
    EXPECT_EQ(workAreas.divZeroCount, 5);
}

TEST_F(BodeReadingsTest, BandwidthOfAHoldThatCannotBeEvaluatedAtZeroTakesTheLimit)
{
    // (1 - e^(-sT))/s is T at s = 0; its gain first falls 3 dB down near 2.78 / T.
    const BodeReadings r = readingsOf("H(s) = (1-exp(-s*1.2))/s; PROBE H(s);");
    ASSERT_TRUE(r.bandwidth);
    const double w = *r.bandwidth;
    // The gain at 0 is an extrapolated limit, good to about ten digits.
    EXPECT_NEAR(2 * std::abs(std::sin(w * 0.6)) / w / 1.2, std::pow(10.0, -3.0 / 20), 1e-9);
}
