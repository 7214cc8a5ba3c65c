#include "analysis/loop/cell_boundary.h"

#include <algorithm>
#include <cmath>

#include "analysis/bode/frequency_search.h"
#include "common/numeric/angles.h"

namespace {

// Neighbouring samples of a boundary differ by less than this in phase...
constexpr double kSafeTurn = kPi / 4;
// ...and by less than this factor in modulus (its logarithm).
const double kSafeGainStep = std::log(4.0);

// Why a step between two samples needs a sample inside, or nothing.
enum class StepNeed { None, Halve, NotFinite };

StepNeed needOf(const SideSample& a, const SideSample& b)
{
    const bool finiteA = isFinite(a.value), finiteB = isFinite(b.value);
    if (!finiteA && !finiteB)
        return StepNeed::NotFinite;
    const bool zeroA = a.value == SValue(0), zeroB = b.value == SValue(0);
    // Zero at both ends: nothing to follow (a function zero over the cell is told by its winding).
    if (zeroA && zeroB)
        return StepNeed::None;
    if (!finiteA || !finiteB || zeroA || zeroB)
        return StepNeed::Halve;
    const double turn = std::abs(wrappedAngle(b.phase - a.phase));
    const double gain = std::abs(b.lnAbs - a.lnAbs);
    return turn > kSafeTurn || gain > kSafeGainStep ? StepNeed::Halve : StepNeed::None;
}

void addTurns(const std::vector<SideSample>& samples, bool forward, double& net, CellWinding& w)
{
    const size_t n = samples.size();
    for (size_t k = 0; k + 1 < n; ++k) {
        const SideSample& a = samples[forward ? k : n - 1 - k];
        const SideSample& b = samples[forward ? k + 1 : n - 2 - k];
        const double turn = wrappedAngle(b.phase - a.phase);
        net += turn;
        w.variation += std::abs(turn);
    }
    for (const SideSample& s : samples)
        w.allZero = w.allZero && s.value == SValue(0);
}

// The sum over a cell's zeros less that over its poles, from the boundary:
// (1 / 2 pi j) times the integral of s d(ln f), by the midpoint rule on the
// samples. Divided by the net count, where a lone zero or pole lies.
void addMoment(const CellSide& side, bool forward, SValue& moment)
{
    const std::vector<SideSample>& samples = side.samples;
    const size_t n = samples.size();
    for (size_t k = 0; k + 1 < n; ++k) {
        const SideSample& a = samples[forward ? k : n - 1 - k];
        const SideSample& b = samples[forward ? k + 1 : n - 2 - k];
        const SValue change(b.lnAbs - a.lnAbs, wrappedAngle(b.phase - a.phase));
        moment += side.pointAt(0.5 * (a.at + b.at)) * change;
    }
}

// A sample that leaves the chord of its neighbours by more than this share of
// its larger step marks both steps rough: f bends there faster than the
// samples follow, or jumps (a branch cut: the sample then leaves the chord by
// half its step, however finely the side is sampled).
constexpr double kMostBend = 0.3;
// Steps smaller than this share of |f| do not move its phase enough to matter.
constexpr double kNegligibleStep = 1e-3;

bool bendsTooMuch(const SideSample& a, const SideSample& m, const SideSample& b)
{
    if (!isFinite(a.value) || !isFinite(m.value) || !isFinite(b.value))
        return false;
    const double before = std::abs(m.value - a.value), after = std::abs(b.value - m.value);
    const double step = std::max(before, after);
    if (step <= kNegligibleStep * std::abs(m.value))
        return false;
    const SValue chord = a.value + (b.value - a.value) * ((m.at - a.at) / (b.at - a.at));
    return std::abs(m.value - chord) > kMostBend * step;
}

// The part of a side between two places, its ends among its samples.
CellSide pieceOf(const CellSide& side, double from, double to)
{
    CellSide piece{side.horizontal, side.fixed, {}};
    for (const SideSample& s : side.samples)
        if (s.at >= from && s.at <= to)
            piece.samples.push_back(s);
    return piece;
}

// A side with a sample added at a place, from the new line that ends there.
void addSample(CellSide& side, const SideSample& sample)
{
    auto at = std::lower_bound(side.samples.begin(), side.samples.end(), sample.at,
                               [](const SideSample& s, double place) { return s.at < place; });
    if (at == side.samples.end() || at->at != sample.at)
        side.samples.insert(at, sample);
}

}  // namespace

bool isFinite(const SValue& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

SideSample sampleOf(double at, const SValue& value) { return SideSample{at, value, std::log(std::abs(value)), std::arg(value)}; }

CellWinding windingOf(const FinderCell& cell)
{
    CellWinding w;
    double net = 0;
    addTurns(cell.bottom.samples, true, net, w);
    addTurns(cell.right.samples, true, net, w);
    addTurns(cell.top.samples, false, net, w);
    addTurns(cell.left.samples, false, net, w);
    w.net = static_cast<int>(std::lround(net / (2 * kPi)));
    return w;
}

SValue centreOfCount(const FinderCell& cell, int net)
{
    SValue moment = 0;
    addMoment(cell.bottom, true, moment);
    addMoment(cell.right, true, moment);
    addMoment(cell.top, false, moment);
    addMoment(cell.left, false, moment);
    return moment / SValue(0, 2 * kPi * net);
}

double widthOf(const SRegion& r) { return r.re1 - r.re0; }
double heightOf(const SRegion& r) { return r.im1 - r.im0; }
double sizeOf(const SRegion& r) { return std::max(widthOf(r), heightOf(r)); }
SValue centreOf(const SRegion& r) { return SValue(0.5 * (r.re0 + r.re1), 0.5 * (r.im0 + r.im1)); }

std::vector<size_t> roughSteps(CellSide& side, double finest)
{
    const std::vector<SideSample>& samples = side.samples;
    std::vector<char> rough(samples.size(), 0);
    for (size_t k = 0; k + 1 < samples.size(); ++k) {
        const StepNeed need = needOf(samples[k], samples[k + 1]);
        if (need == StepNeed::NotFinite) {
            side.blocked = true;
            side.blockedAt = samples[k].at;
            return {};
        }
        rough[k] = rough[k] || need == StepNeed::Halve;
        if (k > 0 && bendsTooMuch(samples[k - 1], samples[k], samples[k + 1]))
            rough[k - 1] = rough[k] = 1;
    }
    std::vector<size_t> steps;
    for (size_t k = 0; k + 1 < samples.size(); ++k) {
        if (!rough[k])
            continue;
        const SideSample& a = samples[k];
        const SideSample& b = samples[k + 1];
        if (b.at - a.at <= finest) {
            side.blocked = true;
            side.blockedAt = 0.5 * (a.at + b.at);
            side.blockedByJump = isFinite(a.value) && isFinite(b.value) &&
                                 std::abs(b.lnAbs - a.lnAbs) <= kSafeGainStep;
            return {};
        }
        steps.push_back(k);
    }
    return steps;
}

void halveSteps(CellSide& side, const std::vector<size_t>& steps, const SValue* values)
{
    std::vector<SideSample> merged;
    merged.reserve(side.samples.size() + steps.size());
    size_t next = 0;
    for (size_t k = 0; k < side.samples.size(); ++k) {
        merged.push_back(side.samples[k]);
        if (next < steps.size() && steps[next] == k) {
            merged.push_back(sampleOf(0.5 * (side.samples[k].at + side.samples[k + 1].at), values[next]));
            ++next;
        }
    }
    side.samples.swap(merged);
}

FinderTrouble troubleOf(const CellSide& side)
{
    if (side.blockedByJump)
        return FinderTrouble::BranchCut;
    const bool finite = std::all_of(side.samples.begin(), side.samples.end(),
                                    [](const SideSample& s) { return isFinite(s.value); });
    return finite ? FinderTrouble::Unfollowable : FinderTrouble::NotFinite;
}

void addHalves(const FinderCell& cell, const CellSide& line, std::vector<FinderCell>& into)
{
    const SRegion& b = cell.box;
    const double at = line.fixed;
    if (!line.horizontal) {
        CellSide bottom = cell.bottom, top = cell.top;
        addSample(bottom, placedAt(line.samples.front(), at));
        addSample(top, placedAt(line.samples.back(), at));
        into.push_back(FinderCell{{b.re0, at, b.im0, b.im1}, pieceOf(bottom, b.re0, at), line, pieceOf(top, b.re0, at),
                            cell.left});
        into.push_back(FinderCell{{at, b.re1, b.im0, b.im1}, pieceOf(bottom, at, b.re1), cell.right, pieceOf(top, at, b.re1),
                            line});
    } else {
        CellSide left = cell.left, right = cell.right;
        addSample(left, placedAt(line.samples.front(), at));
        addSample(right, placedAt(line.samples.back(), at));
        into.push_back(FinderCell{{b.re0, b.re1, b.im0, at}, cell.bottom, pieceOf(right, b.im0, at), line,
                            pieceOf(left, b.im0, at)});
        into.push_back(FinderCell{{b.re0, b.re1, at, b.im1}, line, pieceOf(right, at, b.im1), cell.top,
                            pieceOf(left, at, b.im1)});
    }
}

SideSample placedAt(SideSample end, double at)
{
    end.at = at;
    return end;
}
