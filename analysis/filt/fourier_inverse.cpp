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
std::vector<WideComplex> fractionCoefficients(const std::vector<WideComplex>& a, int order)
{
    const int n = 2 * order + 1;
    std::vector<WideComplex> d(n);
    std::vector<WideComplex> q(n - 1);
    std::vector<WideComplex> e(n);
    for (int i = 0; i + 1 < n; ++i)
        q[i] = a[i + 1] / a[i];
    d[0] = a[0];
    d[1] = -q[0];
    int qCount = n - 1;
    for (int r = 1; r <= order; ++r) {
        const int eCount = qCount - 1;
        for (int i = 0; i < eCount; ++i)
            e[i] = (q[i + 1] - q[i]) + e[i + 1];
        e[eCount] = WideComplex();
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
WideComplex fractionValue(const std::vector<WideComplex>& d, int m, const WideComplex& z)
{
    WideComplex aBefore, a(d[0]), bBefore(1.0, 0.0), b(1.0, 0.0);
    for (int k = 1; k < m; ++k) {
        const WideComplex dz = d[k] * z;
        const WideComplex aNext = a + dz * aBefore;
        const WideComplex bNext = b + dz * bBefore;
        aBefore = a;
        a = aNext;
        bBefore = b;
        b = bNext;
        const dd_real size = sizeOf(b);
        if (size > kRescaleAbove) {
            a = a / size;
            aBefore = aBefore / size;
            b = b / size;
            bBefore = bBefore / size;
        }
    }
    const WideComplex one(1.0, 0.0);
    const WideComplex h = dd_real(0.5) * (one + (d[m - 1] - d[m]) * z);
    const WideComplex remainder = -(h * (one - squareRoot(one + d[m] * z / (h * h))));
    return (a + remainder * aBefore) / (b + remainder * bBefore);
}

std::vector<WideComplex> seriesCoefficients(const double* re, const double* im, int count)
{
    std::vector<WideComplex> a(count);
    for (int k = 0; k < count; ++k)
        a[k] = WideComplex(re[k], im[k]);
    a[0] = a[0] / dd_real(2.0);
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
    const auto a = seriesCoefficients(re, im, fourierTermCount(point));
    auto nudged = a;
    for (size_t k = 0; k < nudged.size(); ++k)
        nudged[k] = (dd_real(1.0) + (k % 2 == 0 ? kNudge : -kNudge)) * nudged[k];
    return FourierFraction{point, fractionCoefficients(a, point.order), fractionCoefficients(nudged, point.order),
                           std::hypot(re[0], im[0]) / 2};
}

FourierLevel fourierLevelOf(const FourierFraction& fraction, double t)
{
    const FourierPoint& point = fraction.point;
    const int m = 2 * point.order;
    const double scale = std::exp(point.gamma * t) / point.period;
    const WideComplex z = unitAt(dd_real::_pi * t / point.period);
    const double level = to_double(fractionValue(fraction.d, m, z).re) * scale;
    const double lowerOrder = to_double(fractionValue(fraction.d, m - 2, z).re) * scale;
    const double perturbed = to_double(fractionValue(fraction.nudged, m, z).re) * scale;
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
