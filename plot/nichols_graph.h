// The modern Nichols graph: the loop's gain in dB against its unwrapped phase
// in degrees, over the grid of closed-loop gain contours, with the critical
// point (-180 degrees, 0 dB) marked wherever a turn of phase shows it.
#pragma once
#include <vector>

#include "analysis/loop/nyquist_sampling.h"
#include "plot/graph_parts.h"
#include "plot/loop_graph_parts.h"
#include "plot/plot_look.h"

class QCustomPlot;

// The phase axis: the curve's unwrapped phase, or every phase brought into
// -360..0 degrees, one turn with one critical point (a curve that turns many
// times would otherwise spread over as many copies of the grid). Auto wraps
// curves that span more than two turns.
enum class NicholsPhaseView { Auto, Unwrapped, Wrapped };

class NicholsGraph {
public:
    // Replaces what plot shows with the curve's samples from the sweep's range on.
    static void draw(QCustomPlot& plot, const NyquistCurve& curve, const CurveLook& curveLook, const PlotLook& look,
                     NicholsPhaseView view = NicholsPhaseView::Auto);
    // The same for a family's curves, each with its look and, for several, a legend.
    static void draw(QCustomPlot& plot, const std::vector<LoopTrace>& traces, const PlotLook& look,
                     NicholsPhaseView view = NicholsPhaseView::Auto);
};

// Whether the view draws the curves' phase wrapped into -360..0 degrees.
bool wrapsPhase(const std::vector<LoopTrace>& traces, NicholsPhaseView view);

// The closed-loop gains, in dB, of the grid's contours.
const std::vector<double>& nicholsGridGains();
// The name of the contour for a closed-loop gain in dB, as its label reads.
QString nicholsContourName(double gainDb);
QString nicholsCurveName();
