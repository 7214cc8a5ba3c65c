// The root locus of a loop over a varied constant: for each value, the
// closed-loop poles (the zeros of 1 + L) in a region of the s-plane, found by
// the zero-and-pole finder, joined into branches from one value to the next
// by nearest continuation. Where a branch jumps (a step longer than a share
// of the region) a value is inserted halfway, step after step, up to a depth;
// a jump still left after that ends the branch there and starts another, so
// that no line is drawn across what was not followed.
//
// The points where a branch crosses the imaginary axis are refined: the
// branch's pole is followed by Newton steps on 1 + L at each value tried, and
// the value by regula falsi on its real part, to full double precision. They
// are the critical values of the constant, and the crossing's imaginary part
// the frequency there.
//
// A delay loop has infinitely many closed-loop poles: only those in the
// region are found, and branches enter and leave it through its edges.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/zero_pole_finder.h"

struct RunProgress;

// The loop L for each value of the varied constant.
class ParameterLoop {
public:
    virtual ~ParameterLoop() = default;
    // L with the constant at value, valid until the next call; null with
    // error set when the loop cannot be had for that value.
    virtual SPlaneFunction* loopAt(double value, std::string& error) = 0;
};

// 1 + L: the closed loop's characteristic function, whose zeros are its poles.
class ClosedLoopCharacteristic : public SPlaneFunction {
public:
    explicit ClosedLoopCharacteristic(SPlaneFunction& loop) : loop_(loop) {}
    bool evaluate(const std::vector<SValue>& s, std::vector<SValue>& values, RunProgress* progress) override;

private:
    SPlaneFunction& loop_;
};

struct LocusPoint {
    double value;  // of the constant
    SValue s;      // a closed-loop pole, each of a multiple pole's branches a point
};

// Points in increasing value of the constant.
struct LocusBranch {
    std::vector<LocusPoint> points;
};

struct AxisCrossing {
    double value;   // the constant's value where the branch meets the imaginary axis
    double omega;   // the imaginary part there: the frequency, negative on the lower half
    int branch;     // the branch's index
    bool entering;  // towards the right half-plane as the value increases
    bool refined;   // false: the refinement did not settle, value and omega interpolated along the branch
};

struct RootLocusSettings {
    FinderSettings finder;
    // A branch step longer than this share of the region's larger side is a jump.
    double jumpShare = 1.0 / 24;
    // A step between two given values is halved at most this deep...
    int deepestInsertion = 6;
    // ...and at most this many values are inserted in all, per given value.
    int insertedPerValue = 8;
};

enum class LocusTrouble {
    None,
    Loop,       // the loop could not be had for a value: see troubleText
    Finder,     // the finder could not resolve the region for a value: see found
    Cancelled,  // progress asked to stop
};

struct RootLocus {
    std::vector<double> values;  // every value searched, in increasing order, the inserted ones included
    std::vector<LocusBranch> branches;
    std::vector<AxisCrossing> crossings;  // by branch, then by value
    // The open loop's zeros and poles in the region, at openLoopValue: the
    // first value that is not 0 (at 0 the loop of a gain is 0 everywhere).
    ZerosAndPoles openLoop;
    double openLoopValue = 0;
    int insertedValues = 0;
    int brokenJumps = 0;  // jumps that insertion could not close: a branch ended and another began
    LocusTrouble trouble = LocusTrouble::None;
    double troubleValue = 0;  // the value being searched when the trouble came
    std::string troubleText;  // in English, for brenno-cli and Python
    ZerosAndPoles found;      // the finder's result at troubleValue, for LocusTrouble::Finder

    bool complete() const { return trouble == LocusTrouble::None; }
};

// values: the constant's values (any order, sorted here; duplicates kept
// once). progress, when given, counts the finder's evaluations and is heard
// between values; a request to stop ends with LocusTrouble::Cancelled.
RootLocus findRootLocus(ParameterLoop& loop, const std::vector<double>& values, const SRegion& region,
                        const RootLocusSettings& settings = {}, RunProgress* progress = nullptr);
