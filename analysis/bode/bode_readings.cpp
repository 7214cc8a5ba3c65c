#include "analysis/bode/bode_readings.h"

#include <cmath>
#include <vector>

#include "analysis/bode/frequency_search.h"
#include "analysis/engine/limit_at_zero.h"
#include "common/numeric/angles.h"
#include "common/numeric/root_finding.h"
#include "analysis/output/translatable.h"

namespace {

// The gain 3 dB down, as a ratio.
const double kBandwidthRatio = std::pow(10.0, -3.0 / 20);
// A sample counts as a local maximum of the gain only when it stands above
// both neighbours by more than the evaluation's rounding.
constexpr double kStandOut = 1e-10;
// A gain this near 1 at this many neighbouring samples is 1 over a stretch, not
// at a crossing: the samples near a crossing differ by a fraction of a dB.
constexpr double kUnityGainRounding = 1e-12;
constexpr size_t kUnityGainRun = 3;

// EmptyReason a reading is empty.
constexpr EmptyReason kNoFiniteValue{"the probed function is not finite at any frequency of the sweep",
                                     TRANSLATABLE("Readings", "掃引範囲のどの周波数でも値が有限でない")};
constexpr EmptyReason kSearchCapped{
    "H changes too fast in the swept range for the readings' search to follow",
    TRANSLATABLE("Readings", "掃引範囲で H の変化が速すぎ、読み取り値の探索で追えない")};
constexpr EmptyReason kNoGainCrossing{"the gain does not cross 0 dB in the swept range",
                                      TRANSLATABLE("Readings", "掃引範囲でゲインが 0 dB を横切らない")};
constexpr EmptyReason kUnityGainStretch{
    "the gain is 0 dB over a stretch of the swept range (a loop gain of 1): no single frequency is the crossover",
    TRANSLATABLE("Readings",
                 "掃引範囲の一区間でゲインが 0 dB のまま (ループゲイン 1) で、交差周波数が一つに決まらない")};
constexpr EmptyReason kNoPhaseCrossing{"the phase does not cross -180 degrees in the swept range",
                                       TRANSLATABLE("Readings", "掃引範囲で位相が -180° を横切らない")};
constexpr EmptyReason kNoGainAtZero{"the gain has no finite limit as s goes to 0",
                                    TRANSLATABLE("Readings", "s→0 でゲインが有限の値に収束しない")};
constexpr EmptyReason kZeroGainAtZero{"the gain at s = 0 is 0", TRANSLATABLE("Readings", "s = 0 でのゲインが 0")};
constexpr EmptyReason kStartsBelowBandwidth{
    "the gain is already 3 dB below its value at s = 0 where the sweep starts",
    TRANSLATABLE("Readings", "掃引の始点ですでにゲインが s = 0 での値より 3 dB 以上低い")};
constexpr EmptyReason kNoBandwidthFall{"the gain does not fall 3 dB below its value at s = 0 in the swept range",
                                       TRANSLATABLE("Readings", "掃引範囲でゲインが s = 0 での値より 3 dB 下がらない")};
constexpr EmptyReason kNoPeak{"the gain has no local maximum inside the swept range",
                              TRANSLATABLE("Readings", "掃引範囲の内側にゲインの極大がない")};

using Samples = std::vector<FrequencySample>;

// Every crossing and the margin there; the one nearest zero is the reading.
struct Margin {
    Reading omega;
    Reading value;
    std::vector<MarginAt> all;

    void offer(double crossingOmega, double margin)
    {
        all.push_back(MarginAt{margin, crossingOmega});
        if (!value || std::abs(margin) < std::abs(*value)) {
            omega = crossingOmega;
            value = margin;
        }
    }
};

// A value of exactly zero at a sample counts for the interval that ends there
// (or, for the first sample, the one that starts there), so it counts once.
bool changesSign(double g0, double g1, bool firstInterval)
{
    if (g0 == 0)
        return firstInterval;
    return g1 == 0 || (g0 < 0) != (g1 < 0);
}

bool unityGainOverAStretch(const Samples& samples)
{
    size_t run = 0;
    for (const FrequencySample& sample : samples) {
        run = std::abs(modulus(sample.value) - 1) <= kUnityGainRounding ? run + 1 : 0;
        if (run == kUnityGainRun)
            return true;
    }
    return false;
}

// The delay that turns the loop through the phase margin (taken within [0, 360)
// degrees) at the crossover omega; none at omega = 0, where no delay turns it.
void offerDelayMargin(const MarginAt& phaseMargin, std::vector<MarginAt>& delayMargins)
{
    if (phaseMargin.omega <= 0)
        return;
    const double turn = phaseMargin.value < 0 ? phaseMargin.value + 360 : phaseMargin.value;
    delayMargins.push_back(MarginAt{turn / kDegreesPerRadian / phaseMargin.omega, phaseMargin.omega});
}

// The phase margin, in degrees, with the delay margin it gives.
void findGainCrossover(const Samples& samples, ProbedFunction& h, BodeReadings& readings)
{
    if (unityGainOverAStretch(samples)) {
        readings.gainCrossover = readings.phaseMargin = readings.delayMargin = kUnityGainStretch.reading();
        return;
    }
    const RealFunction aboveUnity = [&h](double omega) { return modulus(h.atOmega(omega)) - 1; };
    Margin phaseMargin;
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const double g0 = modulus(samples[i].value) - 1;
        const double g1 = modulus(samples[i + 1].value) - 1;
        if (!changesSign(g0, g1, i == 0))
            continue;
        const double omega = bracketedRoot(aboveUnity, samples[i].omega, samples[i + 1].omega, g0, g1);
        phaseMargin.offer(omega, wrappedAngle(kPi + argumentOf(h.atOmega(omega))) * kDegreesPerRadian);
    }
    if (!phaseMargin.value) {
        readings.gainCrossover = readings.phaseMargin = readings.delayMargin = kNoGainCrossing.reading();
        return;
    }
    readings.phaseMargins = phaseMargin.all;
    for (const MarginAt& margin : phaseMargin.all)
        offerDelayMargin(margin, readings.delayMargins);
    readings.gainCrossover = phaseMargin.omega;
    readings.phaseMargin = phaseMargin.value;
    readings.delayMargin = *phaseMargin.value / kDegreesPerRadian / *phaseMargin.omega;
}

// Which odd multiple of pi below phase: level index m for the level (2m + 1) pi.
double levelIndex(double phase) { return std::floor((phase - kPi) / kTwoPi); }

void findPhaseCrossover(const Samples& samples, ProbedFunction& h, BodeReadings& readings)
{
    Margin gainMargin;
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const double m0 = levelIndex(samples[i].phase);
        const double m1 = levelIndex(samples[i + 1].phase);
        if (m0 == m1)
            continue;
        const double level = kPi + kTwoPi * std::max(m0, m1);
        const RealFunction fromLevel = [&h, level](double omega) {
            return wrappedAngle(argumentOf(h.atOmega(omega)) - level);
        };
        const double omega = bracketedRoot(fromLevel, samples[i].omega, samples[i + 1].omega,
                                           samples[i].phase - level, samples[i + 1].phase - level);
        gainMargin.offer(omega, -decibels(modulus(h.atOmega(omega))));
    }
    readings.gainMargins = gainMargin.all;
    readings.phaseCrossover = gainMargin.value ? gainMargin.omega : kNoPhaseCrossing.reading();
    readings.gainMargin = gainMargin.value ? gainMargin.value : kNoPhaseCrossing.reading();
}

// The first fall below the gain at s = 0 less 3 dB, looked for at bandwidthGain.
Reading bandwidth(const Samples& samples, ProbedFunction& h, double bandwidthGain)
{
    const RealFunction aboveLevel = [&h, bandwidthGain](double omega) {
        return modulus(h.atOmega(omega)) - bandwidthGain;
    };
    auto levelOf = [bandwidthGain](const FrequencySample& s) { return modulus(s.value) - bandwidthGain; };
    if (levelOf(samples[0]) < 0)
        return kStartsBelowBandwidth.reading();
    for (size_t i = 1; i < samples.size(); ++i) {
        const double g1 = levelOf(samples[i]);
        if (g1 < 0)
            return bracketedRoot(aboveLevel, samples[i - 1].omega, samples[i].omega, levelOf(samples[i - 1]), g1);
    }
    return kNoBandwidthFall.reading();
}

// The gain at s = 0 less 3 dB, or why there is none.
Reading bandwidthGain(ProbedFunction& h)
{
    const std::optional<q_complex> dc = valueAtZero(h);
    if (!dc)
        return kNoGainAtZero.reading();
    if (modulus(*dc) == 0)
        return kZeroGainAtZero.reading();
    return modulus(*dc) * kBandwidthRatio;
}

// A quantity read off H's value: the gain, or the closeness to -1.
using ValueMeasure = double (*)(const q_complex&);

double gainOf(const q_complex& value) { return modulus(value); }
double closenessToMinusOne(const q_complex& value) { return -modulus(value + q_complex(1, 0)); }

struct Extremum {
    double omega;
    double value;
};

// The largest local maximum of measure over the samples, each found by golden
// sections between the neighbours of a sample that stands above them.
std::optional<Extremum> largestLocalMaximum(const Samples& samples, ValueMeasure measure, ProbedFunction& h)
{
    const RealFunction f = [&h, measure](double omega) { return measure(h.atOmega(omega)); };
    std::optional<Extremum> best;
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        const double here = measure(samples[i].value);
        const double threshold = std::abs(here) * kStandOut;
        if (here - measure(samples[i - 1].value) <= threshold || here - measure(samples[i + 1].value) <= threshold)
            continue;
        const double omega = maximumInside(f, samples[i - 1].omega, samples[i + 1].omega);
        const double value = f(omega);
        const Extremum found = value > here ? Extremum{omega, value} : Extremum{samples[i].omega, here};
        if (!best || found.value > best->value)
            best = found;
    }
    return best;
}

void findPeak(const Samples& samples, ProbedFunction& h, BodeReadings& readings)
{
    const std::optional<Extremum> peak = largestLocalMaximum(samples, gainOf, h);
    if (!peak) {
        readings.peakGain = readings.peakOmega = kNoPeak.reading();
        return;
    }
    readings.peakOmega = peak->omega;
    readings.peakGain = decibels(peak->value);
}

// The least |1 + H| of the range: at an end, or a local minimum between them.
void findStabilityMargin(const Samples& samples, ProbedFunction& h, BodeReadings& readings)
{
    Extremum nearest{samples.front().omega, closenessToMinusOne(samples.front().value)};
    const double lastCloseness = closenessToMinusOne(samples.back().value);
    if (lastCloseness > nearest.value)
        nearest = Extremum{samples.back().omega, lastCloseness};
    const std::optional<Extremum> inside = largestLocalMaximum(samples, closenessToMinusOne, h);
    if (inside && inside->value > nearest.value)
        nearest = *inside;
    readings.stabilityMarginOmega = nearest.omega;
    readings.stabilityMargin = -nearest.value;
}

BodeReadings allNone(const EmptyReason& why)
{
    const Reading none = why.reading();
    BodeReadings readings;
    readings.gainCrossover = readings.phaseMargin = readings.phaseCrossover = readings.gainMargin = none;
    readings.bandwidth = readings.peakGain = readings.peakOmega = readings.delayMargin = none;
    readings.stabilityMargin = readings.stabilityMarginOmega = none;
    return readings;
}

}  // namespace

BodeReadings bodeReadings(const FrequencyPoint* points, int count, ProbedFunction& h)
{
    if (count < 2)
        return allNone(kNoFiniteValue);
    const Reading level = bandwidthGain(h);
    const FrequencySearch search = searchFrequencies(h, points[0].omega, points[count - 1].omega, level ? *level : 0);
    if (search.samples.empty())
        return allNone(kNoFiniteValue);
    if (!search.complete)
        return allNone(kSearchCapped);
    BodeReadings readings;
    findGainCrossover(search.samples, h, readings);
    findPhaseCrossover(search.samples, h, readings);
    readings.bandwidth = level ? bandwidth(search.samples, h, *level) : level;
    findPeak(search.samples, h, readings);
    findStabilityMargin(search.samples, h, readings);
    return readings;
}
