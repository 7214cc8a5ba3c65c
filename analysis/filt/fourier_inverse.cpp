#include "analysis/filt/fourier_inverse.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "analysis/engine/probed_function.h"
#include "common/numeric/angles.h"

namespace {

constexpr double kSafety = 4;
// The values of F are nudged by this much, up and down in turn, as their own
// rounding may have moved them.
constexpr long double kNudge = 2 * std::numeric_limits<double>::epsilon();
// The fraction's value is far smaller than its first coefficient, the mean
// of e^(-γt) f over the period, when the exponential weight magnifies it:
// rounding at the size of that mean stays.
constexpr double kRoundingOfTheMean = 4 * std::numeric_limits<double>::epsilon();
// The fraction's numerators and denominators are rescaled together past this size.
constexpr double kRescaleAbove = 1e100;

template <typename Real>
using Complex = std::complex<Real>;

// The plain product, without the checks for infinite parts that make the
// library's slow; the values here are finite or the level is lost anyway.
template <typename Real>
Complex<Real> times(Complex<Real> x, Complex<Real> y)
{
    return Complex<Real>(x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real());
}

// The coefficients d_0 .. d_2M of the continued fraction
// d_0 / (1 + d_1 z / (1 + d_2 z / (1 + ...))) whose power series is a_0 + a_1 z + ...,
// by the quotient-difference algorithm, one column of q and e at a time.
template <typename Real>
std::vector<Complex<Real>> fractionCoefficients(const std::vector<Complex<Real>>& a, int order)
{
    const int n = 2 * order + 1;
    std::vector<Complex<Real>> d(n);
    std::vector<Complex<Real>> q(n - 1);
    std::vector<Complex<Real>> e(n, Complex<Real>(0));
    for (int i = 0; i + 1 < n; ++i)
        q[i] = a[i + 1] / a[i];
    d[0] = a[0];
    d[1] = -q[0];
    int qCount = n - 1;
    for (int r = 1; r <= order; ++r) {
        const int eCount = qCount - 1;
        for (int i = 0; i < eCount; ++i)
            e[i] = (q[i + 1] - q[i]) + e[i + 1];
        e[eCount] = Complex<Real>(0);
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
Complex<Real> fractionValue(const std::vector<Complex<Real>>& d, int m, Complex<Real> z)
{
    Complex<Real> aBefore(0), a(d[0]), bBefore(1), b(1);
    for (int k = 1; k < m; ++k) {
        const Complex<Real> dz = times(d[k], z);
        const Complex<Real> aNext = a + times(dz, aBefore);
        const Complex<Real> bNext = b + times(dz, bBefore);
        aBefore = a;
        a = aNext;
        bBefore = b;
        b = bNext;
        const Real size = std::abs(b.real()) + std::abs(b.imag());
        if (size > Real(kRescaleAbove)) {
            a /= size;
            aBefore /= size;
            b /= size;
            bBefore /= size;
        }
    }
    const Complex<Real> h = Real(0.5) * (Real(1) + (d[m - 1] - d[m]) * z);
    const Complex<Real> remainder = -h * (Real(1) - std::sqrt(Real(1) + d[m] * z / (h * h)));
    return (a + remainder * aBefore) / (b + remainder * bBefore);
}

template <typename Real>
std::vector<Complex<Real>> seriesCoefficients(const double* re, const double* im, int count)
{
    std::vector<Complex<Real>> a(count);
    for (int k = 0; k < count; ++k)
        a[k] = Complex<Real>(re[k], im[k]);
    a[0] /= Real(2);
    return a;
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
    const auto a = seriesCoefficients<long double>(re, im, fourierTermCount(point));
    auto nudged = a;
    for (size_t k = 0; k < nudged.size(); ++k)
        nudged[k] *= 1.0L + (k % 2 == 0 ? kNudge : -kNudge);
    return FourierFraction{point, fractionCoefficients(a, point.order), fractionCoefficients(nudged, point.order),
                           double(std::abs(a[0]))};
}

FourierLevel fourierLevelOf(const FourierFraction& fraction, double t)
{
    const FourierPoint& point = fraction.point;
    const int m = 2 * point.order;
    const double scale = std::exp(point.gamma * t) / point.period;
    const Complex<long double> z = std::polar(1.0L, static_cast<long double>(kPi * t / point.period));
    const double level = double(fractionValue(fraction.d, m, z).real()) * scale;
    const double lowerOrder = double(fractionValue(fraction.d, m - 2, z).real()) * scale;
    const double perturbed = double(fractionValue(fraction.nudged, m, z).real()) * scale;
    return FourierLevel{level, lowerOrder, perturbed, kRoundingOfTheMean * fraction.mean * scale};
}

double fourierLevelError(const FourierLevel& run, const FourierLevel& check)
{
    const double error = kSafety * (std::abs(run.level - check.level) + std::abs(run.level - run.lowerOrder)) +
                         kSafety * std::abs(run.level - run.perturbed) + run.rounding + check.rounding;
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
