// Where the modern graph puts what it shows: the kind of graph, its panels,
// units and scales, the panes' ranges and the curves its axes cover. Two
// drawings with the same placement differ only in their looks (colours, line
// width, points or lines, font, readings marks), so a zoom fits both.
#pragma once
#include <optional>
#include <vector>

#include "analysis/model/view_data.h"
#include "plot/loop_graph.h"

struct GraphPlacement {
    std::vector<double> facts;
    bool operator==(const GraphPlacement& other) const { return facts == other.facts; }
    bool operator!=(const GraphPlacement& other) const { return !(*this == other); }
};

// loop: the loop's graph shown in place of the run's, if any.
GraphPlacement graphPlacementOf(const ViewData& view, std::optional<LoopGraphKind> loop);
