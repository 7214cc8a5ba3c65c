// Complex arithmetic in extended and double-double precision: the square
// root takes the principal branch in every quadrant, and double-double keeps
// the digits that double precision loses.
#include "common/numeric/wide_complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

template <typename Real>
std::complex<double> asDouble(const BasicComplex<Real>& z)
{
    return {toDouble(z.re), toDouble(z.im)};
}

template <typename Real>
void expectPrincipalRoots()
{
    const std::complex<double> cases[] = {{4, 0}, {-4, 0}, {0, 2}, {0, -2}, {3, 4}, {-3, 4}, {-3, -4}, {3, -4}, {0, 0}};
    for (const std::complex<double> z : cases) {
        SCOPED_TRACE(testing::Message() << z);
        const std::complex<double> root = asDouble(squareRoot(BasicComplex<Real>(z.real(), z.imag())));
        const std::complex<double> expected = std::sqrt(z);
        EXPECT_NEAR(root.real(), expected.real(), 1e-15 * (1 + std::abs(expected)));
        EXPECT_NEAR(root.imag(), expected.imag(), 1e-15 * (1 + std::abs(expected)));
    }
}

}  // namespace

TEST(WideComplex, SquareRootIsThePrincipalBranch)
{
    expectPrincipalRoots<long double>();
    expectPrincipalRoots<dd_real>();
}

// (1 + 1e-20 i)^2 - 1 keeps its 2e-20 i, which doubles round away; the
// square root of 1 + 2e-20 i gives 1e-20 back in its imaginary part, and
// e^(i pi / 6) squared is e^(i pi / 3) to 30 digits.
TEST(WideComplex, KeepsTheDigitsDoublesLose)
{
    const WideComplex z(1.0, 1e-20);
    const WideComplex square = z * z - WideComplex(1.0, 0.0);
    EXPECT_DOUBLE_EQ(to_double(square.im), 2e-20);
    EXPECT_DOUBLE_EQ(to_double(squareRoot(WideComplex(1.0, 2e-20)).im), 1e-20);

    const WideComplex sixth = unitAtFraction<dd_real>(1, 6);
    const WideComplex third = unitAtFraction<dd_real>(1, 3);
    const WideComplex difference = sixth * sixth - third;
    EXPECT_LT(std::abs(to_double(difference.re)) + std::abs(to_double(difference.im)), 1e-30);
    const WideComplex quotient = third / sixth - sixth;
    EXPECT_LT(std::abs(to_double(quotient.re)) + std::abs(to_double(quotient.im)), 1e-30);
}
