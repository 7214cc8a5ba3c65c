// The loop curves of a family's Bode run, one a curve. The family's run left
// only its first curve's program in the work areas, so each curve's program
// is compiled again in turn and its curve sampled from that curve's points,
// exactly as after a run of that curve alone.
#pragma once
#include <string>
#include <vector>

#include "analysis/family/curve_choice.h"
#include "analysis/loop/loop_curve_run.h"

struct LoopFamilyCurve {
    std::string legend;   // "K = 2", or the function's name
    std::string heading;  // in column headings: "K=2", or the function's name
    LoopCurveRun run;
};

// The loop curves of a run just finished, clean unless it is a family's: its
// own as the first and only curve (without legend) when it drew one curve,
// else one a curve of its family as below.
std::vector<LoopFamilyCurve> sampleLoopsOfRun(WorkAreas& w, const ViewData& view, const std::string& programText,
                                              int useProgram, const std::vector<CurveChoice>& curves,
                                              const LoopSummaryRequest& summary, RunProgress* progress);

// view: a family run just finished, its curves those of curves, made from
// programText. A curve whose run divided by zero is returned refused
// (NotClean) among the others; a curve refused otherwise or stopped ends the
// sampling: it is then the only one returned. The work areas end holding the first curve's program.
std::vector<LoopFamilyCurve> sampleLoopFamily(WorkAreas& w, const ViewData& view, const std::string& programText,
                                              int useProgram, const std::vector<CurveChoice>& curves,
                                              const LoopSummaryRequest& summary, RunProgress* progress);
