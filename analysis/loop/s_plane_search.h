// What the window's s-plane graphs search, apart from the window: a
// program's text compiled into work areas of its own, so that the search can
// run on a worker thread while the window's own program stays as it is. The
// probe's poles and zeros in a region; or the closed loop's poles around it
// as the loop L, with the verdict; or, over a varied constant, the root locus.
#pragma once
#include <optional>
#include <string>

#include "analysis/family/family.h"
#include "analysis/loop/closed_loop_stability.h"
#include "analysis/loop/root_locus.h"

enum class SPlaneSearchKind { ProbeZerosAndPoles, ClosedLoopPoles };

struct SPlaneSearch {
    SPlaneSearchKind kind = SPlaneSearchKind::ProbeZerosAndPoles;
    std::string program;
    SRegion region{-10, 10, -10, 10};
    // ClosedLoopPoles: a varied constant asks for the root locus over its values.
    FamilyRequest family;
    int threads = 0;  // 0: one per core
};

struct SPlaneFindings {
    bool stopped = false;
    std::string error;           // in English as brenno-cli says it; empty when all went well
    ZerosAndPoles found;         // the probe's, or 1 + L's (its zeros the closed loop's poles)
    ZerosAndPoles openLoop;      // ClosedLoopPoles: L's own in the region
    std::optional<ClosedLoopStability> verdict;  // ClosedLoopPoles without a varied constant
    std::optional<RootLocus> locus;               // ClosedLoopPoles with one
};

// progress counts the evaluations and may ask to stop.
SPlaneFindings searchSPlane(const SPlaneSearch& search, RunProgress& progress);
