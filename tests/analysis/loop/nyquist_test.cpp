// The Nyquist curve, its encirclements of -1 and its summary against closed forms.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/loop/curve_csv.h"
#include "analysis/engine/evaluation_engine.h"
#include "analysis/bode/frequency_sweep.h"
#include "analysis/loop/nyquist_summary.h"
#include "analysis/run/settings_readers.h"
#include "common/numeric/angles.h"
#include "lang/evaluator.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

// Checks the Nyquist curve sampled from compiled loop programs, the clockwise encirclements of -1
// and the unstable closed-loop pole counts the summary derives from it, and the CSV text written
// from the curve. NyquistTest compiles a program, finds its probe, sweeps 80 points and samples
// the curve. summaryOf then hands that curve and a ProbedFunction on the same probe to
// summarizeNyquist, so probe_ must be set by curveOf first. The free helpers build program text:
// number prints a constant with 17 significant digits so it reads back as the same double, and
// criticalDelayLoopGain gives the gain at which a delay loop just reaches -1.
std::string number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

class NyquistTest : public WorkAreasTest {
protected:
    void TearDown() override
    {
        // Puts back the default engine settings, so a test that changes them leaves the next test
        // on the defaults.
        setEngineSettings(workAreas, EngineSettings{});
        WorkAreasTest::TearDown();
    }

    // The curve from a geometric sweep of 80 points, 0.01 to end rad/s.
    NyquistCurve curveOf(const std::string& program, double end = 100)
    {
        // A compile failure is reported but the sweep still runs, so the later expectations fail
        // with the program text attached.
        EXPECT_EQ(compile(program), 0) << program;
        probe_ = findProbe(workAreas);
        // frequencySweep fills workAreas.sweepPoints and returns how many points it wrote, and
        // that count bounds the samples read on the next line.
        const int n = frequencySweep(workAreas, probe_, 0.01, end, 80, 0);
        const std::optional<NyquistCurve> curve = sampleNyquistCurve(workAreas, probe_, workAreas.sweepPoints, n, false, nullptr);
        EXPECT_TRUE(curve.has_value());
        // On failure the test is already marked failed; an empty curve lets the caller go on
        // without dereferencing an empty optional.
        return curve.value_or(NyquistCurve{});
    }

    NyquistSummary summaryOf(const std::string& program, std::optional<int> unstablePoles = std::nullopt,
                             double end = 100)
    {
        const NyquistCurve curve = curveOf(program, end);
        // probe_ still holds the probe curveOf found, so the summary evaluates the same function
        // the curve was sampled from.
        ProbedFunction h(workAreas, probe_);
        return summarizeNyquist(curve, h, unstablePoles);
    }

    // kNoProbe until curveOf runs.
    int probe_ = kNoProbe;
};

// The frequency where the phase of e^(-s)/(s+1) first reaches -180 degrees, and the gain that puts -1 there.
double criticalDelayLoopGain()
{
    double w = 2;
    for (int i = 0; i < 60; ++i)
        w -= (w + std::atan(w) - kPi) / (1 + 1 / (1 + w * w));
    // The magnitude of e^(-jw)/(jw+1) is 1/sqrt(1 + w^2), so this gain puts the curve exactly on
    // -1; for w near 2.029 it is about 2.262, as the next test checks.
    return std::sqrt(1 + w * w);
}

}  // namespace

TEST_F(NyquistTest, FirstOrderLagLiesOnTheCircleThroughZeroAndOne)
{
    const NyquistCurve curve = curveOf("H(s) = 1/(s+1); PROBE H(s);");
    // The sweep starts at 0.01, so the samples before firstInRange are the part of the contour
    // added from omega = 0 up to the range.
    ASSERT_GT(curve.firstInRange, 0u) << "the contour reaches down to omega = 0 below the range";
    EXPECT_EQ(curve.samples.front().omega, 0);
    EXPECT_EQ(curve.samples[curve.firstInRange].omega, workAreas.sweepPoints[0].omega);
    EXPECT_EQ(curve.samples.back().omega, workAreas.sweepPoints[79].omega);
    // 1/(s+1) has no pole on the imaginary axis, so the contour needs no shift off it.
    EXPECT_EQ(curve.shift, 0);
    for (const FrequencySample& s : curve.samples)
        EXPECT_NEAR(modulus(s.value - q_complex(0.5, 0)), 0.5, 1e-14) << s.omega;
}

TEST_F(NyquistTest, EncirclementsAgainstClosedForms)
{
    const double kDelay = criticalDelayLoopGain();
    // Guards the closed-form helper before its value places two gains 1% either side of the
    // critical one.
    ASSERT_NEAR(kDelay, 2.262, 1e-3);
    struct Case {
        std::string program;
        std::optional<int> unstablePoles;
        double encirclements;
        double unstableClosedLoopPoles;
        bool shifted;
    };
    const std::string delayLoop = "L(s) = K*exp(-s)/(s+1); PROBE L(s);";
    const std::string thirdOrder = "L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);";
    const std::string unstableLag = "L(s) = K/(s-1); PROBE L(s);";
    // Each row follows unstable closed-loop poles = clockwise encirclements + open-loop
    // right-half-plane poles. K/(s-1) has one unstable open-loop pole: K = 2 circles -1 once
    // counterclockwise (-1 + 1 = 0, closed-loop pole at -1), and K = 0.5 does not (0 + 1 = 1, pole
    // at +0.5). K/(s(s+1)(s+2)) has critical gain 6, so 5.9 and 6.1 fall either side of it. The
    // NAN row has no unstable-pole count, so only emptiness is checked for it.
    const Case cases[] = {
        {"K = " + number(0.99 * kDelay) + "; " + delayLoop, 0, 0, 0, false},
        {"K = " + number(1.01 * kDelay) + "; " + delayLoop, 0, 2, 2, false},
        {"K = 5.9; " + thirdOrder, 0, 0, 0, true},
        {"K = 6.1; " + thirdOrder, 0, 2, 2, true},
        {"K = 2; " + unstableLag, 1, -1, 0, false},
        {"K = 0.5; " + unstableLag, 1, 0, 1, false},
        {"L(s) = 1/(s*(s+1)); PROBE L(s);", std::nullopt, 0, NAN, true},
        {"L(s) = exp(-s*5)/(s*(s+1)); PROBE L(s);", 0, 2, 2, true},
        // Poles at +-j between the sweep's points: s^3 + s^2 + s + 2 has two roots on the right.
        {"L(s) = 1/((s*s+1)*(s+1)); PROBE L(s);", 0, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const NyquistSummary summary = summaryOf(c.program, c.unstablePoles);
        // Reports why the count is empty before the dereference below.
        ASSERT_TRUE(summary.encirclements.clockwise) << summary.encirclements.clockwise.whyEmpty();
        EXPECT_EQ(*summary.encirclements.clockwise, c.encirclements);
        // Only loops with a pole on the imaginary axis, an integrator or a pair at +-j, expect
        // shift > 0.
        EXPECT_EQ(summary.shift > 0, c.shifted);
        // Without a count of open-loop unstable poles the summary gives no closed-loop count, even
        // when the encirclements are known.
        if (c.unstablePoles) {
            ASSERT_TRUE(summary.unstableClosedLoopPoles);
            EXPECT_EQ(*summary.unstableClosedLoopPoles, c.unstableClosedLoopPoles);
        } else {
            EXPECT_FALSE(summary.unstableClosedLoopPoles);
        }
    }
}

TEST_F(NyquistTest, UnreliableCountsAreEmptyAndSayWhy)
{
    struct Case {
        const char* program;
        double end;
        const char* why;
    };
    // The three ways a count is withheld: the curve touching -1; a range that ends while 3/(s+1)
    // still has modulus about 2.1 at omega = 1; and a 1000 s delay whose phase turns too fast for
    // the sample cap.
    const Case cases[] = {
        // The closed loop s^2 + 1 has its poles on the axis: the curve passes through -1 at omega = 1.
        {"L(s) = 1/(s*s); PROBE L(s);", 100, "the curve passes within 0.001 of -1"},
        {"L(s) = 3/(s+1); PROBE L(s);", 1,
         "the count is not a whole number: the curve has not come back near its limit by the end of the range "
         "(widen the range)"},
        {"L(s) = 2*exp(-s*1000)/(s+1); PROBE L(s);", 100, "the curve turns too fast to follow with 100000 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // Every row passes 0 unstable poles, so a missing closed-loop count can only come from the
        // encirclement count.
        const NyquistSummary summary = summaryOf(c.program, 0, c.end);
        EXPECT_FALSE(summary.encirclements.clockwise);
        EXPECT_FALSE(summary.unstableClosedLoopPoles);
        // The reason is carried on the closed-loop count too, so it is checked there.
        ASSERT_NE(summary.unstableClosedLoopPoles.whyEmpty(), nullptr);
        EXPECT_STREQ(summary.unstableClosedLoopPoles.whyEmpty(), c.why);
        EXPECT_TRUE(summary.encirclements.leastDistance) << "the distance is there all the same";
    }
}

// Between its samples the curve comes no nearer -1 than the summary says, and it says where.
TEST_F(NyquistTest, LeastDistanceFromMinusOneIsTheCurvesMinimum)
{
    // 2.3 is just above the critical gain of about 2.262, so the curve passes close to -1 near
    // omega of about 2.03, inside the window scanned below.
    const NyquistSummary summary = summaryOf("L(s) = 2.3*exp(-s)/(s+1); PROBE L(s);");
    ASSERT_TRUE(summary.encirclements.leastDistance);
    const double least = *summary.encirclements.leastDistance;
    ProbedFunction h(workAreas, probe_);
    auto distance = [&h](double w) { return modulus(q_complex(1, 0) + h.atOmega(w)); };
    // The reported omega must reproduce the reported distance, not just lie near it.
    EXPECT_NEAR(distance(*summary.encirclements.leastDistanceOmega), least, 1e-15);
    double scanned = INFINITY;
    // About 300000 evaluations at steps of 1e-6 across the window that holds the nearest approach.
    for (double w = 1.9; w < 2.2; w += 1e-6)
        scanned = std::min(scanned, distance(w));
    // The summary's minimum must be no larger than any scanned value, and the two must agree to
    // within 1e-10.
    EXPECT_LE(least, scanned);
    EXPECT_NEAR(least, scanned, 1e-10);
}

// A delay turns the phase by T radians per rad/s: the refinement follows
// every turn (the unwrapped phase ends where the closed form does), keeps
// neighbours within the bounds and stays under the cap.
TEST_F(NyquistTest, DelayLoopSpiralIsSampledSmoothly)
{
    for (double delay : {5.0, 50.0}) {
        SCOPED_TRACE(delay);
        const NyquistCurve curve = curveOf("L(s) = exp(-s*" + number(delay) + ")/(s+1); PROBE L(s);");
        ASSERT_TRUE(curve.complete);
        // Refinement may add samples but must stay below kNyquistSampleCap.
        ASSERT_LT(curve.samples.size(), size_t(kNyquistSampleCap));
        const double end = curve.samples.back().omega;
        // The phase is unwrapped, so after many turns it still equals the closed form -T*omega -
        // atan(omega) rather than a value folded into one turn.
        EXPECT_NEAR(curve.samples.back().phase, -delay * end - std::atan(end), 1e-6);
        // A pixel: a thousandth of the larger side of the box around the curve.
        double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (size_t i = curve.firstInRange; i < curve.samples.size(); ++i) {
            const q_complex& value = curve.samples[i].value;
            left = std::min(left, value.re);
            right = std::max(right, value.re);
            bottom = std::min(bottom, value.im);
            top = std::max(top, value.im);
        }
        // For example, a curve spanning 2 units across and 1.5 up gets a pixel of 0.002.
        const double pixel = 1e-3 * std::max(right - left, top - bottom);
        for (size_t i = curve.firstInRange + 1; i < curve.samples.size(); ++i) {
            const FrequencySample& a = curve.samples[i - 1];
            const FrequencySample& b = curve.samples[i];
            // Neighbours pass if their phases differ by at most 5 degrees (the extra 0.001 absorbs
            // rounding) and their gains by at most a 5% ratio either way, or else if they lie
            // within one pixel of each other.
            const bool smooth = std::abs(b.phase - a.phase) <= 5.001 * kPi / 180 &&
                                std::abs(std::log(modulus(b.value) / modulus(a.value))) <= std::log(1.05);
            ASSERT_TRUE(smooth || modulus(b.value - a.value) <= pixel) << a.omega << " to " << b.omega;
        }
    }
}

TEST_F(NyquistTest, TheCurveIsTheSameAtAnyThreadCount)
{
    const std::string program = "L(s) = exp(-s*50)/(s*(s+1)); PROBE L(s);";
    // Only the first engine setting differs between the two runs, and the curve's two CSV texts
    // must match byte for byte.
    setEngineSettings(workAreas, EngineSettings{1, PATH_FASTEST, 1});
    const std::string one = nyquistCsvText(curveOf(program)) + nicholsCsvText(curveOf(program));
    setEngineSettings(workAreas, EngineSettings{2, PATH_FASTEST, 1});
    const std::string two = nyquistCsvText(curveOf(program)) + nicholsCsvText(curveOf(program));
    EXPECT_EQ(one, two);
}

TEST_F(NyquistTest, CsvHeadingsNameTheContour)
{
    const NyquistCurve lag = curveOf("L(s) = 1/(s+1); PROBE L(s);");
    const std::string nyquist = nyquistCsvText(lag);
    EXPECT_EQ(nyquist.substr(0, nyquist.find('\n') + 1), "omega[rad/sec], re, im \r\n");
    // At omega = 0.01, 1/(1 + 0.01j) = (1 - 0.01j)/1.0001, which prints as 9.999000E-001 and
    // -9.999000E-003.
    EXPECT_NE(nyquist.find("\r\n1.000000E-002, 9.999000E-001, -9.999000E-003 \r\n"), std::string::npos);
    const std::string nichols = nicholsCsvText(lag);
    EXPECT_EQ(nichols.substr(0, nichols.find('\n') + 1), "omega[rad/sec], phase[deg], gain[dB] \r\n");
    // At omega = 100 the phase is -atan(100) = -89.427 degrees and the gain is 20
    // log10(1/sqrt(10001)) = -40.0004 dB.
    EXPECT_NE(nichols.find("\r\n1.000000E+002, -8.942706E+001, -4.000043E+001 \r\n"), std::string::npos);

    const std::string integrator = nyquistCsvText(curveOf("L(s) = 1/(s*(s+1)); PROBE L(s);"));
    // The pole at 0 shifts the contour off the axis, and the heading states the shift as the real
    // part of s.
    EXPECT_EQ(integrator.substr(0, integrator.find('\n') + 1),
              "omega[rad/sec] at s = 1.000000E-006 + j omega, re, im \r\n");
}
