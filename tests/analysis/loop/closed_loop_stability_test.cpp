// Closed-loop stability of loops whose closed-loop poles are known: rational
// loops against the roots of their characteristic polynomial, delay loops
// against Lambert W, a square-root loop against a table made with mpmath.
#include "analysis/loop/closed_loop_stability.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/run/settings_readers.h"
#include "common/numeric/angles.h"
#include "tests/analysis/analysis_fixture.h"

namespace {

// This relative tolerance is used both to match poles and to check the Newton-polished delay
// poles.
constexpr double kTolerance = 1e-10;

using Polynomial = std::vector<double>;  // highest power first

// Horner's rule over coefficients ordered highest first. For {1, 3, 2, 5} at s = 1: ((1 + 3) + 2)
// + 5 = 11.
SValue valueOf(const Polynomial& p, SValue s)
{
    SValue v = 0;
    for (double c : p)
        v = v * s + c;
    return v;
}

// Durand-Kerner iterations, then Newton on the polynomial to polish each root.
std::vector<SValue> rootsOf(const Polynomial& p)
{
    // The degree is size - 1. Every polynomial passed here has at least two coefficients.
    const size_t n = p.size() - 1;
    std::vector<SValue> roots(n);
    for (size_t k = 0; k < n; ++k)
        roots[k] = std::pow(SValue(0.4, 0.9), double(k));
    for (int round = 0; round < 500; ++round)
        for (size_t k = 0; k < n; ++k) {
            // Starting from the leading coefficient makes the correction p(r_k) / (p0 · Π(r_k -
            // r_j)). This is valid for polynomials that are not monic.
            SValue product = p[0];
            for (size_t j = 0; j < n; ++j)
                if (j != k)
                    product *= roots[k] - roots[j];
            // Updated in place, so later roots in the same round already use this new value.
            roots[k] -= valueOf(p, roots[k]) / product;
        }
    Polynomial derivative;
    // Coefficients of p' in the same order. {1, 3, 2, 5} gives {3, 6, 2}.
    for (size_t k = 0; k < n; ++k)
        derivative.push_back(p[k] * double(n - k));
    for (SValue& r : roots)
        for (int step = 0; step < 5; ++step)
            r -= valueOf(p, r) / valueOf(derivative, r);
    return roots;
}

// The branch k of Lambert W at z, by Newton from the asymptotic guess.
SValue lambertW(SValue z, int k)
{
    // The guess w ≈ L - ln L, with L = log z + 2πik, follows the asymptotic form of branch k.
    const SValue branch = std::log(z) + SValue(0, 2 * kPi * k);
    SValue w = branch - std::log(branch);
    for (int step = 0; step < 50; ++step)
        w -= (w * std::exp(w) - z) / (std::exp(w) * (w + 1.0));
    return w;
}

// Each expected pole found once within kTolerance relative, with multiplicity 1.
void expectPoles(const std::vector<ZeroOrPole>& found, std::vector<SValue> expected, const std::string& what)
{
    // The equal size together with one match per expected pole means there are no extra poles. The
    // exception is two expected poles lying within tolerance of each other.
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (const SValue& e : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const ZeroOrPole& z) {
            // Relative to |e|, so an expected pole exactly at 0 would need an exact match.
            return std::abs(z.s - e) <= kTolerance * std::abs(e);
        });
        ASSERT_NE(match, found.end()) << what << ": " << e.real() << std::showpos << e.imag() << "j";
        EXPECT_EQ(match->multiplicity, 1) << what;
    }
}

std::vector<SValue> rightHalf(const std::vector<SValue>& all)
{
    std::vector<SValue> right;
    for (const SValue& s : all)
        if (s.real() >= 0)
            right.push_back(s);
    return right;
}

class ClosedLoopStabilityTest : public WorkAreasTest {
protected:
    ClosedLoopStability stabilityOf(const std::string& program)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_EQ(compile(program), 0) << program;
        ProbeFunction loop(workAreas, findProbe(workAreas));
        return closedLoopStability(loop);
    }
};

}  // namespace

TEST_F(ClosedLoopStabilityTest, RationalLoopsAgainstTheRootsOfTheirCharacteristicPolynomial)
{
    struct Case {
        const char* name;
        const char* program;
        // For 5/(s(s+1)(s+2)), s^3 + 3s^2 + 2s + 5 gives {1, 3, 2, 5}. By Routh, the cubic's roots
        // cross the axis at gain 3·2 = 6.
        Polynomial characteristic;  // denominator + numerator of L
        int openLoopUnstable;        // P
        int axisPoles;
    };
    // "P = 2, stable": (s^2 - 2s + 2) + 3(s + 1) = s^2 + s + 5, whose roots have real part -0.5.
    const Case cases[] = {
        {"below the critical gain 6", "L(s) = 5/(s*(s+1)*(s+2)); PROBE L(s);", {1, 3, 2, 5}, 0, 1},
        {"above the critical gain 6", "L(s) = 7/(s*(s+1)*(s+2)); PROBE L(s);", {1, 3, 2, 7}, 0, 1},
        {"poles 2.3e-4 left of the axis", "L(s) = 5.995/(s*(s+1)*(s+2)); PROBE L(s);", {1, 3, 2, 5.995}, 0, 1},
        {"poles 2.3e-4 right of the axis", "L(s) = 6.005/(s*(s+1)*(s+2)); PROBE L(s);", {1, 3, 2, 6.005}, 0, 1},
        {"P = 1, stable", "L(s) = 2/(s-1); PROBE L(s);", {1, 1}, 1, 0},
        {"P = 1, unstable", "L(s) = 0.5/(s-1); PROBE L(s);", {1, -0.5}, 1, 0},
        {"P = 2, stable", "L(s) = 3*(s+1)/(s*s-2*s+2); PROBE L(s);", {1, 1, 5}, 2, 0},
        {"P = 2, unstable", "L(s) = (s+1)/(s*s-2*s+2); PROBE L(s);", {1, -1, 3}, 2, 0},
        {"poles at +-2j", "L(s) = 2*(s+0.5)/((s*s+4)*(s+1)); PROBE L(s);", {1, 1, 6, 5}, 0, 2},
        {"poles at +-2j, unstable", "L(s) = 2/((s*s+4)*(s+1)); PROBE L(s);", {1, 1, 4, 6}, 0, 2},
        {"double pole at 0", "L(s) = 3*(s+1)/(s*s*(s+5)); PROBE L(s);", {1, 5, 3, 3}, 0, 1},
    };
    for (const Case& c : cases) {
        const ClosedLoopStability result = stabilityOf(c.program);
        ASSERT_NE(result.verdict, StabilityVerdict::CannotDecide) << c.name << ": " << undecidedText(result);
        const std::vector<SValue> unstable = rightHalf(rootsOf(c.characteristic));
        expectPoles(result.unstableClosedLoopPoles, unstable, c.name);
        // Stable exactly when no root of the characteristic polynomial has real part at or above
        // 0.
        EXPECT_EQ(result.verdict, unstable.empty() ? StabilityVerdict::Stable : StabilityVerdict::Unstable) << c.name;
        EXPECT_EQ(result.openLoopUnstableCount(), c.openLoopUnstable) << c.name;
        EXPECT_EQ(result.openLoopAxisPoles.size(), size_t(c.axisPoles)) << c.name;
    }
}

// K e^(-s)/(s+1): (s + 1) e^(s + 1) = -K e, so s = W_k(-K e) - 1; the rightmost pair is W_0 and W_-1.
TEST_F(ClosedLoopStabilityTest, DelayLoopsEitherSideOfTheirCriticalGain)
{
    for (double gain : {2.0, 2.5}) {
        // std::to_string writes six decimals, e.g. "2.000000".
        compile("L(s) = " + std::to_string(gain) + "*exp(-s)/(s+1); PROBE L(s);");
        ProbeFunction loop(workAreas, findProbe(workAreas));
        const RightmostPoles rightmost = rightmostClosedLoopPoles(loop, 4);
        ASSERT_EQ(rightmost.poles.size(), 4u) << gain << ": " << undecidedText(rightmost.last);
        // With (s + 1) + K e^(-s) = 0, multiplying by e^(s+1) gives (s + 1) e^(s+1) = -K e.
        const SValue z(-gain * std::exp(1.0), 0);
        std::vector<SValue> expected;
        // The branches are taken in this order, so expected[0] is W_0, one of the rightmost pair.
        for (int k : {0, -1, 1, -2})
            expected.push_back(lambertW(z, k) - 1.0);
        expectPoles(rightmost.poles, expected, "rightmost of gain " + std::to_string(gain));
        const bool unstable = expected[0].real() > 0;
        // On the axis, ω + atan ω = π gives ω ≈ 2.03 and K = sqrt(1 + ω²) ≈ 2.26.
        EXPECT_EQ(unstable, gain > 2.26) << "the critical gain lies between";
        EXPECT_EQ(rightmost.last.verdict, unstable ? StabilityVerdict::Unstable : StabilityVerdict::Stable) << gain;
        // When unstable, the complex pair from W_0 and W_-1 is what lies to the right.
        EXPECT_EQ(rightmost.last.unstableClosedLoopCount(), unstable ? 2 : 0) << gain;
    }
}

// Measured: safe-looking margins while two closed-loop poles lie right of the axis.
TEST_F(ClosedLoopStabilityTest, LongDelayOverAnIntegratorIsUnstable)
{
    const ClosedLoopStability result = stabilityOf("L(s) = exp(-7*s)/(s*(s+1)); PROBE L(s);");
    ASSERT_EQ(result.verdict, StabilityVerdict::Unstable) << undecidedText(result);
    ASSERT_EQ(result.unstableClosedLoopCount(), 2);
    // Each pole is where Newton on s (s + 1) e^(7s) + 1 settles from it.
    for (const ZeroOrPole& p : result.unstableClosedLoopPoles) {
        SValue s = p.s;
        for (int step = 0; step < 5; ++step) {
            const SValue e = std::exp(7.0 * s);
            // g(s) = s(s+1)e^(7s) + 1 and g'(s) = (2s + 1 + 7s(s+1)) e^(7s). Five steps from the
            // reported pole must barely move it.
            s -= (s * (s + 1.0) * e + 1.0) / ((2.0 * s + 1.0 + 7.0 * s * (s + 1.0)) * e);
        }
        EXPECT_NEAR(std::abs(p.s - s), 0, kTolerance * std::abs(s));
    }
    EXPECT_EQ(result.openLoopUnstableCount(), 0);
}

// Closed-loop poles of L(s) = 10/((s+1)^3 (sqrt(s+1) + 0.5)) in the right half-plane,
// computed with mpmath by tests/python/test_sqrt_loop_reference.py.
TEST_F(ClosedLoopStabilityTest, SquareRootLoopAgainstItsReference)
{
    // The macro names the table file. Each data row reads "re,im", with the comma consumed into a
    // char.
    std::ifstream table(SQRT_LOOP_POLES);
    ASSERT_TRUE(table) << SQRT_LOOP_POLES;
    std::string line;
    std::vector<SValue> expected;
    while (std::getline(table, line)) {
        // Blank lines and lines starting with '#' are skipped.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        double re = 0, im = 0;
        char comma = 0;
        fields >> re >> comma >> im;
        expected.emplace_back(re, im);
    }
    ASSERT_FALSE(expected.empty());
    const ClosedLoopStability result = stabilityOf("L(s) = 10/((s+1)*(s+1)*(s+1)*(SQRT(s+1)+0.5)); PROBE L(s);");
    ASSERT_NE(result.verdict, StabilityVerdict::CannotDecide) << undecidedText(result);
    expectPoles(result.unstableClosedLoopPoles, expected, "square-root loop");
}

TEST_F(ClosedLoopStabilityTest, SaysWhyItCannotDecide)
{
    struct Case {
        const char* name;
        const char* program;
        UndecidedReason reason;
    };
    // Both rational loops keep a nonzero gain (2 and 1) as s grows. The SQRT(s) loop has its
    // branch point at s = 0, on the contour.
    const Case cases[] = {
        {"gain 2 at infinity", "L(s) = 2*(s+1)/(s+3); PROBE L(s);", UndecidedReason::NotFallingOff},
        {"gain 1 at infinity", "L(s) = (s+1)/(s+2); PROBE L(s);", UndecidedReason::NotFallingOff},
        {"branch point on the axis", "L(s) = 1/(SQRT(s)*(s+1)); PROBE L(s);", UndecidedReason::Finder},
    };
    for (const Case& c : cases) {
        const ClosedLoopStability result = stabilityOf(c.program);
        EXPECT_EQ(result.verdict, StabilityVerdict::CannotDecide) << c.name;
        EXPECT_EQ(result.undecided, c.reason) << c.name << ": " << undecidedText(result);
        EXPECT_FALSE(undecidedText(result).empty()) << c.name;
    }
}
