// Is the closed loop around a loop L stable? The closed loop's poles are the
// zeros of 1 + L; those in the closed right half-plane are found by the
// zero-and-pole finder, and with them the poles of L there (the poles of
// 1 + L), so that the open loop's unstable poles P need not be known.
//
// The search is bounded: beyond a radius R, |L(s)| stays below 1/2 on the
// right of the search's left edge (seen on the far edges at R, 2R, 4R and 8R),
// so 1 + L has no zeros there. A loop whose |L| does not fall that low far out
// (one that is not strictly proper) cannot be decided. Poles of L on the
// imaginary axis lie inside the closed region searched; they are told apart
// from the right half-plane's by their refined real part.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/zero_pole_finder.h"

enum class StabilityVerdict { Stable, Unstable, CannotDecide };

enum class UndecidedReason {
    None,
    NotFallingOff,  // |L| does not fall below 1/2 far out: no bound on the search
    Finder,         // the finder could not resolve the region: see found.trouble
};

// A real part this small beside |s| lies on the imaginary axis, and so does
// an s this small beside the search radius.
constexpr double kOnAxisShare = 1e-10;

struct ClosedLoopStability {
    StabilityVerdict verdict = StabilityVerdict::CannotDecide;
    UndecidedReason undecided = UndecidedReason::None;
    // Zeros of 1 + L with real part >= 0 (on the axis included), largest real part first.
    std::vector<ZeroOrPole> unstableClosedLoopPoles;
    // Poles of L with real part > 0: P, as the Nyquist count takes it.
    std::vector<ZeroOrPole> openLoopUnstablePoles;
    // Poles of L on the imaginary axis, which the Nyquist contour passes on their right.
    std::vector<ZeroOrPole> openLoopAxisPoles;
    // How far right of the imaginary axis a contour may pass without crossing
    // a zero of 1 + L or a pole of L off the axis: half the least real part
    // among them, and at most a quarter of the spacing of the axis poles.
    // 0 when L has no poles on the axis or nothing was decided.
    double axisClearance = 0;
    double searchRadius = 0;  // R
    ZerosAndPoles found;      // the finder's result for 1 + L, in Re s >= left edge

    int unstableClosedLoopCount() const;  // with multiplicity
    int openLoopUnstableCount() const;    // P, with multiplicity
};

// The right half-plane closed, searched from Re s = 0.
ClosedLoopStability closedLoopStability(SPlaneFunction& loop, const FinderSettings& settings = {},
                                        RunProgress* progress = nullptr);

// The closed loop's poles in Re s >= leftEdge (negative reaches into the left
// half-plane), as closedLoopStability finds them; verdict and lists as there,
// the zeros and poles of 1 + L left of the axis only in found.
ClosedLoopStability closedLoopPolesRightOf(SPlaneFunction& loop, double leftEdge,
                                           const FinderSettings& settings = {}, RunProgress* progress = nullptr);

// The count closed-loop poles with the largest real parts, from searches
// reaching further left until that many are found; fewer when a search
// cannot be decided (its reason in the result's undecided and found).
struct RightmostPoles {
    std::vector<ZeroOrPole> poles;  // largest real part first, multiplicities counted
    ClosedLoopStability last;       // the last search made
};
RightmostPoles rightmostClosedLoopPoles(SPlaneFunction& loop, int count, const FinderSettings& settings = {},
                                        RunProgress* progress = nullptr);

// "stable", "unstable", "cannot decide", and the reason in a sentence (empty when decided).
const char* verdictText(StabilityVerdict verdict);
std::string undecidedText(const ClosedLoopStability& stability);
