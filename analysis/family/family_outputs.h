// The outputs of a family made from every curve: the CSV and the graph-data
// listing hold the abscissa once, then each curve's columns headed with its
// curve ("gain[dB] (K=2)"); the readings come one block per curve. After a
// single run each is that run's own output, byte for byte.
#pragma once
#include <string>
#include <vector>

#include "analysis/output/listing.h"
#include "analysis/run/run_hooks.h"
#include "analysis/model/view_data.h"

std::string familyCsvText(const ViewData& view);
Listing familyResultListing(const ViewData& view);
// The readings tab: each curve's rows after a row naming the curve.
Listing familyReadingsListing(const ViewData& view);
// The output pane's graph-data list and readings tab for every curve of the view.
void showFamilyListings(const ViewData& view, AnalysisHooks& hooks);

// The curves' tables side by side: the leading and trailing columns once, from
// the first table, and every table's columns between them, each heading
// followed by " (" + its tag + ")". Rows as many as the first table's, the
// curves of a family sharing their abscissa.
Listing joinCurveTables(const std::vector<Listing>& tables, const std::vector<std::string>& tags, size_t leading,
                        size_t trailing);
