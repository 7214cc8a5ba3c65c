// The modern time-response graph: level over time with round ticks on both
// axes, a zero line, a time axis that ends where the data end, and the run's
// error estimate as a shaded band when the FILT settings show it.
#pragma once
#include <vector>

#include "analysis/model/view_data.h"
#include "plot/curve_family.h"
#include "plot/plot_look.h"

class QCustomPlot;

class TimeGraph {
public:
    // Replaces what plot shows with the run's levels.
    static void draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look);
    // Replaces what plot shows with several curves, the first being the run
    // whose error estimate view holds; the axes cover every curve and the
    // band. view gives the FILT settings.
    static void draw(QCustomPlot& plot, const std::vector<NamedTimeCurve>& curves, const ViewData& view,
                     const PlotLook& look);
};

// The legend's names for a run's curve and for its error band.
QString responseCurveName();
QString errorBandName();
