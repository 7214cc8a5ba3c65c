#include "analysis/bode/frequency_search.h"

#include <algorithm>
#include <cmath>

#include "common/numeric/angles.h"
#include "common/numeric/phase_unwrap.h"

namespace {

constexpr double kDecibelsPerNeper = 8.685889638065035;  // 20 / ln 10
// The first samples, spread geometrically (arithmetically from 0) over the range.
constexpr int kInitialSamples = 64;
// Everywhere, neighbours differ by less than this, so that the unwrapped
// phase follows H and no level is crossed twice unseen between them.
constexpr double kCoarsePhaseTurn = kPi / 4;
constexpr double kCoarseGainStep = 3.0;  // dB
// An interval with a crossing inside has an end this near the level (just
// over half the steps above)...
constexpr double kNearLevelPhase = 0.6 * kCoarsePhaseTurn;
constexpr double kNearLevelGain = 0.6 * kCoarseGainStep;  // dB
// ...and there, or where the gain has a maximum, neighbours differ by less than this.
constexpr double kFinePhaseTurn = 5 * kPi / 180;
constexpr double kFineGainStep = 0.25;  // dB
// Narrower intervals are not split: the root finder takes over from there
// (and a zero of H on the axis, where the gain falls without end, stops here).
constexpr double kNarrowestInterval = 1e-10;

// The gain of z in dB, from its natural logarithm as the slopes are.
double gainDecibels(const q_complex& z) { return kDecibelsPerNeper * std::log(modulus(z)); }

class Searcher {
public:
    Searcher(ProbedFunction& h, double first, double last, double bandwidthGain)
        : h_(h), first_(first), last_(last),
          bandwidthDecibels_(bandwidthGain > 0 ? decibels(bandwidthGain) : NAN)
    {
    }

    FrequencySearch search()
    {
        bool started = false;
        FrequencySample previous{};
        for (int i = 0; i < kInitialSamples; ++i) {
            FrequencySample next{};
            const double omega = initialOmega(i);
            if (!sampleAt(omega, next))
                continue;
            if (started)
                refine(previous, next);
            samples_.push_back(next);
            previous = next;
            started = true;
        }
        unwrapPhases(samples_);
        FrequencySearch found;
        found.samples = std::move(samples_);
        found.complete = complete_;
        return found;
    }

private:
    double initialOmega(int i) const
    {
        if (i == kInitialSamples - 1)
            return last_;
        const double fraction = double(i) / (kInitialSamples - 1);
        return first_ > 0 ? first_ * std::pow(last_ / first_, fraction) : first_ + fraction * (last_ - first_);
    }

    bool sampleAt(double omega, FrequencySample& sample) { return sampleFrequency(h_, omega, last_, sample); }

    // Samples between a and b (a already kept) until they are close enough.
    void refine(const FrequencySample& a, const FrequencySample& b)
    {
        if (b.omega - a.omega <= kNarrowestInterval * b.omega || !needsSample(a, b))
            return;
        if (samples_.size() + 1 >= size_t(kFrequencySampleCap)) {
            complete_ = false;
            return;
        }
        FrequencySample m{};
        if (!sampleAt(middleOmega(a, b), m))
            return;
        refine(a, m);
        samples_.push_back(m);
        refine(m, b);
    }

    // The larger of the change seen between the ends and the change each
    // end's slope foresees, the gain in dB.
    static Change changeBetween(const FrequencySample& a, const FrequencySample& b)
    {
        const Change foreseen = foreseenChange(a, b);
        const double seenGain = std::abs(gainDecibels(b.value) - gainDecibels(a.value));
        return Change{phaseTurnBetween(a, b), std::max(seenGain, foreseen.gain * kDecibelsPerNeper)};
    }

    // Near 0 dB or the bandwidth's level, or where the gain has a maximum.
    bool nearAGainLevel(const FrequencySample& a, const FrequencySample& b) const
    {
        const double gainA = gainDecibels(a.value);
        const double gainB = gainDecibels(b.value);
        auto near = [gainA, gainB](double level) {
            return std::min(std::abs(gainA - level), std::abs(gainB - level)) < kNearLevelGain ||
                   (gainA < level) != (gainB < level);
        };
        const bool gainPeaks = a.slope.re > 0 && b.slope.re < 0;
        return near(0) || (!std::isnan(bandwidthDecibels_) && near(bandwidthDecibels_)) || gainPeaks;
    }

    static bool nearMinus180(const FrequencySample& a, const FrequencySample& b)
    {
        auto near = [](const FrequencySample& s) {
            return std::abs(wrappedAngle(argumentOf(s.value) - kPi)) < kNearLevelPhase;
        };
        return near(a) || near(b);
    }

    // Near a gain level both the gain and the phase are followed finely (the
    // phase margin and the least distance from -1 are read there); near
    // -180 degrees the phase alone, since the gain is read off H at the crossing.
    bool needsSample(const FrequencySample& a, const FrequencySample& b) const
    {
        const Change change = changeBetween(a, b);
        if (change.phase > kCoarsePhaseTurn || change.gain > kCoarseGainStep)
            return true;
        const bool phaseTurnsFar = change.phase > kFinePhaseTurn;
        if (phaseTurnsFar && nearMinus180(a, b))
            return true;
        return (phaseTurnsFar || change.gain > kFineGainStep) && nearAGainLevel(a, b);
    }

    ProbedFunction& h_;
    double first_;
    double last_;
    double bandwidthDecibels_;
    std::vector<FrequencySample> samples_;
    bool complete_ = true;
};

}  // namespace

bool withSlope(ProbedFunction& h, double scale, FrequencySample& sample)
{
    if (!isFinite(sample.value) || modulus(sample.value) == 0)
        return false;
    const double delta = slopeStep(sample.omega, scale);
    sample.slope = slopeAt(sample.value, h.atOmega(sample.omega + delta), delta);
    return true;
}

bool sampleFrequency(ProbedFunction& h, double omega, double scale, FrequencySample& sample)
{
    sample.omega = omega;
    sample.value = h.atOmega(omega);
    return withSlope(h, scale, sample);
}

double middleOmega(const FrequencySample& a, const FrequencySample& b)
{
    return a.omega > 0 ? std::sqrt(a.omega) * std::sqrt(b.omega) : 0.5 * (a.omega + b.omega);
}

double phaseTurnBetween(const FrequencySample& a, const FrequencySample& b)
{
    return std::max(seenTurn(a, b), foreseenChange(a, b).phase);
}

FrequencySearch searchFrequencies(ProbedFunction& h, double first, double last, double bandwidthGain)
{
    if (!(first < last))
        return FrequencySearch{};
    return Searcher(h, first, last, bandwidthGain).search();
}
