// Margins, bandwidth and peak against closed forms, delays included.
#include <cmath>
#include <string>

#include "analysis/bode/bode_readings.h"
#include "analysis/bode/frequency_sweep.h"
#include "analysis/run/settings_readers.h"
#include "common/numeric/angles.h"
#include "lang/evaluator.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

class BodeReadingsTest : public WorkAreasTest {
protected:
    // The readings of a sweep from 0.01 to 100 rad/s, geometric unless asked.
    BodeReadings readingsOf(const std::string& program, int count = 120, double start = 0.01, double end = 100,
                            int16_t arithmetic = 0)
    {
        EXPECT_EQ(compile(program), 0);
        const int probe = findProbe(workAreas);
        const int n = frequencySweep(workAreas, probe, start, end, count, arithmetic);
        ProbedFunction h(workAreas, probe);
        EXPECT_TRUE(h.dependsOnSAlone());
        return bodeReadings(workAreas.sweepPoints, n, h);
    }
};

std::string number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void expectClose(const Reading& reading, double expected, double relative, const char* name)
{
    ASSERT_TRUE(reading.has_value()) << name;
    EXPECT_NEAR(*reading, expected, relative * std::max(1.0, std::abs(expected))) << name;
}

}  // namespace

TEST_F(BodeReadingsTest, ThirdOrderLoopCrossesMinus180AtRootTwoWithGainMarginSixOverK)
{
    for (double k : {0.5, 2.0, 6.0, 12.0}) {
        SCOPED_TRACE(k);
        const BodeReadings r = readingsOf("K = " + number(k) + "; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);");
        expectClose(r.phaseCrossover, std::sqrt(2.0), 1e-14, "phase crossover");
        expectClose(r.gainMargin, 20 * std::log10(6 / k), 1e-12, "gain margin");
        // At the gain crossover |L| = 1, and the phase margin follows from the phase there.
        ASSERT_TRUE(r.gainCrossover);
        const double w = *r.gainCrossover;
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
        const BodeReadings r = readingsOf("T = " + number(t) + "; L(s) = exp(-s*T)/s; PROBE L(s);");
        expectClose(r.gainCrossover, 1.0, 1e-14, "gain crossover");
        expectClose(r.phaseMargin, 90 - t * 180 / kPi, 1e-12, "phase margin");
        // The phase first reaches -180 degrees at pi / (2T); later crossings have larger margins.
        expectClose(r.phaseCrossover, kPi / (2 * t), 1e-14, "phase crossover");
        expectClose(r.gainMargin, 20 * std::log10(kPi / (2 * t)), 1e-12, "gain margin");
    }
}

TEST_F(BodeReadingsTest, SecondOrderBandwidthAndResonancePeak)
{
    const double zeta = 0.2;
    const BodeReadings r = readingsOf("Z = 0.2; H(s) = 1/(s*s + 2*Z*s + 1); PROBE H(s);");
    expectClose(r.peakOmega, std::sqrt(1 - 2 * zeta * zeta), 1e-7, "peak frequency");
    expectClose(r.peakGain, -20 * std::log10(2 * zeta * std::sqrt(1 - zeta * zeta)), 1e-12, "peak gain");
    // |H|^2 = 1 / ((1 - w^2)^2 + (2 zeta w)^2) at 3 dB down: a quadratic in w^2.
    const double drop = std::pow(10.0, 0.3);
    const double b = 2 * (2 * zeta * zeta - 1);
    const double w2 = (-b + std::sqrt(b * b - 4 * (1 - drop))) / 2;
    expectClose(r.bandwidth, std::sqrt(w2), 1e-14, "bandwidth");
}

TEST_F(BodeReadingsTest, ReadingsWithoutACrossingInTheRangeAreEmpty)
{
    const BodeReadings lag = readingsOf("H(s) = 1/(s+1); PROBE H(s);");
    EXPECT_FALSE(lag.gainCrossover);
    EXPECT_FALSE(lag.phaseMargin);
    EXPECT_FALSE(lag.phaseCrossover);
    EXPECT_FALSE(lag.gainMargin);
    expectClose(lag.bandwidth, std::sqrt(std::pow(10.0, 0.3) - 1), 1e-14, "bandwidth");
    EXPECT_FALSE(lag.peakGain) << "a gain that only falls has no peak";
    EXPECT_FALSE(lag.peakOmega);

    const BodeReadings fast = readingsOf("H(s) = 1000/(s+1000); PROBE H(s);");
    EXPECT_FALSE(fast.bandwidth) << "3 dB down lies beyond the sweep";
}

// An empty reading says why it is empty.
TEST_F(BodeReadingsTest, EmptyReadingsSayWhy)
{
    struct Case {
        const char* program;
        Reading BodeReadings::*reading;
        const char* why;
    };
    const char* lag = "H(s) = 1/(s+1); PROBE H(s);";
    const char* noCrossing = "the gain does not cross 0 dB in the swept range";
    const char* noMaximum = "the gain has no local maximum inside the swept range";
    const Case cases[] = {
        {lag, &BodeReadings::phaseMargin, noCrossing},
        {lag, &BodeReadings::delayMargin, noCrossing},
        {lag, &BodeReadings::gainMargin, "the phase does not cross -180 degrees in the swept range"},
        {lag, &BodeReadings::peakGain, noMaximum},
        {"H(s) = s+1; PROBE H(s);", &BodeReadings::peakOmega, noMaximum},
        {"H(s) = 1000/(s+1000); PROBE H(s);", &BodeReadings::bandwidth,
         "the gain does not fall 3 dB below its value at s = 0 in the swept range"},
        {"H(s) = 1/s; PROBE H(s);", &BodeReadings::bandwidth, "the gain has no finite limit as s goes to 0"},
        {"H(s) = s; PROBE H(s);", &BodeReadings::bandwidth, "the gain at s = 0 is 0"},
        {"H(s) = 1/(s*s + 1e-6); PROBE H(s);", &BodeReadings::bandwidth,
         "the gain is already 3 dB below its value at s = 0 where the sweep starts"},
        {"H(s) = log(0*s) - log(0*s); PROBE H;", &BodeReadings::peakGain,
         "the probed function is not finite at any frequency of the sweep"},
        {"H(s) = 2*exp(-1000*s)/(s+1); PROBE H(s);", &BodeReadings::gainMargin,
         "H changes too fast in the swept range for the readings' search to follow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const BodeReadings r = readingsOf(c.program);
        ASSERT_FALSE(r.*c.reading);
        ASSERT_NE((r.*c.reading).whyEmpty(), nullptr);
        EXPECT_STREQ((r.*c.reading).whyEmpty(), c.why);
    }
    const BodeReadings lagReadings = readingsOf(lag);
    EXPECT_EQ(lagReadings.bandwidth.whyEmpty(), nullptr) << "a reading with a value";
    EXPECT_STREQ(lagReadings.phaseMargin.whyEmptyInJapanese(), "掃引範囲でゲインが 0 dB を横切らない");
}

TEST_F(BodeReadingsTest, ProgramReadingAnEarlierEvaluationsValueIsNotAFunctionOfSAlone)
{
    ASSERT_EQ(compile("H(s) = G(s)/s; G(s) = 1/(s+1); PROBE H(s);"), 0);
    EXPECT_FALSE(ProbedFunction(workAreas, findProbe(workAreas)).dependsOnSAlone());
    ASSERT_EQ(compile("PROBE X;"), 0);
    EXPECT_FALSE(ProbedFunction(workAreas, findProbe(workAreas)).dependsOnSAlone()) << "the probed cell is never written";
}

TEST_F(BodeReadingsTest, EvaluationsLeaveCellsAndDivisionCountAsTheyWere)
{
    ASSERT_EQ(compile("A = 3; H(s) = A/s; PROBE H(s);"), 0);
    const int probe = findProbe(workAreas);
    evaluateAtOmega(workAreas, 2.0, probe);
    workAreas.divZeroCount = 5;
    const q_complex before = workAreas.identValues[probe];
    {
        ProbedFunction h(workAreas, probe);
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

// 2 e^(-sT) / (s + 1) over the default 0.1 .. 20 rad/s: the gain crosses 0 dB
// at sqrt 3 whatever T, and the phase crosses -180 degrees more often as T
// grows (over 3000 times at T = 1000); the gain margin nearest zero lies at
// one of the two crossings beside sqrt 3. References: atan(w) + T w = (2m + 1) pi
// solved to 30 digits with mpmath.
TEST_F(BodeReadingsTest, LongDelaysKeepTheirMarginsOnCoarseAndArithmeticSweeps)
{
    struct Case {
        double delay;
        double phaseCrossover;
        double gainMargin;
    };
    const Case cases[] = {
        {1, 2.0287578381104342236, 1.0685852105238619893},
        {5, 1.6782691099052427393, -0.20384801295409371514},
        {20, 1.676231062723268997, -0.21163447980374646559},
        {50, 1.6758043149512011911, -0.21326546181299450875},
        {100, 1.7174407415039422089, -0.055065801634915751702},
        {200, 1.7383400947355156366, 0.023633168247589631981},
        {1000, 1.7299708750286058756, -0.0078251839123943671661},
    };
    for (const Case& c : cases) {
        for (int16_t arithmetic : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.delay) + (arithmetic ? " arithmetic" : " geometric"));
            const BodeReadings r = readingsOf("T = " + number(c.delay) + "; L(s) = 2*exp(-T*s)/(s+1); PROBE L(s);",
                                              arithmetic ? 20 : 80, 0.1, 20, arithmetic);
            expectClose(r.phaseCrossover, c.phaseCrossover, 1e-12, "phase crossover");
            expectClose(r.gainMargin, c.gainMargin, 1e-9, "gain margin");
            expectClose(r.gainCrossover, std::sqrt(3.0), 1e-14, "gain crossover");
            const double phaseMargin = std::remainder(kPi - kPi / 3 - c.delay * std::sqrt(3.0), 2 * kPi);
            expectClose(r.phaseMargin, phaseMargin * 180 / kPi, 1e-9, "phase margin");
            expectClose(r.delayMargin, phaseMargin / std::sqrt(3.0), 1e-12, "delay margin");
        }
    }
}

// 0.03 / (s^2 + 0.02 s + 1) rises above 0 dB only between 0.98865 and
// 1.01102 rad/s, inside one interval of a coarse sweep. |H| = 1 is a
// quadratic in w^2; the margin nearest zero is kept, so the sign of H picks
// which of the two crossings is read.
TEST_F(BodeReadingsTest, NarrowResonanceCrossesZeroDecibelsTwiceInsideOneSweepInterval)
{
    const double b = 0.0004 - 2;
    const double c = 1 - 0.0009;
    const double lower = std::sqrt((-b - std::sqrt(b * b - 4 * c)) / 2);
    const double upper = std::sqrt((-b + std::sqrt(b * b - 4 * c)) / 2);
    auto phaseMarginAt = [](double w, double sign) {
        return std::remainder(kPi + std::atan2(-0.02 * w, 1 - w * w) + (sign < 0 ? kPi : 0), 2 * kPi) * 180 / kPi;
    };
    struct Case {
        double sign;
        double crossover;
    };
    for (const Case& k : {Case{1, upper}, Case{-1, lower}}) {
        for (int count : {20, 80, 2000}) {
            SCOPED_TRACE(std::to_string(k.sign) + " " + std::to_string(count));
            const BodeReadings r =
                readingsOf("H(s) = " + number(0.03 * k.sign) + "/(s*s+0.02*s+1); PROBE H(s);", count, 0.1, 20);
            expectClose(r.gainCrossover, k.crossover, 1e-12, "gain crossover");
            expectClose(r.phaseMargin, phaseMarginAt(k.crossover, k.sign), 1e-9, "phase margin");
            expectClose(r.peakGain, 20 * std::log10(0.03 / (0.02 * std::sqrt(1 - 0.0001))), 1e-9, "peak gain");
            expectClose(r.peakOmega, std::sqrt(1 - 2 * 0.0001), 1e-8, "peak frequency");
        }
    }
    EXPECT_NEAR(phaseMarginAt(lower, 1), 138.76848357475092, 1e-9);
    EXPECT_NEAR(phaseMarginAt(upper, 1), 42.377580087704227, 1e-9);
}

// A sharp resonance between samples of a 20-point sweep: the peak is the
// local maximum searched on H. Reference: d|D|^2/dw = 0 solved to 30 digits
// with mpmath, D the denominator.
TEST_F(BodeReadingsTest, PeakIsTheLocalMaximumOfTheGainWhateverTheSweep)
{
    const std::string program = "H(s) = 3/((s+1)*(s*s/25+0.004*s+1)); PROBE H(s);";
    for (int count : {20, 80, 2048}) {
        SCOPED_TRACE(count);
        const BodeReadings r = readingsOf(program, count);
        expectClose(r.peakGain, 29.373763016488862037, 1e-9, "peak gain");
        expectClose(r.peakOmega, 4.9990189566635881374, 1e-7, "peak frequency");
    }
}

// The least distance of L from -1 and the delay the loop stands. References:
// d|1 + L|^2/dw = 0 solved to 30 digits with mpmath; for e^(-sT)/s the gain
// crosses at 1 rad/s with a phase margin of pi/2 - T radians.
TEST_F(BodeReadingsTest, StabilityAndDelayMargins)
{
    struct Case {
        const char* program;
        double omega;
        double distance;
    };
    const Case cases[] = {
        {"L(s) = 2/(s*(s+1)); PROBE L(s);", 1.5537739740300373073, 0.56009686571588703224},
        {"L(s) = 4/(s*(s+1)*(s+2)); PROBE L(s);", 1.2021253965135141528, 0.17020817530521021059},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const BodeReadings r = readingsOf(c.program);
        expectClose(r.stabilityMargin, c.distance, 1e-12, "stability margin");
        expectClose(r.stabilityMarginOmega, c.omega, 1e-7, "its frequency");
    }
    for (double t : {0.1, 0.5, 1.0}) {
        SCOPED_TRACE(t);
        const BodeReadings r = readingsOf("T = " + number(t) + "; L(s) = exp(-s*T)/s; PROBE L(s);");
        expectClose(r.delayMargin, kPi / 2 - t, 1e-12, "delay margin");
    }
}

// The readings depend on the swept range alone, not on the sweep's points
// (whose last omega may differ in its last digit).
TEST_F(BodeReadingsTest, CoarseAndFineSweepsReadAlike)
{
    const char* programs[] = {
        "A = 2; L(s) = A*exp(-0.3*s)/(s*(s+1)*(0.1*s+1)); PROBE L(s);",
        "H(s) = 3/((s+1)*(s*s/25+0.004*s+1)); PROBE H(s);",
        "H(s) = 0.03/(s*s+0.02*s+1); PROBE H(s);",
    };
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        const BodeReadings reference = readingsOf(program, 2);
        for (int count : {20, 80, 2048}) {
            for (int16_t arithmetic : {0, 1}) {
                const BodeReadings r = readingsOf(program, count, 0.01, 100, arithmetic);
                // A maximum's frequency is as precise as the square root of the rounding allows.
                const std::pair<Reading BodeReadings::*, double> readings[] = {
                    {&BodeReadings::gainCrossover, 1e-12}, {&BodeReadings::phaseMargin, 1e-12},
                    {&BodeReadings::phaseCrossover, 1e-12}, {&BodeReadings::gainMargin, 1e-12},
                    {&BodeReadings::bandwidth, 1e-12}, {&BodeReadings::peakGain, 1e-12},
                    {&BodeReadings::peakOmega, 1e-7}, {&BodeReadings::delayMargin, 1e-12},
                    {&BodeReadings::stabilityMargin, 1e-12}, {&BodeReadings::stabilityMarginOmega, 1e-7}};
                for (const auto& [reading, relative] : readings) {
                    ASSERT_EQ((r.*reading).has_value(), (reference.*reading).has_value()) << count;
                    if ((r.*reading).has_value())
                        expectClose(r.*reading, *(reference.*reading), relative, "the same reading");
                }
            }
        }
    }
}

// Every crossing in increasing frequency, beside the one nearest zero. For
// e^(-sT)/s the gain crosses at 1 rad/s only, and the phase at
// (pi/2 + 2 m pi) / T with a gain margin of 20 log10 omega. 0.03 / (s^2 + 0.02 s + 1)
// crosses 0 dB twice; with -0.03 the phase margins are negative. A delay
// margin is the phase margin taken within [0, 360) degrees over its crossover.
TEST_F(BodeReadingsTest, EveryCrossingIsListedWithItsFrequency)
{
    const double t = 0.5;
    std::vector<MarginAt> phaseCrossings;
    for (double omega = kPi / 2 / t; omega <= 100; omega += 2 * kPi / t)
        phaseCrossings.push_back(MarginAt{20 * std::log10(omega), omega});
    const double degrees = 180 / kPi;
    const double b = 0.0004 - 2;
    const double c = 1 - 0.0009;
    const double lower = std::sqrt((-b - std::sqrt(b * b - 4 * c)) / 2);
    const double upper = std::sqrt((-b + std::sqrt(b * b - 4 * c)) / 2);
    auto resonanceMargin = [degrees](double w, double sign) {
        const double phase = std::atan2(-0.02 * w * sign, (1 - w * w) * sign);
        return MarginAt{std::remainder(kPi + phase, 2 * kPi) * degrees, w};
    };
    auto delayOf = [degrees](MarginAt m) {
        return MarginAt{(m.value < 0 ? m.value + 360 : m.value) / degrees / m.omega, m.omega};
    };
    struct Case {
        const char* program;
        std::vector<MarginAt> gainMargins;
        std::vector<MarginAt> phaseMargins;
    };
    const Case cases[] = {
        {"L(s) = exp(-0.5*s)/s; PROBE L(s);", phaseCrossings, {{90 - t * degrees, 1}}},
        {"H(s) = 0.03/(s*s+0.02*s+1); PROBE H(s);", {}, {resonanceMargin(lower, 1), resonanceMargin(upper, 1)}},
        {"H(s) = -0.03/(s*s+0.02*s+1); PROBE H(s);", {}, {resonanceMargin(lower, -1), resonanceMargin(upper, -1)}},
    };
    auto expectMargins = [](const std::vector<MarginAt>& found, const std::vector<MarginAt>& expected,
                            const char* name) {
        ASSERT_EQ(found.size(), expected.size()) << name;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].omega, expected[i].omega, 1e-12 * expected[i].omega) << name << " " << i;
            EXPECT_NEAR(found[i].value, expected[i].value, 1e-9 * std::max(1.0, std::abs(expected[i].value)))
                << name << " " << i;
        }
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.program);
        const BodeReadings r = readingsOf(k.program, 2000);
        expectMargins(r.gainMargins, k.gainMargins, "gain margins");
        expectMargins(r.phaseMargins, k.phaseMargins, "phase margins");
        std::vector<MarginAt> delays;
        for (const MarginAt& m : k.phaseMargins)
            delays.push_back(delayOf(m));
        expectMargins(r.delayMargins, delays, "delay margins");
    }
}

// |L| = 1 all along the axis: every frequency is a crossover, so none is read.
TEST_F(BodeReadingsTest, UnityGainOverAStretchHasNoCrossover)
{
    const char* why =
        "the gain is 0 dB over a stretch of the swept range (a loop gain of 1): no single frequency is the crossover";
    for (const char* program : {"L(s) = exp(-2*s); PROBE L(s);", "L(s) = (1-s)/(1+s); PROBE L(s);",
                                "L(s) = 1 + 0*s; PROBE L(s);"}) {
        SCOPED_TRACE(program);
        const BodeReadings r = readingsOf(program);
        for (const Reading& reading : {r.gainCrossover, r.phaseMargin, r.delayMargin}) {
            ASSERT_FALSE(reading);
            EXPECT_STREQ(reading.whyEmpty(), why);
        }
        EXPECT_TRUE(r.phaseMargins.empty());
        EXPECT_TRUE(r.delayMargins.empty());
    }
}
