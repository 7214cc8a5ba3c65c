#include "analysis/loop/root_locus.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "analysis/engine/evaluation_engine.h"

namespace {

// Newton steps on 1 + L in s, at one value of the constant: at most this many,
// ended when a step is within a few roundings of s.
constexpr int kMostNewtonSteps = 40;
constexpr double kNewtonStop = 4e-15;
// The derivative of 1 + L is its difference quotient over this share of |s| (at least of 1).
constexpr double kDifferenceShare = 1e-7;
// Regula falsi on the real part: at most this many values tried.
constexpr int kMostCrossingSteps = 80;
// A value bracket this narrow beside the value is settled.
constexpr double kValueStop = 4e-16;
// A refined pole whose real part is this small beside |s| lies on the axis.
constexpr double kOnAxis = 1e-14;

// The poles of one value, each of a multiple pole's as often as its multiplicity.
struct LocusStep {
    double value;
    std::vector<SValue> poles;
};

// Nearest continuation: pairs taken shortest first. next[i] is the pole of
// the later step continuing pole i of the earlier one, or -1.
struct Matching {
    std::vector<int> next;
    std::vector<bool> taken;  // of the later step's poles
    double longest = 0;       // the longest paired step
};

Matching match(const LocusStep& from, const LocusStep& to)
{
    std::vector<std::tuple<double, int, int>> pairs;
    for (size_t i = 0; i < from.poles.size(); ++i)
        for (size_t j = 0; j < to.poles.size(); ++j)
            pairs.emplace_back(std::abs(to.poles[j] - from.poles[i]), int(i), int(j));
    std::sort(pairs.begin(), pairs.end());
    Matching m{std::vector<int>(from.poles.size(), -1), std::vector<bool>(to.poles.size(), false), 0};
    for (const auto& [distance, i, j] : pairs) {
        if (m.next[i] >= 0 || m.taken[j])
            continue;
        m.next[i] = j;
        m.taken[j] = true;
        m.longest = std::max(m.longest, distance);
    }
    return m;
}

double distanceToEdge(const SRegion& r, SValue s)
{
    return std::min({s.real() - r.re0, r.re1 - s.real(), s.imag() - r.im0, r.im1 - s.imag()});
}

double largerSide(const SRegion& r) { return std::max(r.re1 - r.re0, r.im1 - r.im0); }

// Halfway between two values: geometric between positive ones, whose loci are
// read over decades.
double midValue(double a, double b) { return a > 0 && b > 0 ? std::sqrt(a) * std::sqrt(b) : 0.5 * (a + b); }

class LocusTracer {
public:
    LocusTracer(ParameterLoop& loop, const SRegion& region, const RootLocusSettings& settings, RunProgress* progress)
        : loop_(loop), region_(region), settings_(settings), progress_(progress),
          jump_(settings.jumpShare * largerSide(region))
    {
    }

    RootLocus run(std::vector<double> values);

private:
    bool fail(LocusTrouble trouble, double value, std::string text);
    bool stepAt(double value, LocusStep& step);
    bool jumps(const LocusStep& from, const LocusStep& to) const;
    bool follow(const LocusStep& from, LocusStep to, int depth);
    void joinBranches();
    bool findOpenLoop();
    bool newtonOnPole(double value, SValue& s);
    void refineCrossing(AxisCrossing& crossing, LocusPoint a, LocusPoint b);
    void findCrossings();

    ParameterLoop& loop_;
    const SRegion region_;
    const RootLocusSettings settings_;
    RunProgress* progress_;
    const double jump_;
    std::vector<LocusStep> steps_;
    int insertionsLeft_ = 0;
    RootLocus locus_;
};

bool LocusTracer::fail(LocusTrouble trouble, double value, std::string text)
{
    locus_.trouble = trouble;
    locus_.troubleValue = value;
    locus_.troubleText = std::move(text);
    return false;
}

bool LocusTracer::stepAt(double value, LocusStep& step)
{
    if (progress_ && progress_->cancelRequested)
        return fail(LocusTrouble::Cancelled, value, "the search was stopped");
    std::string error;
    SPlaneFunction* loop = loop_.loopAt(value, error);
    if (!loop)
        return fail(LocusTrouble::Loop, value, error);
    ClosedLoopCharacteristic characteristic(*loop);
    const ZerosAndPoles found = findZerosAndPoles(characteristic, region_, settings_.finder, progress_);
    if (found.trouble == FinderTrouble::Cancelled)
        return fail(LocusTrouble::Cancelled, value, finderTroubleText(found));
    if (!found.resolved()) {
        locus_.found = found;
        return fail(LocusTrouble::Finder, value, finderTroubleText(found));
    }
    step.value = value;
    step.poles.clear();
    for (const ZeroOrPole& z : found.zeros)
        step.poles.insert(step.poles.end(), z.multiplicity, z.s);
    return true;
}

// A pole moved further than a jump, or one came or went away from the
// region's edges (a step with no poles at all, as at a gain of 0, excepted).
bool LocusTracer::jumps(const LocusStep& from, const LocusStep& to) const
{
    if (from.poles.empty() || to.poles.empty())
        return false;
    const Matching m = match(from, to);
    if (m.longest > jump_)
        return true;
    for (size_t i = 0; i < from.poles.size(); ++i)
        if (m.next[i] < 0 && distanceToEdge(region_, from.poles[i]) > jump_)
            return true;
    for (size_t j = 0; j < to.poles.size(); ++j)
        if (!m.taken[j] && distanceToEdge(region_, to.poles[j]) > jump_)
            return true;
    return false;
}

// Appends the steps after from up to to, values inserted where a branch jumps.
bool LocusTracer::follow(const LocusStep& from, LocusStep to, int depth)
{
    const double mid = midValue(from.value, to.value);
    const bool splittable = mid > from.value && mid < to.value;
    if (depth < settings_.deepestInsertion && insertionsLeft_ > 0 && splittable && jumps(from, to)) {
        LocusStep middle;
        --insertionsLeft_;
        ++locus_.insertedValues;
        if (!stepAt(mid, middle) || !follow(from, middle, depth + 1))
            return false;
        const LocusStep reached = steps_.back();
        return follow(reached, std::move(to), depth + 1);
    }
    steps_.push_back(std::move(to));
    return true;
}

// Branches from the steps: a pole continues its branch unless it jumped
// further than insertion could close, a pole without a predecessor starts one.
void LocusTracer::joinBranches()
{
    std::vector<int> branchOf;
    for (size_t k = 0; k < steps_.size(); ++k) {
        const LocusStep& step = steps_[k];
        std::vector<int> branchNow(step.poles.size(), -1);
        if (k > 0) {
            const LocusStep& before = steps_[k - 1];
            const Matching m = match(before, step);
            for (size_t i = 0; i < before.poles.size(); ++i) {
                const int j = m.next[i];
                if (j < 0)
                    continue;
                if (std::abs(step.poles[j] - before.poles[i]) > jump_)
                    ++locus_.brokenJumps;
                else
                    branchNow[j] = branchOf[i];
            }
        }
        for (size_t j = 0; j < step.poles.size(); ++j) {
            if (branchNow[j] < 0) {
                branchNow[j] = int(locus_.branches.size());
                locus_.branches.emplace_back();
            }
            locus_.branches[branchNow[j]].points.push_back({step.value, step.poles[j]});
        }
        branchOf.swap(branchNow);
    }
}

bool LocusTracer::findOpenLoop()
{
    const auto nonzero = std::find_if(locus_.values.begin(), locus_.values.end(), [](double v) { return v != 0; });
    if (nonzero == locus_.values.end())
        return true;
    locus_.openLoopValue = *nonzero;
    std::string error;
    SPlaneFunction* loop = loop_.loopAt(*nonzero, error);
    if (!loop)
        return fail(LocusTrouble::Loop, *nonzero, error);
    locus_.openLoop = findZerosAndPoles(*loop, region_, settings_.finder, progress_);
    if (locus_.openLoop.trouble == FinderTrouble::Cancelled)
        return fail(LocusTrouble::Cancelled, *nonzero, finderTroubleText(locus_.openLoop));
    return true;
}

// s moved onto the closed-loop pole nearest it at value; false when the
// steps do not settle.
bool LocusTracer::newtonOnPole(double value, SValue& s)
{
    std::string error;
    SPlaneFunction* loop = loop_.loopAt(value, error);
    if (!loop)
        return false;
    ClosedLoopCharacteristic f(*loop);
    std::vector<SValue> at(2), values;
    for (int step = 0; step < kMostNewtonSteps; ++step) {
        const double h = kDifferenceShare * std::max(1.0, std::abs(s));
        at[0] = s;
        at[1] = s + h;
        if (!f.evaluate(at, values, progress_))
            return false;
        if (values[0] == SValue(0))
            return true;
        const SValue slope = (values[1] - values[0]) / h;
        const SValue move = values[0] / slope;
        if (!std::isfinite(move.real()) || !std::isfinite(move.imag()))
            return false;
        s -= move;
        if (std::abs(move) <= kNewtonStop * std::max(1.0, std::abs(s)))
            return true;
    }
    return false;
}

// Regula falsi (the Illinois kind) on the real part of the branch's pole
// between two points either side of the axis.
void LocusTracer::refineCrossing(AxisCrossing& crossing, LocusPoint a, LocusPoint b)
{
    double reA = a.s.real();
    double reB = b.s.real();
    int sameSide = 0;
    for (int step = 0; step < kMostCrossingSteps; ++step) {
        const double share = reA / (reA - reB);
        const double value = a.value + (b.value - a.value) * share;
        SValue s = a.s + (b.s - a.s) * share;
        if (!(value > a.value && value < b.value) || !newtonOnPole(value, s))
            break;
        crossing.value = value;
        crossing.omega = s.imag();
        if (std::abs(s.real()) <= kOnAxis * std::max(1.0, std::abs(s)) ||
            b.value - a.value <= kValueStop * std::abs(value)) {
            crossing.refined = true;
            return;
        }
        const bool onA = std::signbit(s.real()) == std::signbit(reA);
        LocusPoint& moved = onA ? a : b;
        moved = {value, s};
        (onA ? reA : reB) = s.real();
        // The other end halved when the same end moves twice running.
        sameSide = onA ? std::max(sameSide, 0) + 1 : std::min(sameSide, 0) - 1;
        if (sameSide >= 2)
            reB *= 0.5;
        else if (sameSide <= -2)
            reA *= 0.5;
    }
    crossing.refined = false;
}

void LocusTracer::findCrossings()
{
    for (size_t k = 0; k < locus_.branches.size(); ++k) {
        const std::vector<LocusPoint>& points = locus_.branches[k].points;
        for (size_t i = 1; i < points.size(); ++i) {
            const LocusPoint& a = points[i - 1];
            const LocusPoint& b = points[i];
            const bool changes = a.s.real() != 0 && (b.s.real() == 0 || std::signbit(a.s.real()) != std::signbit(b.s.real()));
            if (!changes)
                continue;
            AxisCrossing crossing{b.value, b.s.imag(), int(k), a.s.real() < 0, b.s.real() == 0};
            if (b.s.real() != 0) {
                const double share = a.s.real() / (a.s.real() - b.s.real());
                crossing.value = a.value + (b.value - a.value) * share;
                crossing.omega = (a.s + (b.s - a.s) * share).imag();
                refineCrossing(crossing, a, b);
            }
            locus_.crossings.push_back(crossing);
        }
    }
}

RootLocus LocusTracer::run(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    insertionsLeft_ = settings_.insertedPerValue * int(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        LocusStep step;
        if (!stepAt(values[i], step))
            return locus_;
        if (i == 0)
            steps_.push_back(std::move(step));
        else if (!follow(LocusStep(steps_.back()), std::move(step), 0))
            return locus_;
    }
    for (const LocusStep& step : steps_)
        locus_.values.push_back(step.value);
    if (!findOpenLoop())
        return locus_;
    joinBranches();
    findCrossings();
    if (progress_ && progress_->cancelRequested)
        fail(LocusTrouble::Cancelled, locus_.values.back(), "the search was stopped");
    return locus_;
}

}  // namespace

bool ClosedLoopCharacteristic::evaluate(const std::vector<SValue>& s, std::vector<SValue>& values,
                                        RunProgress* progress)
{
    if (!loop_.evaluate(s, values, progress))
        return false;
    for (SValue& v : values)
        v += 1.0;
    return true;
}

RootLocus findRootLocus(ParameterLoop& loop, const std::vector<double>& values, const SRegion& region,
                        const RootLocusSettings& settings, RunProgress* progress)
{
    return LocusTracer(loop, region, settings, progress).run(values);
}
