// The curves of the modern graph, named for its legend: the run's own or its
// family's, and the previous run's drawn lighter when the window keeps it.
#pragma once
#include <vector>

#include "analysis/model/view_data.h"
#include "plot/curve_family.h"

// The first is the run as the view holds it, whose readings the graph marks.
std::vector<NamedBodeCurves> namedBodeCurves(const ViewData& view);
std::vector<NamedTimeCurve> namedTimeCurves(const ViewData& view);
