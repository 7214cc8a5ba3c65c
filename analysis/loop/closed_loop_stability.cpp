#include "analysis/loop/closed_loop_stability.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond the search radius |L| stays below this on the far edges...
constexpr double kFarGain = 0.5;
// ...seen at this many points along each far edge...
constexpr int kFarEdgeSamples = 64;
// ...at the radius and at each of this many doublings beyond it.
constexpr int kFarChecks = 3;
// Radii tried: from the larger of 1 and the left edge's distance, doubled at most this often.
constexpr int kMostDoublings = 48;
// The rightmost poles are sought from this left edge, moved left twice as far each time, down to the last.
constexpr double kFirstLeftEdge = -0.25;
constexpr double kFarthestLeftEdge = -1024;

// 1 + L: the closed loop's characteristic function.
class OnePlus : public SPlaneFunction {
public:
    explicit OnePlus(SPlaneFunction& loop) : loop_(loop) {}
    bool evaluate(const std::vector<SValue>& s, std::vector<SValue>& values, RunProgress* progress) override
    {
        if (!loop_.evaluate(s, values, progress))
            return false;
        for (SValue& value : values)
            value += 1.0;
        return true;
    }

private:
    SPlaneFunction& loop_;
};

// The far edges at radius r right of leftEdge: Re s = r, and Im s = -r and r.
void addFarEdges(double r, double leftEdge, std::vector<SValue>& s)
{
    for (int k = 0; k <= kFarEdgeSamples; ++k) {
        const double t = double(k) / kFarEdgeSamples;
        s.emplace_back(r, -r + 2 * r * t);
        const double re = leftEdge + (r - leftEdge) * t;
        s.emplace_back(re, r);
        s.emplace_back(re, -r);
    }
}

// Whether |L| stays below kFarGain at every point given.
bool farQuiet(std::vector<SValue>::const_iterator from, std::vector<SValue>::const_iterator to)
{
    return std::all_of(from, to, [](const SValue& v) {
        return std::isfinite(v.real()) && std::isfinite(v.imag()) && std::abs(v) < kFarGain;
    });
}

// The least radius whose far edges, and those of the next kFarChecks
// doublings, hold |L| below kFarGain; 0 when none does (or progress asked to
// stop). The radii are evaluated kFarChecks + 1 at a time.
double searchRadiusOf(SPlaneFunction& loop, double leftEdge, RunProgress* progress, long long& evaluations,
                      bool& stopped)
{
    const double first = std::max(1.0, std::abs(leftEdge));
    const int edgePoints = 3 * (kFarEdgeSamples + 1);
    int below = 0;  // consecutive radii so far with every |L| below kFarGain
    for (int from = 0; from <= kMostDoublings + kFarChecks; from += kFarChecks + 1) {
        std::vector<SValue> s, values;
        for (int k = from; k <= from + kFarChecks; ++k)
            addFarEdges(std::ldexp(first, k), leftEdge, s);
        if (!loop.evaluate(s, values, progress)) {
            stopped = true;
            return 0;
        }
        evaluations += static_cast<long long>(s.size());
        for (int k = from; k <= from + kFarChecks; ++k) {
            const auto edges = values.cbegin() + (k - from) * edgePoints;
            below = farQuiet(edges, edges + edgePoints) ? below + 1 : 0;
            if (below == kFarChecks + 1)
                return std::ldexp(first, k - kFarChecks);
        }
    }
    return 0;
}

// On the axis: a real part within a rounding or so of |s|, or s itself that
// near the origin beside the search radius (a pole at 0 refines to a tiny s).
bool onAxis(const SValue& s, double radius)
{
    return std::abs(s.real()) <= kOnAxisShare * std::abs(s) || std::abs(s) <= kOnAxisShare * radius;
}

// How far right of the axis a contour may pass: half the least real part of
// what lies right of the axis, a quarter of the axis poles' spacing.
double clearanceOf(const ClosedLoopStability& result)
{
    const std::vector<ZeroOrPole>& axis = result.openLoopAxisPoles;
    if (axis.empty())
        return 0;
    double clearance = result.searchRadius;
    for (const std::vector<ZeroOrPole>* list : {&result.found.zeros, &result.found.poles})
        for (const ZeroOrPole& z : *list)
            if (z.s.real() > 0 && !onAxis(z.s, result.searchRadius))
                clearance = std::min(clearance, 0.5 * z.s.real());
    for (size_t i = 0; i + 1 < axis.size(); ++i)
        for (size_t j = i + 1; j < axis.size(); ++j)
            clearance = std::min(clearance, 0.25 * std::abs(axis[i].s - axis[j].s));
    return clearance;
}

void classify(ClosedLoopStability& result)
{
    for (const ZeroOrPole& z : result.found.zeros)
        if (z.s.real() >= 0 || onAxis(z.s, result.searchRadius))
            result.unstableClosedLoopPoles.push_back(z);
    for (const ZeroOrPole& p : result.found.poles) {
        if (onAxis(p.s, result.searchRadius))
            result.openLoopAxisPoles.push_back(p);
        else if (p.s.real() > 0)
            result.openLoopUnstablePoles.push_back(p);
    }
    result.verdict = result.unstableClosedLoopPoles.empty() ? StabilityVerdict::Stable : StabilityVerdict::Unstable;
    result.axisClearance = clearanceOf(result);
}

int multiplicities(const std::vector<ZeroOrPole>& list)
{
    int total = 0;
    for (const ZeroOrPole& z : list)
        total += z.multiplicity;
    return total;
}

}  // namespace

int ClosedLoopStability::unstableClosedLoopCount() const { return multiplicities(unstableClosedLoopPoles); }
int ClosedLoopStability::openLoopUnstableCount() const { return multiplicities(openLoopUnstablePoles); }

ClosedLoopStability closedLoopPolesRightOf(SPlaneFunction& loop, double leftEdge, const FinderSettings& settings,
                                           RunProgress* progress)
{
    ClosedLoopStability result;
    bool stopped = false;
    long long evaluations = 0;
    result.searchRadius = searchRadiusOf(loop, leftEdge, progress, evaluations, stopped);
    if (stopped || result.searchRadius == 0) {
        result.found.evaluations = evaluations;
        if (stopped)
            result.found.trouble = FinderTrouble::Cancelled;
        result.undecided = stopped ? UndecidedReason::Finder : UndecidedReason::NotFallingOff;
        return result;
    }
    OnePlus characteristic(loop);
    FinderSettings left = settings;
    left.evaluationCap = std::max(0LL, settings.evaluationCap - evaluations);
    const double r = result.searchRadius;
    result.found = findZerosAndPoles(characteristic, SRegion{leftEdge, r, -r, r}, left, progress);
    result.found.evaluations += evaluations;
    if (!result.found.resolved()) {
        result.undecided = UndecidedReason::Finder;
        return result;
    }
    classify(result);
    return result;
}

ClosedLoopStability closedLoopStability(SPlaneFunction& loop, const FinderSettings& settings, RunProgress* progress)
{
    return closedLoopPolesRightOf(loop, 0, settings, progress);
}

RightmostPoles rightmostClosedLoopPoles(SPlaneFunction& loop, int count, const FinderSettings& settings,
                                        RunProgress* progress)
{
    RightmostPoles rightmost;
    for (double leftEdge = kFirstLeftEdge; leftEdge >= kFarthestLeftEdge; leftEdge *= 2) {
        rightmost.last = closedLoopPolesRightOf(loop, leftEdge, settings, progress);
        if (rightmost.last.verdict == StabilityVerdict::CannotDecide)
            return rightmost;
        rightmost.poles = rightmost.last.found.zeros;
        if (multiplicities(rightmost.poles) >= count)
            break;
    }
    int total = 0;
    size_t kept = 0;
    while (kept < rightmost.poles.size() && total < count)
        total += rightmost.poles[kept++].multiplicity;
    rightmost.poles.resize(kept);
    return rightmost;
}

const char* verdictText(StabilityVerdict verdict)
{
    switch (verdict) {
    case StabilityVerdict::Stable: return "stable";
    case StabilityVerdict::Unstable: return "unstable";
    case StabilityVerdict::CannotDecide: break;
    }
    return "cannot decide";
}

std::string undecidedText(const ClosedLoopStability& stability)
{
    switch (stability.undecided) {
    case UndecidedReason::None: return std::string();
    case UndecidedReason::NotFallingOff:
        return "|L(s)| does not fall below 0.5 far out in the right half-plane (the loop is not strictly proper), "
               "so the search for closed-loop poles has no bound";
    case UndecidedReason::Finder: break;
    }
    return finderTroubleText(stability.found);
}
