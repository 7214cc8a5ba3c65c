// The modern time-response graph: level over time with round ticks on both
// axes, a zero line, and a time axis that ends where the data end.
#pragma once
#include "analysis/view_data.h"
#include "plot/plot_look.h"

class QCustomPlot;

class TimeGraph {
public:
    // Replaces what plot shows with the run's levels.
    static void draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look);
};
