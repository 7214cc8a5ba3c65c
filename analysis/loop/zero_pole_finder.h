// The zeros and poles of a function f inside a rectangle of the s-plane, with
// their multiplicities, from the values of f alone. The argument principle
// on cells: each cell's boundary is sampled until the phase of f turns by
// less than a safe step between neighbours, and its winding number counts
// zeros minus poles inside. Cells are halved until each holds zeros only or
// poles only, then each zero is refined by secant steps on f and each pole on
// 1/f, to full double precision. Every evaluation goes through the function's
// batches, a round of cells at a time.
//
// What it cannot resolve it says, never giving a count it did not establish:
// the evaluation cap, values that are not finite, a branch cut crossing the
// region (a value that jumps however finely its boundary is sampled, and
// does not go away when the boundary moves), a function that is zero over
// the whole region. A zero or pole that lies on a cell's boundary moves the
// boundary: an inner one to one side, an outer edge of the region outward,
// so that the region counts as closed.
//
// Resolution: a zero and a pole much nearer each other than the largest
// quiet cell (FinderSettings::largestQuietCell), with nothing else near,
// leave the phase of f on every cell boundary almost unmoved and may not be
// seen; a cluster of zeros within kClusterCellShare of the region is one zero
// of their total multiplicity. A zero or pole of multiplicity m is located
// only to about the m-th root of the rounding of f, as for any method that
// sees f alone. The results are the same to the bit at any thread count.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/s_plane_function.h"

struct RunProgress;

// Closed: a point on an edge lies inside.
struct SRegion {
    double re0, re1;  // re0 < re1
    double im0, im1;  // im0 < im1
};

struct ZeroOrPole {
    SValue s;
    int multiplicity;
};

enum class FinderTrouble {
    None,
    BadRegion,        // the region is empty or not finite: refused
    EvaluationCap,    // the cap on evaluations was reached
    NotFinite,        // f was not finite where no pole could explain it
    BranchCut,        // f jumps across a line inside the region (a branch cut): refused
    Unfollowable,     // f turns too fast along a boundary however finely sampled, wherever it is moved
    IdenticallyZero,  // f is zero over the whole region: no zeros to count
    Cancelled,        // progress asked to stop
};

// Why the finder could not resolve the region, in English for brenno-cli and
// in Japanese for the window; empty texts for FinderTrouble::None.
struct FinderReason {
    const char* english;
    const char* japanese;
};
FinderReason finderReason(FinderTrouble trouble);

struct FinderSettings {
    long long evaluationCap = 2000000;
    // A cell is taken to hold nothing only once it is no wider than this
    // share of the region's larger side: the finder's resolution.
    double largestQuietCell = 1.0 / 32;
};

// A cell is not halved below this share of the region's larger side...
constexpr double kFinestCellShare = 1e-9;
// ...nor one holding several zeros or several poles below this share: a
// cluster tighter than that is one zero or pole of their total multiplicity.
constexpr double kClusterCellShare = 1e-6;

struct ZerosAndPoles {
    // Sorted by real part, largest first, then by imaginary part; each at
    // most once, with its multiplicity. Complete only when resolved().
    std::vector<ZeroOrPole> zeros;
    std::vector<ZeroOrPole> poles;
    FinderTrouble trouble = FinderTrouble::None;
    SValue troubleAt;  // where the trouble was met, when it has a place
    bool constant = false;      // f took one value at every point evaluated: no zeros, no poles
    SRegion counted{};          // the region counted, its outer edges possibly moved outward
    long long evaluations = 0;  // values of f evaluated

    bool resolved() const { return trouble == FinderTrouble::None; }
};

// Every zero and pole of f in region (closed). progress, when given, counts
// the evaluations (its total grows as the search finds more to do) and is
// heard between rounds: a request to stop ends the search with
// FinderTrouble::Cancelled.
ZerosAndPoles findZerosAndPoles(SPlaneFunction& f, const SRegion& region, const FinderSettings& settings = {},
                                RunProgress* progress = nullptr);

// The trouble in a sentence for standard error, with its place: "the region
// crosses a branch cut near s = -0.5+0j", or empty when resolved.
std::string finderTroubleText(const ZerosAndPoles& found);
