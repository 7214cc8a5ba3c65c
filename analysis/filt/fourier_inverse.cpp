#include "analysis/filt/fourier_inverse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/engine/probed_function.h"
#include "common/numeric/angles.h"

namespace {

constexpr double kSafety = 4;
// The values of F are nudged by this much, up and down in turn, as their own
// rounding may have moved them.
constexpr double kNudge = 2 * std::numeric_limits<double>::epsilon();
// The fraction's value is far smaller than its first coefficient, the mean
// of e^(-γt) f over the period, when the exponential weight magnifies it:
// rounding at the size of that mean stays.
constexpr double kRoundingOfTheMean = 4 * std::numeric_limits<double>::epsilon();
// The fraction's numerators and denominators are rescaled together past this size.
constexpr double kRescaleAbove = 1e100;

// The coefficients d_0 .. d_2M of the continued fraction
// d_0 / (1 + d_1 z / (1 + d_2 z / (1 + ...))) whose power series is a_0 + a_1 z + ...,
// by the quotient-difference algorithm, one column of q and e at a time.
template <typename Complex>
std::vector<Complex> fractionCoefficients(const std::vector<Complex>& a, int order)
{
    const int n = 2 * order + 1;
    std::vector<Complex> d(n);
    std::vector<Complex> q(n - 1);
    std::vector<Complex> e(n);
    for (int i = 0; i + 1 < n; ++i)
        q[i] = a[i + 1] / a[i];
    d[0] = a[0];
    d[1] = -q[0];
    int qCount = n - 1;
    for (int r = 1; r <= order; ++r) {
        const int eCount = qCount - 1;
        for (int i = 0; i < eCount; ++i)
            e[i] = (q[i + 1] - q[i]) + e[i + 1];
        e[eCount] = Complex();
        d[2 * r] = -e[0];
        if (r == order)
            break;
        qCount = eCount - 1;
        for (int i = 0; i < qCount; ++i)
            q[i] = q[i + 1] * e[i + 1] / e[i];
        d[2 * r + 1] = -q[0];
    }
    return d;
}

// The fraction cut after d_m, its tail replaced by the remainder that its
// last two coefficients give.
template <typename Real>
BasicComplex<Real> fractionValue(const std::vector<BasicComplex<Real>>& d, int m, const BasicComplex<Real>& z)
{
    using Complex = BasicComplex<Real>;
    Complex aBefore, a(d[0]), bBefore(1.0, 0.0), b(1.0, 0.0);
    for (int k = 1; k < m; ++k) {
        const Complex dz = d[k] * z;
        const Complex aNext = a + dz * aBefore;
        const Complex bNext = b + dz * bBefore;
        aBefore = a;
        a = aNext;
        bBefore = b;
        b = bNext;
        const Real size = sizeOf(b);
        if (size > kRescaleAbove) {
            const Real shrink = Real(1.0) / size;
            a = scaled(a, shrink);
            aBefore = scaled(aBefore, shrink);
            b = scaled(b, shrink);
            bBefore = scaled(bBefore, shrink);
        }
    }
    const Complex one(1.0, 0.0);
    const Complex h = scaled(one + (d[m - 1] - d[m]) * z, Real(0.5));
    const Complex remainder = -(h * (one - squareRoot(one + d[m] * z / (h * h))));
    return (a + remainder * aBefore) / (b + remainder * bBefore);
}

// The series' coefficients as they are and nudged, up and down in turn.
template <typename Real>
FractionCoefficients<BasicComplex<Real>> coefficientsOf(const FourierPoint& point, const double* re, const double* im)
{
    const int count = fourierTermCount(point);
    std::vector<BasicComplex<Real>> a(count), nudged(count);
    for (int k = 0; k < count; ++k) {
        const double half = k == 0 ? 0.5 : 1.0;  // a_0 is half F at γ
        a[k] = BasicComplex<Real>(half * re[k], half * im[k]);
        const double nudge = k % 2 == 0 ? 1 + kNudge : 1 - kNudge;
        nudged[k] = scaled(a[k], Real(nudge));
    }
    return {fractionCoefficients(a, point.order), fractionCoefficients(nudged, point.order)};
}

template <typename Real>
FourierLevel levelOf(const FractionCoefficients<BasicComplex<Real>>& fraction, const FourierPoint& point, double t,
                     double scale)
{
    const int m = 2 * point.order;
    const BasicComplex<Real> z = unitAtFraction<Real>(t, point.period);
    return FourierLevel{toDouble(fractionValue(fraction.d, m, z).re) * scale,
                        toDouble(fractionValue(fraction.d, m - 2, z).re) * scale,
                        toDouble(fractionValue(fraction.nudged, m, z).re) * scale, 0};
}

}  // namespace

FourierPoint fourierPointAt(double t, int order, const FourierSet& set)
{
    const double period = set.periodPerTime * t;
    return FourierPoint{t, period, -std::log(set.imageWeight) / (2 * period), order};
}

int fourierTermCount(const FourierPoint& point) { return 2 * point.order + 1; }

double fourierReach(const FourierPoint& point) { return 2 * point.order * kPi / point.period; }

int fourierOrderReaching(double t, double frequency)
{
    const double order = std::ceil(frequency * kFourierRunSet.periodPerTime * t / (2 * kPi));
    return order >= kFourierMostOrder ? kFourierMostOrder + 1 : std::max(kFourierLeastOrder, int(order));
}

void fourierValuesOfS(const FourierPoint& point, double* sRe, double* sIm)
{
    const double step = kPi / point.period;
    for (int k = 0; k < fourierTermCount(point); ++k) {
        sRe[k] = point.gamma;
        sIm[k] = k * step;
    }
}

FourierFraction fourierFractionOf(const FourierPoint& point, const double* re, const double* im)
{
    FourierFraction fraction{point, {}, {}, std::hypot(re[0], im[0]) / 2};
    if (point.wide)
        fraction.wide = coefficientsOf<dd_real>(point, re, im);
    else
        fraction.extended = coefficientsOf<long double>(point, re, im);
    return fraction;
}

FourierLevel fourierLevelOf(const FourierFraction& fraction, double t)
{
    const FourierPoint& point = fraction.point;
    const double scale = std::exp(point.gamma * t) / point.period;
    FourierLevel level = point.wide ? levelOf(fraction.wide, point, t, scale) : levelOf(fraction.extended, point, t, scale);
    level.rounding = kRoundingOfTheMean * fraction.mean * scale;
    return level;
}

double fourierOwnError(const FourierLevel& level)
{
    return kSafety * std::abs(level.level - level.lowerOrder) + kSafety * std::abs(level.level - level.perturbed) +
           level.rounding;
}

double fourierLevelError(const FourierLevel& run, const FourierLevel& check)
{
    const double error = kSafety * std::abs(run.level - check.level) + fourierOwnError(run) + check.rounding;
    return std::isfinite(error) ? error : INFINITY;
}

double fourierLevelAt(ProbedFunction& h, double t, int order)
{
    const FourierPoint point = fourierPointAt(t, order, kFourierRunSet);
    const int terms = fourierTermCount(point);
    std::vector<double> sRe(terms), sIm(terms), re(terms), im(terms);
    fourierValuesOfS(point, sRe.data(), sIm.data());
    for (int k = 0; k < terms; ++k) {
        const q_complex value = h.at(q_complex(sRe[k], sIm[k]));
        re[k] = value.re;
        im[k] = value.im;
    }
    return fourierLevelOf(fourierFractionOf(point, re.data(), im.data()), t).level;
}
