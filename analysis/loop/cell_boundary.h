// The boundary of a cell of the s-plane as the zero-and-pole finder samples
// it: each side's samples of f, refined until neighbours differ little in
// phase and gain and lie on the chord of their neighbours (a jump, as across a
// branch cut, never does), the winding number of f around the cell, and the
// halves of a cell across a line.
#pragma once
#include <vector>

#include "analysis/loop/zero_pole_finder.h"

bool isFinite(const SValue& z);

// A sample of a cell's side: its place along the side (Re s on a horizontal
// side, Im s on a vertical one) and f there.
struct SideSample {
    double at;
    SValue value;
    double lnAbs;  // ln |f| and arg f, worked out once
    double phase;
};

SideSample sampleOf(double at, const SValue& value);
// A line's end sample as a sample of the side it ends on, at that place.
SideSample placedAt(SideSample end, double at);

// A straight side, its samples in increasing order of place.
struct CellSide {
    bool horizontal;
    double fixed;  // Im s of a horizontal side, Re s of a vertical one
    std::vector<SideSample> samples;
    bool blocked = false;  // a step cannot be resolved
    double blockedAt = 0;
    bool blockedByJump = false;  // finite values either side that jump: a cut, not a zero or pole

    SValue pointAt(double at) const { return horizontal ? SValue(at, fixed) : SValue(fixed, at); }
};

// A cell of the region and its four sides, each sampled.
struct FinderCell {
    SRegion box;
    CellSide bottom, right, top, left;
};

// The turn of f around a cell, counter-clockwise: the net and the sum of the steps' sizes.
struct CellWinding {
    int net = 0;  // zeros minus poles inside
    double variation = 0;
    bool allZero = true;
};

CellWinding windingOf(const FinderCell& cell);

// The sum over a cell's zeros less that over its poles, from the boundary
// ((1 / 2 pi j) times the integral of s d(ln f), by the midpoint rule on the
// samples), divided by net: where a lone zero or pole lies.
SValue centreOfCount(const FinderCell& cell, int net);

double widthOf(const SRegion& r);
double heightOf(const SRegion& r);
double sizeOf(const SRegion& r);  // the larger side
SValue centreOf(const SRegion& r);

// The steps of a side that need a sample inside; blocks the side at the
// first that cannot be halved, narrower than finest or between values that
// are not finite.
std::vector<size_t> roughSteps(CellSide& side, double finest);
// The side with a sample inside each of its given steps: values[k] of f at the middle of steps[k].
void halveSteps(CellSide& side, const std::vector<size_t>& steps, const SValue* values);

// Why a side is blocked, as the trouble it makes when no move gets round it.
FinderTrouble troubleOf(const CellSide& side);

// The two halves of cell across its longer side at line, added to into.
void addHalves(const FinderCell& cell, const CellSide& line, std::vector<FinderCell>& into);
