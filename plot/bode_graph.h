// The modern Bode graph: gain above phase in two panels that share the
// frequency axis, or one panel when the Bode settings show only one of them.
#pragma once
#include <vector>

#include "analysis/model/view_data.h"
#include "plot/curve_family.h"
#include "plot/plot_look.h"

class QCustomPlot;

class BodeGraph {
public:
    // Replaces what plot shows with the run's gain and phase, and its readings' marks.
    static void draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look);
    // Replaces what plot shows with several curves, the first being the run
    // whose readings view holds; the axes cover every curve. view gives the
    // Bode settings.
    static void draw(QCustomPlot& plot, const std::vector<NamedBodeCurves>& curves, const ViewData& view,
                     const PlotLook& look);
};
