// The modern Bode graph: gain above phase in two panels that share the
// frequency axis, or one panel when the Bode settings show only one of them.
#pragma once
#include "analysis/view_data.h"
#include "plot/plot_look.h"

class QCustomPlot;

class BodeGraph {
public:
    // Replaces what plot shows with the run's gain and phase.
    static void draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look);
};
