#include "analysis/loop/zero_pole_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/loop/cell_boundary.h"
#include "common/numeric/angles.h"
#include "analysis/output/translatable.h"

namespace {

// A new line is first sampled in this many equal steps.
constexpr int kFirstSteps = 4;
// A boundary step narrower than this share of the region is not halved: a
// zero, pole or jump lies on the boundary there.
constexpr double kFinestStepShare = 1e-13;
// A cell whose boundary nets no turn and turns back and forth by less than
// this in all holds nothing.
constexpr double kQuietVariation = kPi / 2;
// A cell holds zeros only or poles only when its boundary turns one way,
// within this much of its net turn.
constexpr double kOneWaySlack = kPi / 2;
// A cell holding one zero or pole is refined once it is no wider than this share of the region...
constexpr double kRefinedCellShare = 1.0 / 16;
// A cell is split here, a share of its width, or at the next of these when a
// zero or pole lies on that line: fractions away from the middle, so that
// the lines miss the round places (the real axis) where zeros and poles sit.
constexpr double kSplitShares[] = {0.4921875, 0.5390625, 0.4453125, 0.5859375};
// An outer edge with a zero or pole on it moves out by this share of the
// region, doubled at each further try.
constexpr double kEdgeMoveShare = 1.0 / 512;
constexpr int kEdgeMoves = 4;
// Secant steps: at most this many, ended when a step is within a few roundings of s.
constexpr int kMostSecantSteps = 60;
constexpr double kSecantStop = 4e-16;
// Settled steps count only where the value has fallen this far below its value at the start...
constexpr double kSettledValue = 1e-6;
// ...and only inside their cell, or this share of it outside.
constexpr double kLandingMargin = 1e-6;

// A zero or pole being refined: secant steps from two points of its cell.
struct Candidate {
    FinderCell cell;
    bool pole;
    int multiplicity;
    SValue previous, current;
    SValue previousValue, currentValue;  // of f, or of 1/f for a pole
    double startScale = 0;  // the larger driven value at the two starting points
    bool done = false;
    bool converged = false;  // done because the steps settled on a value near zero
};

class Finder {
public:
    Finder(SPlaneFunction& f, const SRegion& region, const FinderSettings& settings, RunProgress* progress)
        : f_(f), region_(region), settings_(settings), progress_(progress)
    {
    }

    ZerosAndPoles run();

private:
    bool evaluate(const std::vector<SValue>& s, std::vector<SValue>& values);
    bool fail(FinderTrouble trouble, SValue where);
    bool sampleSides(const std::vector<CellSide*>& sides);
    bool resolveSides(const std::vector<CellSide*>& sides);
    CellSide newLine(bool horizontal, double fixed, double from, double to);
    bool makeTopCell(FinderCell& top);
    bool splitCells(const std::vector<FinderCell>& cells, std::vector<FinderCell>& into);
    bool refineCandidates(std::vector<Candidate>& candidates, std::vector<FinderCell>& retry);
    bool searchFrom(FinderCell top);
    void keepInRegion();
    // Within a few roundings of the region's coordinates at least.
    double finestStep() const
    {
        const double reach = std::max({std::abs(counted_.re0), std::abs(counted_.re1), std::abs(counted_.im0),
                                       std::abs(counted_.im1)});
        return std::max(kFinestStepShare * sizeOf(counted_), 8e-16 * reach);
    }

    SPlaneFunction& f_;
    const SRegion region_;
    const FinderSettings settings_;
    RunProgress* progress_;
    SRegion counted_{};
    ZerosAndPoles found_;
    SValue firstValue_;
    bool sawValue_ = false;
};

bool Finder::fail(FinderTrouble trouble, SValue where)
{
    if (found_.trouble == FinderTrouble::None) {
        found_.trouble = trouble;
        found_.troubleAt = where;
    }
    return false;
}

bool Finder::evaluate(const std::vector<SValue>& s, std::vector<SValue>& values)
{
    if (s.empty())
        return true;
    if (found_.evaluations + static_cast<long long>(s.size()) > settings_.evaluationCap)
        return fail(FinderTrouble::EvaluationCap, s.front());
    if (!f_.evaluate(s, values, progress_))
        return fail(FinderTrouble::Cancelled, s.front());
    found_.evaluations += static_cast<long long>(s.size());
    for (const SValue& v : values) {
        if (!sawValue_) {
            firstValue_ = v;
            sawValue_ = true;
        }
        found_.constant = found_.constant && v == firstValue_;
    }
    return true;
}

// Evaluates the samples of sides that hold places but no values yet (NaN).
bool Finder::sampleSides(const std::vector<CellSide*>& sides)
{
    std::vector<SValue> s, values;
    for (const CellSide* side : sides)
        for (const SideSample& sample : side->samples)
            if (std::isnan(sample.value.real()))
                s.push_back(side->pointAt(sample.at));
    if (!evaluate(s, values))
        return false;
    size_t next = 0;
    for (CellSide* side : sides)
        for (SideSample& sample : side->samples)
            if (std::isnan(sample.value.real()))
                sample = sampleOf(sample.at, values[next++]);
    return true;
}

// Halves the sides' rough steps, round after round, all sides in one batch,
// until every step is safe or cannot be halved (the side is blocked there).
bool Finder::resolveSides(const std::vector<CellSide*>& sides)
{
    for (;;) {
        std::vector<std::vector<size_t>> steps(sides.size());
        std::vector<SValue> s;
        for (size_t i = 0; i < sides.size(); ++i) {
            if (sides[i]->blocked)
                continue;
            steps[i] = roughSteps(*sides[i], finestStep());
            for (size_t k : steps[i])
                s.push_back(sides[i]->pointAt(0.5 * (sides[i]->samples[k].at + sides[i]->samples[k + 1].at)));
        }
        if (s.empty())
            return true;
        std::vector<SValue> values;
        if (!evaluate(s, values))
            return false;
        size_t from = 0;
        for (size_t i = 0; i < sides.size(); ++i) {
            halveSteps(*sides[i], steps[i], values.data() + from);
            from += steps[i].size();
        }
    }
}

CellSide Finder::newLine(bool horizontal, double fixed, double from, double to)
{
    CellSide side{horizontal, fixed, {}};
    for (int k = 0; k <= kFirstSteps; ++k) {
        const double at = k == kFirstSteps ? to : from + (to - from) * k / kFirstSteps;
        side.samples.push_back(sampleOf(at, SValue(NAN, NAN)));
    }
    return side;
}

bool Finder::makeTopCell(FinderCell& top)
{
    const SRegion& r = counted_;
    top.box = r;
    top.bottom = newLine(true, r.im0, r.re0, r.re1);
    top.top = newLine(true, r.im1, r.re0, r.re1);
    top.left = newLine(false, r.re0, r.im0, r.im1);
    top.right = newLine(false, r.re1, r.im0, r.im1);
    // The corners are shared: each evaluated once, on the horizontal sides.
    top.left.samples.front().at = r.im0;
    top.left.samples.pop_back();
    top.left.samples.erase(top.left.samples.begin());
    top.right.samples.pop_back();
    top.right.samples.erase(top.right.samples.begin());
    std::vector<CellSide*> sides = {&top.bottom, &top.top, &top.left, &top.right};
    if (!sampleSides(sides))
        return false;
    top.left.samples.insert(top.left.samples.begin(), placedAt(top.bottom.samples.front(), r.im0));
    top.left.samples.push_back(placedAt(top.top.samples.front(), r.im1));
    top.right.samples.insert(top.right.samples.begin(), placedAt(top.bottom.samples.back(), r.im0));
    top.right.samples.push_back(placedAt(top.top.samples.back(), r.im1));
    return resolveSides(sides);
}

// Splits every cell in two across its longer side, all lines in one batch, a
// cell whose line a zero or pole blocks trying the next share.
bool Finder::splitCells(const std::vector<FinderCell>& cells, std::vector<FinderCell>& into)
{
    std::vector<size_t> waiting(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        waiting[i] = i;
    CellSide last{};
    for (double share : kSplitShares) {
        std::vector<CellSide> lines;
        for (size_t i : waiting) {
            const SRegion& b = cells[i].box;
            if (widthOf(b) >= heightOf(b))
                lines.push_back(newLine(false, b.re0 + share * widthOf(b), b.im0, b.im1));
            else
                lines.push_back(newLine(true, b.im0 + share * heightOf(b), b.re0, b.re1));
        }
        std::vector<CellSide*> sides;
        for (CellSide& line : lines)
            sides.push_back(&line);
        if (!sampleSides(sides) || !resolveSides(sides))
            return false;
        std::vector<size_t> blocked;
        for (size_t k = 0; k < waiting.size(); ++k) {
            if (lines[k].blocked) {
                blocked.push_back(waiting[k]);
                last = lines[k];
            } else {
                addHalves(cells[waiting[k]], lines[k], into);
            }
        }
        waiting.swap(blocked);
        if (waiting.empty())
            return true;
    }
    return fail(troubleOf(last), last.pointAt(last.blockedAt));
}

// What a cell's winding says: nothing inside, refine what is inside, or split it.
enum class CellFate { Empty, Refine, Split };

struct Judgement {
    CellFate fate;
    int multiplicity;
    bool pole;
};

Judgement judge(const FinderCell& cell, const CellWinding& w, double regionSize, double largestQuietCell)
{
    const double size = sizeOf(cell.box);
    const bool finest = size <= kFinestCellShare * regionSize;
    if (w.net == 0) {
        const bool quiet = w.variation < kQuietVariation && size <= largestQuietCell * regionSize;
        return {quiet || finest ? CellFate::Empty : CellFate::Split, 0, false};
    }
    const int m = std::abs(w.net);
    const bool oneWay = w.variation <= 2 * kPi * m + kOneWaySlack;
    const double refinedSize = (m == 1 ? kRefinedCellShare : kClusterCellShare) * regionSize;
    const bool ready = (oneWay && size <= refinedSize) || finest;
    return {ready ? CellFate::Refine : CellFate::Split, m, w.net < 0};
}

// f at a candidate's point, or 1/f for a pole: what its secant steps drive to zero.
SValue drivenValue(const Candidate& c, const SValue& value) { return c.pole ? SValue(1) / value : value; }

// A refined zero or pole belongs to its cell: the count says it lies inside.
bool insideWithMargin(const SRegion& b, const SValue& s)
{
    const double margin = kLandingMargin * sizeOf(b);
    return s.real() >= b.re0 - margin && s.real() <= b.re1 + margin && s.imag() >= b.im0 - margin &&
           s.imag() <= b.im1 + margin;
}

// The next secant step, multiplied by the multiplicity (the step for a
// multiple root); done when it is within a few roundings or cannot go on.
void secantStep(Candidate& c, double smallestStep)
{
    const SValue slope = (c.currentValue - c.previousValue) / (c.current - c.previous);
    if (c.currentValue == SValue(0)) {
        c.done = c.converged = true;
        return;
    }
    if (!isFinite(slope) || slope == SValue(0)) {
        c.done = true;
        c.converged = std::abs(c.currentValue) <= kSettledValue * c.startScale;
        return;
    }
    const SValue step = double(c.multiplicity) * c.currentValue / slope;
    c.previous = c.current;
    c.previousValue = c.currentValue;
    c.current -= step;
    if (!isFinite(c.current))
        c.done = true;
    else if (std::abs(step) <= std::max(kSecantStop * std::abs(c.current), smallestStep))
        c.done = true;
}

// Secant steps for every candidate at once, one batch a step. A candidate
// whose steps leave its cell goes back to be split, unless it cannot be.
bool Finder::refineCandidates(std::vector<Candidate>& candidates, std::vector<FinderCell>& retry)
{
    const double smallestStep = 1e-30 * sizeOf(counted_);
    for (Candidate& c : candidates) {
        const SValue centre = centreOfCount(c.cell, c.pole ? -c.multiplicity : c.multiplicity);
        c.current = isFinite(centre) && insideWithMargin(c.cell.box, centre) ? centre : centreOf(c.cell.box);
        c.previous = c.current + 1e-3 * SValue(widthOf(c.cell.box), heightOf(c.cell.box));
    }
    std::vector<SValue> s, values;
    for (const Candidate& c : candidates) {
        s.push_back(c.previous);
        s.push_back(c.current);
    }
    if (!evaluate(s, values))
        return false;
    for (size_t i = 0; i < candidates.size(); ++i) {
        candidates[i].previousValue = drivenValue(candidates[i], values[2 * i]);
        candidates[i].currentValue = drivenValue(candidates[i], values[2 * i + 1]);
        candidates[i].startScale = std::max(std::abs(candidates[i].previousValue), std::abs(candidates[i].currentValue));
    }
    for (int step = 0; step < kMostSecantSteps; ++step) {
        std::vector<Candidate*> going;
        s.clear();
        for (Candidate& c : candidates) {
            if (c.done)
                continue;
            secantStep(c, smallestStep);
            if (!c.done) {
                going.push_back(&c);
                s.push_back(c.current);
            }
        }
        if (going.empty())
            break;
        if (!evaluate(s, values))
            return false;
        for (size_t i = 0; i < going.size(); ++i) {
            going[i]->currentValue = drivenValue(*going[i], values[i]);
            if (!isFinite(going[i]->currentValue))
                going[i]->done = true;
        }
    }
    for (Candidate& c : candidates)
        c.converged = c.converged || (isFinite(c.current) && std::abs(c.currentValue) <= kSettledValue * c.startScale);
    const double finest = kFinestCellShare * sizeOf(counted_);
    for (const Candidate& c : candidates) {
        const bool landed = c.converged && insideWithMargin(c.cell.box, c.current);
        if (!landed && sizeOf(c.cell.box) > finest) {
            retry.push_back(c.cell);
            continue;
        }
        const ZeroOrPole found{landed ? c.current : centreOf(c.cell.box), c.multiplicity};
        (c.pole ? found_.poles : found_.zeros).push_back(found);
    }
    return true;
}

// Round after round: each cell judged from its winding, the cells that hold
// one kind refined, the others split.
bool Finder::searchFrom(FinderCell top)
{
    const double regionSize = sizeOf(counted_);
    std::vector<FinderCell> pending{std::move(top)};
    while (!pending.empty()) {
        std::vector<FinderCell> toSplit;
        std::vector<Candidate> candidates;
        for (FinderCell& cell : pending) {
            const CellWinding w = windingOf(cell);
            if (w.allZero)
                return fail(FinderTrouble::IdenticallyZero, centreOf(cell.box));
            const Judgement j = judge(cell, w, regionSize, settings_.largestQuietCell);
            if (j.fate == CellFate::Split)
                toSplit.push_back(std::move(cell));
            else if (j.fate == CellFate::Refine)
                candidates.push_back(Candidate{std::move(cell), j.pole, j.multiplicity, {}, {}, {}, {}, false, false});
        }
        pending.clear();
        if (!refineCandidates(candidates, toSplit) || !splitCells(toSplit, pending))
            return false;
    }
    return true;
}

bool isBefore(const ZeroOrPole& a, const ZeroOrPole& b)
{
    return a.s.real() != b.s.real() ? a.s.real() > b.s.real() : a.s.imag() < b.s.imag();
}

// Only what lies in the region asked for, its edges within a rounding or so.
void Finder::keepInRegion()
{
    const double tolerance = 1e-12 * sizeOf(region_);
    const auto outside = [&](const ZeroOrPole& z) {
        return z.s.real() < region_.re0 - tolerance || z.s.real() > region_.re1 + tolerance ||
               z.s.imag() < region_.im0 - tolerance || z.s.imag() > region_.im1 + tolerance;
    };
    for (std::vector<ZeroOrPole>* list : {&found_.zeros, &found_.poles}) {
        list->erase(std::remove_if(list->begin(), list->end(), outside), list->end());
        std::sort(list->begin(), list->end(), isBefore);
    }
}

bool validRegion(const SRegion& r)
{
    return std::isfinite(r.re0) && std::isfinite(r.re1) && std::isfinite(r.im0) && std::isfinite(r.im1) &&
           r.re0 < r.re1 && r.im0 < r.im1;
}

// Moves the blocked outer edges of the counted region outward.
void moveBlockedEdges(const FinderCell& top, double by, SRegion& counted)
{
    if (top.bottom.blocked)
        counted.im0 -= by;
    if (top.top.blocked)
        counted.im1 += by;
    if (top.left.blocked)
        counted.re0 -= by;
    if (top.right.blocked)
        counted.re1 += by;
}

const CellSide* blockedSide(const FinderCell& top)
{
    for (const CellSide* side : {&top.bottom, &top.right, &top.top, &top.left})
        if (side->blocked)
            return side;
    return nullptr;
}

ZerosAndPoles Finder::run()
{
    found_.constant = true;
    if (!validRegion(region_)) {
        fail(FinderTrouble::BadRegion, SValue(region_.re0, region_.im0));
        found_.constant = false;
        return found_;
    }
    counted_ = region_;
    FinderCell top;
    for (int move = 0;; ++move) {
        top = FinderCell{counted_, {}, {}, {}, {}};
        if (!makeTopCell(top))
            return found_;
        const CellSide* blocked = blockedSide(top);
        if (!blocked)
            break;
        if (move == kEdgeMoves) {
            fail(troubleOf(*blocked), blocked->pointAt(blocked->blockedAt));
            return found_;
        }
        moveBlockedEdges(top, kEdgeMoveShare * sizeOf(region_) * std::ldexp(1.0, move), counted_);
    }
    found_.counted = counted_;
    if (searchFrom(std::move(top)))
        keepInRegion();
    found_.constant = found_.constant && found_.resolved();
    return found_;
}

}  // namespace

FinderReason finderReason(FinderTrouble trouble)
{
    switch (trouble) {
    case FinderTrouble::None: return {"", ""};
    case FinderTrouble::BadRegion:
        return {"the region is empty or not finite", TRANSLATABLE("Readings", "領域が空か有限でない")};
    case FinderTrouble::EvaluationCap:
        return {"the search reached its cap on evaluations", TRANSLATABLE("Readings", "探索が評価回数の上限に達した")};
    case FinderTrouble::NotFinite:
        return {"the function is not finite on a boundary however it is moved",
                TRANSLATABLE("Readings", "境界を動かしても関数の値が有限でない")};
    case FinderTrouble::BranchCut:
        return {
            "the region crosses a branch cut: the function jumps across a line, so no count holds; "
            "search a region on one side of it",
            TRANSLATABLE("Readings",
                         "領域が分岐線を横切る: 関数の値が線を挟んで飛ぶため数えられない。片側の領域を探索すること")};
    case FinderTrouble::Unfollowable:
        return {"the function turns too fast along a boundary to be followed, however it is moved",
                TRANSLATABLE("Readings", "境界を動かしても関数の偏角の変化が速すぎて追えない")};
    case FinderTrouble::IdenticallyZero:
        return {"the function is zero over the region: its zeros cannot be counted",
                TRANSLATABLE("Readings", "関数が領域全体で 0 のため零点を数えられない")};
    case FinderTrouble::Cancelled: return {"the search was stopped", TRANSLATABLE("Readings", "探索が中止された")};
    }
    return {"", ""};
}

ZerosAndPoles findZerosAndPoles(SPlaneFunction& f, const SRegion& region, const FinderSettings& settings,
                                RunProgress* progress)
{
    return Finder(f, region, settings, progress).run();
}

std::string finderTroubleText(const ZerosAndPoles& found)
{
    if (found.resolved())
        return std::string();
    std::string text = finderReason(found.trouble).english;
    if (found.trouble != FinderTrouble::Cancelled && found.trouble != FinderTrouble::BadRegion) {
        char place[96];
        std::snprintf(place, sizeof place, " (near s = %.6g%+.6gj)", found.troubleAt.real(), found.troubleAt.imag());
        text += place;
    }
    return text;
}
