#include "analysis/bode/followed_phase.h"

#include <cmath>
#include <optional>

#include "analysis/bode/frequency_search.h"
#include "analysis/engine/probed_function.h"
#include "common/numeric/angles.h"
#include "common/numeric/phase_unwrap.h"

namespace {

constexpr double kQuarterTurn = kPi / 2;
constexpr double kHalfTurn = kPi;
// Narrower intervals are not split (a zero of H on the axis would split them without end).
constexpr double kNarrowestInterval = 1e-10;

class PhaseFollower {
public:
    PhaseFollower(ProbedFunction& h, double scale) : h_(h), scale_(scale) {}

    // The sweep's point as the run computed it, with its slope; its place
    // among the samples, or none where H is not finite or zero.
    std::optional<size_t> takePoint(const FrequencyPoint& point)
    {
        FrequencySample sample{};
        sample.omega = point.omega;
        sample.value = point.value;
        if (!std::isfinite(point.omega) || !withSlope(h_, scale_, sample))
            return std::nullopt;
        if (!samples_.empty())
            fillBetween(samples_.back(), sample);
        samples_.push_back(sample);
        return samples_.size() - 1;
    }

    // Every sample's phase, unwrapped along them all.
    std::vector<FrequencySample>& unwrapped()
    {
        unwrapPhases(samples_);
        return samples_;
    }

private:
    // Samples between a (kept) and b until neighbours turn by a quarter turn at most.
    void fillBetween(const FrequencySample& a, const FrequencySample& b)
    {
        if (b.omega - a.omega <= kNarrowestInterval * std::abs(b.omega) || phaseTurnBetween(a, b) <= kQuarterTurn ||
            samples_.size() + 1 >= size_t(kFrequencySampleCap))
            return;
        FrequencySample middle{};
        if (!sampleFrequency(h_, middleOmega(a, b), scale_, middle))
            return;
        fillBetween(a, middle);
        samples_.push_back(middle);
        fillBetween(middle, b);
    }

    ProbedFunction& h_;
    double scale_;
    std::vector<FrequencySample> samples_;
};

}  // namespace

SweepPhase followSweepPhase(ProbedFunction& h, const FrequencyPoint* points, int count)
{
    SweepPhase phase;
    if (!h.dependsOnSAlone() || count < 1)
        return phase;
    PhaseFollower follower(h, std::abs(points[count - 1].omega));
    std::vector<std::optional<size_t>> places;
    for (int i = 0; i < count; ++i)
        places.push_back(follower.takePoint(points[i]));
    const std::vector<FrequencySample>& samples = follower.unwrapped();
    for (const std::optional<size_t>& place : places)
        phase.radians.push_back(place ? samples[*place].phase : NAN);
    for (int i = 1; i < count; ++i) {
        if (std::abs(phase.radians[size_t(i)] - phase.radians[size_t(i) - 1]) > kHalfTurn)
            ++phase.coarseSteps;
    }
    return phase;
}

std::string coarseSweepNote(const SweepPhase& phase)
{
    if (phase.coarseSteps == 0)
        return std::string();
    return "note: the phase turns by more than 180 degrees between neighbouring points " +
           std::to_string(phase.coarseSteps) + " times; more points show the curve's shape there \r\n";
}
