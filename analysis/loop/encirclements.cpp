/*
 * Counts how often the Nyquist curve circles -1 and finds its closest approach to -1. For a curve
 * with samples, countEncirclements first finds the least distance. It then withholds the count,
 * giving a reading that names the reason, when the curve does not start at omega = 0, is not
 * finite, was capped, jumps, or passes too near -1. Otherwise the count comes from the unwrapped
 * angle of 1 + L between the curve's ends, doubled for the mirrored half.
 */
#include "analysis/loop/encirclements.h"

#include <cmath>
#include <vector>

#include "common/numeric/angles.h"
#include "common/numeric/phase_unwrap.h"
#include "common/numeric/root_finding.h"
#include "analysis/output/translatable.h"

namespace {

constexpr EmptyReason kNoCurve{"the loop is not finite at any frequency of the contour",
                               TRANSLATABLE("Readings", "周回路のどの周波数でもループの値が有限でない")};
constexpr EmptyReason kNotFromZero{"the loop is not finite at omega = 0, where the contour crosses the real axis",
                                   TRANSLATABLE("Readings", "周回路が実軸を横切る ω = 0 でループの値が有限でない")};
constexpr EmptyReason kNotFinite{"the loop is not finite at some frequencies of the contour",
                                 TRANSLATABLE("Readings", "周回路の一部の周波数でループの値が有限でない")};
constexpr EmptyReason kCapped{"the curve turns too fast to follow with 100000 points",
                              TRANSLATABLE("Readings", "曲線の回転が速すぎ、100000 点では追えない")};
constexpr EmptyReason kJumps{"the curve jumps between neighbouring frequencies (a pole or a zero on the contour)",
                             TRANSLATABLE("Readings", "隣り合う周波数の間で曲線が飛ぶ (周回路上の極または零点)")};
constexpr EmptyReason kTooNear{"the curve passes within 0.001 of -1",
                               TRANSLATABLE("Readings", "曲線が -1 から 0.001 以内を通る")};
constexpr EmptyReason kNotWhole{
    "the count is not a whole number: the curve has not come back near its limit "
    "by the end of the range (widen the range)",
    TRANSLATABLE("Readings",
                 "回数が整数にならない: 範囲の終わりまでに曲線が極限の近くに戻らない "
                 "(範囲を広げる)")};

// Why the curve cannot be counted, or null.
const EmptyReason* whyNotCounted(const NyquistCurve& curve)
{
    // Emptiness must be checked first, because the next check reads the first sample.
    if (curve.samples.empty())
        return &kNoCurve;
    if (curve.samples.front().omega != 0)
        return &kNotFromZero;
    if (!curve.finite)
        return &kNotFinite;
    if (!curve.complete)
        return &kCapped;
    if (!curve.continuous)
        return &kJumps;
    return nullptr;
}

// The angle of 1 + L, unwrapped from omega = 0 to the end.
std::vector<FrequencySample> curveAroundMinusOne(const NyquistCurve& curve)
{
    std::vector<FrequencySample> around;
    around.reserve(curve.samples.size());
    for (const FrequencySample& s : curve.samples)
        around.push_back(aroundMinusOne(s));
    // Without unwrapping, the two end phases would differ by less than a turn, and whole
    // encirclements would be lost.
    unwrapPhases(around);
    return around;
}

// The mirror turns 1 + L as much as the curve from 0 to the end, and clockwise turns count positive.
Reading clockwiseCount(const NyquistCurve& curve)
{
    const std::vector<FrequencySample> around = curveAroundMinusOne(curve);
    // Example: a phase rising by 2 pi gives -2 * 2 pi / 2 pi = -2. That is two counter-clockwise
    // turns, one on this half and one on its mirror.
    const double turns = -2 * (around.back().phase - around.front().phase) / (2 * kPi);
    const double whole = std::round(turns);
    // A result such as 1.5 turns means the curve ended away from where it began.
    if (std::abs(turns - whole) > kWholeTurnTolerance)
        return kNotWhole.reading();
    // Rounding a small negative value gives -0.0, which is returned as plain 0.
    return whole == 0 ? 0.0 : whole;
}

// The sample nearest -1, then the nearest point between its neighbours.
void findLeastDistance(const NyquistCurve& curve, ProbedFunction& h, Encirclements& found)
{
    const std::vector<FrequencySample>& samples = curve.samples;
    auto distance = [](const q_complex& value) { return modulus(q_complex(1, 0) + value); };
    size_t nearest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        if (distance(samples[i].value) < distance(samples[nearest].value))
            nearest = i;
    double omega = samples[nearest].omega;
    double least = distance(samples[nearest].value);
    // The distance is the frequency response's (1 / Ms): on the imaginary axis
    // itself even where the contour passes poles there on their right.
    const RealFunction closeness = [&h, distance](double w) { return -distance(h.atOmega(w)); };
    // With a shifted contour the samples lie off the axis. The distance at the nearest sample's
    // omega is therefore taken again on the axis itself, when it is finite there.
    if (curve.shift > 0 && std::isfinite(closeness(omega)))
        least = -closeness(omega);
    if (nearest > 0 && nearest + 1 < samples.size()) {
        // The refinement runs only for a sample with neighbours on both sides. Maximising the
        // negated distance finds the closest point between them, which is kept only if it beats
        // the sample.
        const double inside = maximumInside(closeness, samples[nearest - 1].omega, samples[nearest + 1].omega);
        if (-closeness(inside) < least) {
            omega = inside;
            least = -closeness(inside);
        }
    }
    found.leastDistance = least;
    found.leastDistanceOmega = omega;
}

}  // namespace

Encirclements countEncirclements(const NyquistCurve& curve, ProbedFunction& h)
{
    Encirclements found;
    if (curve.samples.empty()) {
        // An empty curve gives the same reason in all three readings.
        found.clockwise = found.leastDistance = found.leastDistanceOmega = kNoCurve.reading();
        return found;
    }
    findLeastDistance(curve, h, found);
    const EmptyReason* why = whyNotCounted(curve);
    // A curve that could otherwise be counted is still refused when it passes within
    // kNearestCountedDistance of -1.
    if (!why && *found.leastDistance < kNearestCountedDistance)
        why = &kTooNear;
    found.clockwise = why ? why->reading() : clockwiseCount(curve);
    return found;
}
