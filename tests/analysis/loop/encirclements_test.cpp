/*
 * Builds Nyquist curves of K / (s + a)^n straight from their closed form and hands them to
 * countEncirclements. It then checks the clockwise count about -1, or the reason the count is
 * empty, and the least distance from -1. Each loop is also compiled into a program so that a
 * ProbedFunction exists to pass alongside the hand-made curve. spoil breaks one property of a
 * curve at a time: it drops the ω = 0 sample or clears finite, complete or continuous. This shows
 * which reason each broken property yields.
 */
#include "analysis/loop/encirclements.h"

#include <complex>
#include <cstring>
#include <string>

#include "analysis/run/settings_readers.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

using Complex = std::complex<double>;

// The loop K / (s + a)^n, as a program and in closed form.
struct Loop {
    double k, a;
    int n;

    // L(jω) = k / (a + jω)^n.
    Complex at(double omega) const { return k / std::pow(Complex(a, omega), n); }
    // d ln L / d omega
    Complex slopeAt(double omega) const { return -double(n) * Complex(0, 1) / Complex(a, omega); }
    std::string program() const
    {
        // to_string writes six decimals, so a = 1 gives "(s+1.000000)". A negative a is written as
        // "(s-|a|)", keeping the pole at s = -a.
        const std::string denominator = (a < 0 ? "(s-" : "(s+") + std::to_string(std::abs(a)) + ")";
        std::string product = denominator;
        for (int i = 1; i < n; ++i)
            product += "*" + denominator;
        return "L(s) = " + std::to_string(k) + "/(" + product + ");\r\nPROBE L(s);\r\n";
    }
};

// The curve as the sampler leaves it: omega = 0, then a geometric sweep to end.
NyquistCurve curveOf(const Loop& loop, double end)
{
    NyquistCurve curve;
    constexpr int kPoints = 400;
    for (int i = -1; i < kPoints; ++i) {
        // i = -1 gives ω = 0. The other 400 points run geometrically from 0.01 (i = 0) to end (i =
        // 399).
        const double omega = i < 0 ? 0 : 0.01 * std::pow(end / 0.01, double(i) / (kPoints - 1));
        const Complex value = loop.at(omega), slope = loop.slopeAt(omega);
        curve.samples.push_back(
            FrequencySample{omega, q_complex(value.real(), value.imag()), q_complex(slope.real(), slope.imag()), 0});
    }
    return curve;
}

enum class Spoilt { Nothing, NotFromZero, NotFinite, Capped, Jumps };

void spoil(NyquistCurve& curve, Spoilt how)
{
    switch (how) {
    case Spoilt::Nothing: break;
    case Spoilt::NotFromZero: curve.samples.erase(curve.samples.begin()); break;
    case Spoilt::NotFinite: curve.finite = false; break;
    case Spoilt::Capped: curve.complete = false; break;
    case Spoilt::Jumps: curve.continuous = false; break;
    }
}

struct CountCase {
    const char* name;
    Loop loop;
    double end;
    Spoilt spoilt;
    double clockwise;         // when counted
    const char* whyNotCounted;  // a part of the reason, or null when counted
};

using Encircling = WorkAreasTest;

// Clockwise turns about -1 over the mirrored contour, or why there is no
// count; the least distance from -1 is the least over the whole curve.
TEST_F(Encircling, CountsTheTurnsAboutMinusOneOrSaysWhyNot)
{
    // (1 + jω)^3 is real and negative at ω = √3 with modulus 8, so gain 8 passes through -1. For
    // 2/(s - 1) the value at ω = 0 is -2 and the turn is counter-clockwise. With end = 1 the sweep
    // stops before the curve comes back.
    const CountCase cases[] = {
        {"stable loop, no turn", {0.5, 1, 3}, 100, Spoilt::Nothing, 0, nullptr},
        {"gain past the critical 8: two clockwise turns", {10, 1, 3}, 100, Spoilt::Nothing, 2, nullptr},
        {"unstable open loop: one counter-clockwise turn", {2, -1, 1}, 100, Spoilt::Nothing, -1, nullptr},
        {"through -1 at the critical gain", {8, 1, 3}, 100, Spoilt::Nothing, 0, "within 0.001 of -1"},
        {"range ends before the curve comes back", {10, 1, 3}, 1, Spoilt::Nothing, 0, "not a whole number"},
        {"no sample at omega = 0", {10, 1, 3}, 100, Spoilt::NotFromZero, 0, "at omega = 0"},
        {"values left out", {10, 1, 3}, 100, Spoilt::NotFinite, 0, "at some frequencies"},
        {"sampling capped", {10, 1, 3}, 100, Spoilt::Capped, 0, "too fast to follow"},
        {"jumps between neighbours", {10, 1, 3}, 100, Spoilt::Jumps, 0, "jumps between neighbouring"},
    };
    for (const CountCase& c : cases) {
        ASSERT_EQ(compile(c.loop.program()), 0) << c.name;
        ProbedFunction h(workAreas, findProbe(workAreas));
        NyquistCurve curve = curveOf(c.loop, c.end);
        spoil(curve, c.spoilt);
        const Encirclements found = countEncirclements(curve, h);
        if (c.whyNotCounted) {
            ASSERT_FALSE(found.clockwise.has_value()) << c.name;
            EXPECT_NE(std::strstr(found.clockwise.whyEmpty(), c.whyNotCounted), nullptr) << c.name;
        } else {
            ASSERT_TRUE(found.clockwise.has_value()) << c.name;
            EXPECT_EQ(*found.clockwise, c.clockwise) << c.name;
        }
        ASSERT_TRUE(found.leastDistance.has_value()) << c.name;
        double least = INFINITY;
        for (const FrequencySample& s : curve.samples)
            least = std::min(least, std::abs(1.0 + Complex(s.value.re, s.value.im)));
        // The reported distance may be refined between samples, so it may be below the sampled
        // least but never above it.
        EXPECT_LE(*found.leastDistance, least) << c.name;
        // The reported ω must reproduce the reported distance from the closed form within 1e-12.
        EXPECT_NEAR(std::abs(1.0 + c.loop.at(*found.leastDistanceOmega)), *found.leastDistance, 1e-12) << c.name;
    }
}

TEST_F(Encircling, NoCurveGivesNoReading)
{
    ASSERT_EQ(compile(Loop{1, 1, 1}.program()), 0);
    ProbedFunction h(workAreas, findProbe(workAreas));
    // An empty curve leaves all three readings empty, each with the same reason.
    const Encirclements found = countEncirclements(NyquistCurve{}, h);
    for (const Reading* r : {&found.clockwise, &found.leastDistance, &found.leastDistanceOmega}) {
        ASSERT_FALSE(r->has_value());
        EXPECT_NE(std::strstr(r->whyEmpty(), "not finite at any frequency"), nullptr);
    }
}

}  // namespace
