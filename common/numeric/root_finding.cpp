/*
 * Brent's two bracketing searches. bracketedRoot keeps a sign change between b and c, taking
 * secant or inverse quadratic steps when they shrink the bracket fast enough and halving it
 * otherwise. maximumInside narrows [a, b] around x, the highest point seen, keeping w and v as the
 * next highest points for parabolic steps. Both searches stop after at most 200 iterations and
 * return their current estimate.
 */
#include "common/numeric/root_finding.h"

#include <cmath>
#include <limits>
#include <algorithm>
#include <utility>

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr int kRootIterationLimit = 200;
constexpr int kMaximumIterationLimit = 200;
// The golden section's smaller part, (3 - sqrt 5) / 2.
constexpr double kGoldenStep = 0.3819660112501051;

// Zero has no sign here, so a zero end is never treated as same-signed and the bracket around it
// is kept.
bool sameSign(double x, double y) { return (x > 0 && y > 0) || (x < 0 && y < 0); }

// Brent's interpolation step from b, with a the previous estimate and c the
// far end of the bracket; false when it would not shrink the bracket fast
// enough and bisection must be taken instead.
bool interpolationStep(double a, double b, double c, double fa, double fb, double fc, double middle,
                       double previousStep, double tolerance, double& step)
{
    double p, q;
    const double s = fb / fa;
    // With a == c only two points are distinct, so the step is a secant; otherwise p / q is
    // inverse quadratic interpolation through a, b and c.
    if (a == c) {
        p = 2 * middle * s;
        q = 1 - s;
    } else {
        const double t = fa / fc;
        const double r = fb / fc;
        p = s * (2 * middle * t * (t - r) - (b - a) * (r - 1));
        q = (t - 1) * (r - 1) * (s - 1);
    }
    // The sign moves into q so that p is nonnegative.
    if (p > 0)
        q = -q;
    p = std::abs(p);
    // Refused when the new point would pass three quarters of the way from b to c, or when the
    // step is at least half the step before last.
    if (2 * p >= std::min(3 * middle * q - std::abs(tolerance * q), std::abs(previousStep * q)))
        return false;
    step = p / q;
    return true;
}

}  // namespace

double bracketedRoot(const RealFunction& f, double a, double b, double fa, double fb)
{
    // With c = b, a nonzero fb matches fc's sign, so the first pass sets c to a and previousStep
    // to the whole width.
    double c = b, fc = fb;
    double step = 0, previousStep = 0;
    for (int i = 0; i < kRootIterationLimit; ++i) {
        // The last step crossed no sign change, so the old estimate a becomes the far end again,
        // keeping the root between b and c.
        if (sameSign(fb, fc)) {
            c = a;
            fc = fa;
            step = previousStep = b - a;
        }
        // b is given the smaller |f|; after the swap a equals c, which sends the next
        // interpolation to the secant branch.
        if (std::abs(fc) < std::abs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        // Two units in the last place: the bracket cannot shrink further.
        const double tolerance = 2 * kEpsilon * std::abs(b) + std::numeric_limits<double>::denorm_min();
        const double middle = 0.5 * (c - b);
        if (std::abs(middle) <= tolerance || fb == 0)
            return b;
        const double lastStep = step;
        // Bisection is used when the step before last was already below tolerance or the last step
        // did not reduce |f|.
        if (std::abs(previousStep) < tolerance || std::abs(fa) <= std::abs(fb) ||
            !interpolationStep(a, b, c, fa, fb, fc, middle, previousStep, tolerance, step)) {
            step = middle;
            previousStep = middle;
        } else {
            // On an accepted step, previousStep takes the step just replaced, so the next test
            // compares against the step two back.
            previousStep = lastStep;
        }
        a = b;
        fa = fb;
        // A step shorter than tolerance is lengthened to it, toward c, so each evaluation moves b
        // by at least one tolerance.
        b += std::abs(step) > tolerance ? step : (middle > 0 ? tolerance : -tolerance);
        fb = f(b);
        // f gave NaN, so the search ends at the last point where f was a number.
        if (std::isnan(fb))
            return a;
    }
    return b;
}

double maximumInside(const RealFunction& f, double a, double b)
{
    if (a > b)
        std::swap(a, b);
    // The search starts at the golden point: for [0, 1], x ≈ 0.382.
    double x = a + kGoldenStep * (b - a);
    double w = x, v = x;
    double fx = f(x);
    double fw = fx, fv = fx;
    double step = 0, previousStep = 0;
    for (int i = 0; i < kMaximumIterationLimit; ++i) {
        const double middle = 0.5 * (a + b);
        // Near a maximum f changes with the square of the offset, so offsets below about sqrt(eps)
        // ≈ 1.5e-8 relative are lost in f's rounding; 1e-300 keeps the tolerance nonzero at x = 0.
        const double tolerance = std::sqrt(kEpsilon) * std::abs(x) + 1e-300;
        // This holds once both a and b lie within 2 * tolerance of x.
        if (std::abs(x - middle) <= 2 * tolerance - 0.5 * (b - a))
            break;
        bool golden = true;
        if (std::abs(previousStep) > tolerance) {
            // A parabola through x, w and v, whose vertex is the next point when it falls well inside.
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::abs(q);
            // The parabola's vertex is used only if its step is under half the step before last
            // and it lies strictly inside (a, b).
            if (std::abs(p) < std::abs(0.5 * q * previousStep) && p > q * (a - x) && p < q * (b - x)) {
                previousStep = step;
                step = p / q;
                golden = false;
                // A point within 2 * tolerance of an end is replaced by one tolerance step toward
                // the middle.
                if (x + step - a < 2 * tolerance || b - (x + step) < 2 * tolerance)
                    step = x < middle ? tolerance : -tolerance;
            }
        }
        if (golden) {
            // The golden step goes into the larger part, 0.382 of the way from x to the farther
            // end.
            previousStep = x < middle ? b - x : a - x;
            step = kGoldenStep * previousStep;
        }
        const double u = std::abs(step) >= tolerance ? x + step : x + (step > 0 ? tolerance : -tolerance);
        const double fu = f(u);
        // Ties move x as well; the old x then bounds the side away from u. Otherwise u bounds its
        // own side and may replace w or v, so the three highest points feed the next parabola.
        if (fu >= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu >= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu >= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return x;
}
