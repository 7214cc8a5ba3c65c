#include "analysis/loop/nyquist_sampling.h"

#include <algorithm>
#include <cmath>

#include "analysis/engine/evaluation_engine.h"
#include "common/numeric/angles.h"
#include "common/numeric/phase_unwrap.h"

namespace {

// Neighbours differ by at most this much in phase and in log gain (5 percent)...
constexpr double kMostTurn = 5 * kPi / 180;
const double kMostGainStep = std::log(1.05);
// ...or lie within a pixel of a graph a thousand pixels across the curve;
// a curve wider than the view about -1 (the unit circle with room) is
// zoomed there, and its pixel is that view's.
constexpr double kPixelOfExtent = 1e-3;
constexpr double kZoomedExtent = 4;
// Narrower intervals are not halved, relative to their upper end or, near
// omega = 0, to the lowest frequency of the sweep above 0: a pole or a zero
// on the contour stops the refinement here.
constexpr double kNarrowestInterval = 1e-10;
// A turn this large left between neighbours that cannot be halved: the curve jumps.
constexpr double kJump = kPi / 2;
// The contour passes poles on the imaginary axis this far to their right,
// relative to the lowest frequency of the sweep above 0: far below anything
// the graph shows, far above the rounding of the evaluation.
constexpr double kShiftOfLowestFrequency = 1e-4;

// Where the curve is evaluated and how its samples are made.
struct Contour {
    WorkAreas& areas;
    int probe;
    double shift;       // s = shift + j omega
    bool arithmetic;
    double lowest;      // the lowest frequency of the sweep above 0: the scale near omega = 0
    RunProgress* progress;
    int nearZeroDivisions;  // met so far: a pole on the contour
};

// Two evaluations a point: at omega and a little above, for the slope.
class SamplePlan : public EvaluationPlan {
public:
    SamplePlan(const Contour& contour, const double* omegas, int count)
        : contour_(contour), omegas_(omegas), values_(2 * size_t(count))
    {
    }

    int pointCount() const override { return int(values_.size() / 2); }
    int evaluationsOf(int) const override { return 2; }

    void pointsOf(int first, int end, double* sRe, double* sIm) const override
    {
        for (int point = first; point < end; ++point) {
            const double omega = omegas_[point];
            *sRe++ = contour_.shift;
            *sIm++ = omega;
            *sRe++ = contour_.shift;
            *sIm++ = omega + stepAbove(omega);
        }
    }

    void takeValues(int first, int end, const double* re, const double* im) override
    {
        for (size_t i = 2 * size_t(first); i < 2 * size_t(end); ++i)
            values_[i] = q_complex(*re++, *im++);
    }

    FrequencySample sample(int point) const
    {
        const double omega = omegas_[point];
        const q_complex value = values_[2 * size_t(point)];
        return FrequencySample{omega, value, slopeAt(value, values_[2 * size_t(point) + 1], stepAbove(omega)), 0};
    }

private:
    double stepAbove(double omega) const { return slopeStep(omega, contour_.lowest); }

    const Contour& contour_;
    const double* omegas_;
    std::vector<q_complex> values_;
};

// The samples at omegas, in plans of the size the engine takes.
bool evaluateAt(Contour& contour, const std::vector<double>& omegas, std::vector<FrequencySample>& samples)
{
    samples.clear();
    for (size_t first = 0; first < omegas.size(); first += kPlanPointCapacity) {
        const int count = int(std::min(omegas.size() - first, size_t(kPlanPointCapacity)));
        SamplePlan plan(contour, omegas.data() + first, count);
        AsidePlan aside{plan, {}};
        if (!evaluateAside(contour.areas, aside, contour.probe, contour.progress, 0))
            return false;
        contour.nearZeroDivisions += aside.tally.nearZero;
        for (int point = 0; point < count; ++point)
            samples.push_back(plan.sample(point));
    }
    return true;
}

// Above 1 where an interval needs a sample inside: its phase or gain step is
// too large and its ends lie farther apart than a pixel, or the angle of
// 1 + H (which the encirclements are counted from) turns too far.
double roughness(const FrequencySample& a, const FrequencySample& b, double pixel)
{
    const Change change = changeOf(a, b);
    const double reach = std::max(modulus(a.value), modulus(b.value));
    const double foreseenDistance = reach * std::max(change.phase, change.gain);
    const bool withinPixel = std::max(modulus(b.value - a.value), foreseenDistance) <= pixel;
    const double rough = withinPixel ? 0 : std::max(change.phase / kMostTurn, change.gain / kMostGainStep);
    return std::max(rough, changeOf(aroundMinusOne(a), aroundMinusOne(b)).phase / kMostTurn);
}

bool canHalve(const Contour& contour, const FrequencySample& a, const FrequencySample& b)
{
    const double narrowest = kNarrowestInterval * std::max(b.omega, contour.lowest);
    return isFinite(a.value) && isFinite(b.value) && b.omega - a.omega > narrowest;
}

double halfway(const Contour& contour, double a, double b)
{
    return contour.arithmetic || a == 0 ? 0.5 * (a + b) : std::sqrt(a) * std::sqrt(b);
}

// A pixel: the given share of the larger side of the box around the samples
// in the range, or of the view about -1.
double pixelOf(const std::vector<FrequencySample>& samples, double rangeStart)
{
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const FrequencySample& s : samples) {
        if (s.omega < rangeStart || !isFinite(s.value))
            continue;
        left = std::min(left, s.value.re);
        right = std::max(right, s.value.re);
        bottom = std::min(bottom, s.value.im);
        top = std::max(top, s.value.im);
    }
    return right >= left ? kPixelOfExtent * std::min(std::max(right - left, top - bottom), kZoomedExtent) : 0;
}

struct Rough {
    size_t interval;  // the samples interval and interval + 1
    double roughness;
};

// The intervals that need a sample, in order; the roughest when the cap leaves
// room for fewer.
std::vector<Rough> roughIntervals(const Contour& contour, const std::vector<FrequencySample>& samples, double pixel,
                                  bool& capped)
{
    std::vector<Rough> rough;
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        if (!canHalve(contour, samples[i], samples[i + 1]))
            continue;
        const double r = roughness(samples[i], samples[i + 1], pixel);
        if (r > 1)
            rough.push_back(Rough{i, r});
    }
    const size_t room = size_t(kNyquistSampleCap) - std::min(samples.size(), size_t(kNyquistSampleCap));
    if (rough.size() <= room)
        return rough;
    capped = true;
    std::stable_sort(rough.begin(), rough.end(),
                     [](const Rough& x, const Rough& y) { return x.roughness > y.roughness; });
    rough.resize(room);
    std::sort(rough.begin(), rough.end(), [](const Rough& x, const Rough& y) { return x.interval < y.interval; });
    return rough;
}

// Halves the rough intervals, round after round, until none is left.
bool refine(Contour& contour, std::vector<FrequencySample>& samples, double rangeStart, bool& capped)
{
    for (;;) {
        const std::vector<Rough> rough = roughIntervals(contour, samples, pixelOf(samples, rangeStart), capped);
        if (rough.empty())
            return true;

        std::vector<double> omegas;
        for (const Rough& r : rough)
            omegas.push_back(halfway(contour, samples[r.interval].omega, samples[r.interval + 1].omega));
        std::vector<FrequencySample> inside;
        if (!evaluateAt(contour, omegas, inside))
            return false;
        std::vector<FrequencySample> merged;
        merged.reserve(samples.size() + inside.size());
        size_t next = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            merged.push_back(samples[i]);
            if (next < rough.size() && rough[next].interval == i)
                merged.push_back(inside[next++]);
        }
        samples.swap(merged);
    }
}

// Neighbours that still turn far apart though their interval cannot be halved.
bool jumps(const Contour& contour, const std::vector<FrequencySample>& samples)
{
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const FrequencySample& a = samples[i];
        const FrequencySample& b = samples[i + 1];
        if (!isFinite(a.value) || !isFinite(b.value) || canHalve(contour, a, b))
            continue;
        if (std::max(seenTurn(a, b), seenTurn(aroundMinusOne(a), aroundMinusOne(b))) >= kJump)
            return true;
    }
    return false;
}

// The curve along one line of s, from the sweep's points and omega = 0.
std::optional<NyquistCurve> sampleAlong(Contour& contour, const FrequencyPoint* sweep, int count)
{
    std::vector<double> omegas;
    if (sweep[0].omega > 0)
        omegas.push_back(0);
    for (int i = 0; i < count; ++i)
        omegas.push_back(sweep[i].omega);
    std::vector<FrequencySample> samples;
    NyquistCurve curve;
    curve.shift = contour.shift;
    bool capped = false;
    if (!evaluateAt(contour, omegas, samples) || !refine(contour, samples, sweep[0].omega, capped))
        return std::nullopt;
    curve.complete = !capped;
    curve.continuous = !jumps(contour, samples);
    for (const FrequencySample& s : samples) {
        if (isFinite(s.value))
            curve.samples.push_back(s);
        else
            curve.finite = false;
    }
    unwrapPhases(curve.samples);
    const auto inRange = std::lower_bound(curve.samples.begin(), curve.samples.end(), sweep[0].omega,
                                          [](const FrequencySample& s, double omega) { return s.omega < omega; });
    curve.firstInRange = size_t(inRange - curve.samples.begin());
    return curve;
}

double lowestPositiveFrequency(const FrequencyPoint* sweep)
{
    return sweep[0].omega > 0 ? sweep[0].omega : sweep[1].omega;
}

}  // namespace

FrequencySample aroundMinusOne(const FrequencySample& s)
{
    const q_complex onePlus = q_complex(1, 0) + s.value;
    return FrequencySample{s.omega, onePlus, s.slope * s.value / onePlus, 0};
}

std::optional<NyquistCurve> sampleNyquistCurve(WorkAreas& w, int probe, const FrequencyPoint* sweep, int count,
                                               bool arithmetic, RunProgress* progress, double largestShift)
{
    const double lowest = lowestPositiveFrequency(sweep);
    Contour onAxis{w, probe, 0, arithmetic, lowest, progress, 0};
    std::optional<NyquistCurve> curve = sampleAlong(onAxis, sweep, count);
    if (!curve || (curve->finite && curve->continuous && onAxis.nearZeroDivisions == 0))
        return curve;
    const double shift = std::min(kShiftOfLowestFrequency * lowest, largestShift);
    Contour rightOfAxis{w, probe, shift, arithmetic, lowest, progress, 0};
    return sampleAlong(rightOfAxis, sweep, count);
}
