// The output pane's list of the compiled program.
#pragma once
#include "analysis/output/listing.h"
#include "analysis/run/run_hooks.h"

// The instructions in workAreas.code, numbered from 0.
Listing codeListing();

void FillCodeListing(AnalysisHooks& hooks);
