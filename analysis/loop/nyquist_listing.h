// The Nyquist summary as the output pane lists it: the encirclements of -1,
// the least distance from it, the closed loop's unstable poles with the
// verdict, and the run's margins beneath.
#pragma once
#include <vector>

#include "analysis/output/listing.h"
#include "analysis/loop/loop_family.h"
#include "analysis/loop/nyquist_summary.h"
#include "analysis/model/view_data.h"

// view: the Bode run the curve was sampled from, with its readings.
Listing nyquistSummaryListing(const NyquistSummary& summary, const ViewData& view);

// A family's summaries: each curve's rows after a row naming the curve; a
// single run's curve, its own summary. view: the family's run.
Listing nyquistFamilyListing(const std::vector<LoopFamilyCurve>& loops, const ViewData& view);

// The verdict on the closed loop: the search for its poles', else Z's, or
// empty when neither is known.
const char* closedLoopVerdict(const NyquistSummary& summary);
