// The closed loop's verdict as brenno-cli prints it (stability, and after
// margins' readings), as its notes say it on standard error and as the output
// pane lists it; and zeros or poles as brenno-cli's poles and zeros print them.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/closed_loop_stability.h"
#include "analysis/output/listing.h"

// Why the probe cannot be searched, and what a search could not decide, as
// brenno-cli and the Python module say it.
constexpr const char* kSearchNeedsPureProgram =
    "poles, zeros and stability need a program whose value depends on s alone; this one reads a value left by "
    "an earlier evaluation";
std::string undecidedLoopMessage(const ClosedLoopStability& closedLoop);
std::string unresolvedRegionMessage(const ZerosAndPoles& found);

// closed_loop_stable (yes, no or unknown), unstable_closed_loop_poles and
// open_loop_unstable_poles (counted with multiplicity, empty unless decided),
// then a "closed_loop_pole, re, im, multiplicity" line for each unstable
// closed-loop pole and an "open_loop_pole, ..." line for each open-loop pole
// in the right half-plane. None searched (null): unknown, with empty counts.
std::string closedLoopText(const ClosedLoopStability* closedLoop);

// For an unstable loop, that the margins do not measure how far it is from
// instability; for one that could not be decided, why.
std::vector<std::string> closedLoopNotes(const ClosedLoopStability* closedLoop);

// The output pane's rows: the verdict (安定, 不安定 or 判定できない with the
// reason) and each unstable closed-loop pole.
void appendClosedLoopRows(Listing& listing, const ClosedLoopStability* closedLoop);

// "re, im, multiplicity" and a line for each.
std::string zerosOrPolesCsv(const std::vector<ZeroOrPole>& found);
