/*
 * Takes the slope of ln H by a forward difference of logarithms, and measures how far two samples
 * turn and grow apart for the adaptive searches. The change counted is the larger of two values.
 * One is what the sample values show: the wrapped turn between their arguments and the log of
 * their moduli's ratio. The other is what the steeper end's slope predicts over the interval's
 * width.
 */
#include "common/numeric/frequency_sample.h"

#include <algorithm>
#include <cmath>

#include "common/numeric/angles.h"

double slopeStep(double omega, double scaleAtZero) { return kSlopeStep * (omega > 0 ? omega : scaleAtZero); }

q_complex slopeAt(const q_complex& value, const q_complex& above, double step)
{
    const q_complex ratio = above / value;
    // A ratio of zero, or one that is infinite or NaN, has no usable logarithm, so the slope falls
    // back to zero.
    if (!isFinite(ratio) || !(modulus(ratio) > 0))
        return q_complex(0, 0);
    q_complex slope = qLn(ratio);
    slope.re /= step;
    slope.im /= step;
    return slope;
}

double argumentOf(const q_complex& z) { return std::atan2(z.im, z.re); }

double wrappedAngle(double angle)
{
    const double w = std::remainder(angle, kTwoPi);
    // std::remainder gives a result in [-pi, pi]; -pi is moved to pi so the range is (-pi, pi].
    return w <= -kPi ? w + kTwoPi : w;
}

double seenTurn(const FrequencySample& a, const FrequencySample& b)
{
    return std::abs(wrappedAngle(argumentOf(b.value) - argumentOf(a.value)));
}

Change foreseenChange(const FrequencySample& a, const FrequencySample& b)
{
    const double width = b.omega - a.omega;
    return Change{std::max(std::abs(a.slope.im), std::abs(b.slope.im)) * width,
                  std::max(std::abs(a.slope.re), std::abs(b.slope.re)) * width};
}

Change changeOf(const FrequencySample& a, const FrequencySample& b)
{
    const Change foreseen = foreseenChange(a, b);
    const double seenGain = std::abs(std::log(modulus(b.value) / modulus(a.value)));
    return Change{std::max(seenTurn(a, b), foreseen.phase), std::max(seenGain, foreseen.gain)};
}
