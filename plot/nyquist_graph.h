// The modern Nyquist graph: the loop's curve for omega over the sweep's range
// and, dashed, its mirror for -omega, with arrows towards increasing omega,
// the critical point -1 marked, the unit circle and, on request, the circles
// of constant closed-loop gain. Both axes keep one scale, so circles stay round.
#pragma once
#include <vector>

#include "analysis/loop/nyquist_sampling.h"
#include "plot/graph_parts.h"
#include "plot/loop_graph_parts.h"
#include "plot/plot_look.h"

class QCustomPlot;

struct NyquistGraphOptions {
    CurveLook look;
    bool closedLoopCircles = false;
};

class NyquistGraph {
public:
    // Replaces what plot shows with the curve's samples from the sweep's range on.
    static void draw(QCustomPlot& plot, const NyquistCurve& curve, const NyquistGraphOptions& options,
                     const PlotLook& look);
    // The same for a family's curves, each with its look and, for several, a legend.
    static void draw(QCustomPlot& plot, const std::vector<LoopTrace>& traces, bool closedLoopCircles,
                     const PlotLook& look);
    // Shows the neighbourhood of -1, where the stability is decided.
    static void zoomAboutMinusOne(QCustomPlot& plot);
};

// The closed-loop gains, in dB, whose circles the graph can draw.
const std::vector<double>& closedLoopCircleGains();

// The names the graph gives its parts, for the legend and the readout.
QString positiveFrequencyName();
QString mirrorCurveName();
QString criticalPointName();
QString unitCircleName();
