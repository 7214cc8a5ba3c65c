// The output pane's list of the points of the last run.
#pragma once
#include "analysis/output/listing.h"
#include "analysis/run/run_hooks.h"
#include "analysis/model/view_data.h"

// The points of the view's graph mode in its units, numbered from 1; only the
// headers when there are no points, nothing at all for an unknown mode.
Listing resultListing(const ViewData& view);

void FillResultListing(const ViewData& view, AnalysisHooks& hooks);
// The result list filled, the code emptied (codeCount 0) and listed, the view repainted.
void RefreshListings(WorkAreas& w, ViewData& view, AnalysisHooks& hooks);
