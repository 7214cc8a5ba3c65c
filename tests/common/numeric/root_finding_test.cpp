#include "common/numeric/root_finding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numeric/angles.h"

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// A search of f over [a, b] and the point it should find.
struct SearchCase {
    const char* name;
    RealFunction f;
    double a, b;
    double found;
};

// The root to the last bits: the bracket ends two neighbouring doubles apart,
// whichever end it is given from, steep or flat, from either side.
TEST(RootFinding, BracketedRootToFullPrecision)
{
    const SearchCase cases[] = {
        {"line", [](double x) { return x - 2; }, 0, 5, 2},
        {"line, ends swapped", [](double x) { return x - 2; }, 5, 0, 2},
        {"root at an end", [](double x) { return x - 2; }, 2, 5, 2},
        {"cosine", [](double x) { return std::cos(x); }, 0, 3, kPi / 2},
        {"cube", [](double x) { return x * x * x - 2; }, 0, 2, std::cbrt(2.0)},
        {"steep exponential", [](double x) { return std::exp(x) - 1e10; }, 0, 30, std::log(1e10)},
        {"flat at the root", [](double x) { return std::pow(x - 1, 3); }, 0, 3, 1},
        {"tiny root", [](double x) { return x - 1e-200; }, -1, 1, 1e-200},
    };
    for (const SearchCase& c : cases) {
        const double root = bracketedRoot(c.f, c.a, c.b, c.f(c.a), c.f(c.b));
        const double twoUlps = 4 * kEpsilon * std::abs(c.found) + std::numeric_limits<double>::denorm_min();
        EXPECT_NEAR(root, c.found, twoUlps) << c.name;
    }
}

// The maximum to the precision a smooth function's rounding allows (about
// the square root of the epsilon), wherever it lies inside the interval.
TEST(RootFinding, MaximumInsideAnInterval)
{
    const SearchCase cases[] = {
        {"parabola", [](double x) { return -(x - 1) * (x - 1); }, 0, 3, 1},
        {"parabola, ends swapped", [](double x) { return -(x - 1) * (x - 1); }, 3, 0, 1},
        {"sine", [](double x) { return std::sin(x); }, 0, 3, kPi / 2},
        {"skewed", [](double x) { return x * std::exp(-x); }, 0, 5, 1},
        {"near the lower end", [](double x) { return -(x - 0.01) * (x - 0.01); }, 0, 10, 0.01},
        {"near the upper end", [](double x) { return -(x - 9.99) * (x - 9.99); }, 0, 10, 9.99},
    };
    for (const SearchCase& c : cases) {
        const double at = maximumInside(c.f, c.a, c.b);
        EXPECT_NEAR(at, c.found, 1e-7 * std::max(1.0, std::abs(c.found))) << c.name;
        EXPECT_GE(c.f(at), c.f(c.found) - 1e-14) << c.name;
    }
}

}  // namespace
