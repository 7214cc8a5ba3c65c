// The output pane's list of the compiled program.
#pragma once
#include "analysis/output/listing.h"
#include "analysis/run/run_hooks.h"

struct WorkAreas;

// The instructions in w.code, numbered from 0.
Listing codeListing(const WorkAreas& w);

void FillCodeListing(const WorkAreas& w, AnalysisHooks& hooks);
