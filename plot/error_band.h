// The FILT error estimate on the modern time graph: a shaded band from
// level - error to level + error in a see-through tint of the curve's colour.
// A point whose error is unknown leaves a gap in the band.
#pragma once
#include <QColor>
#include <vector>

#include "analysis/model/view_data.h"
#include "plot/plot_series.h"

class QCPAxis;
class QCPGraph;
class QCustomPlot;

struct TimeSpan {
    double from;
    double to;
};

struct BandEdges {
    Curve lower;
    Curve upper;
    std::vector<TimeSpan> unknown;
};

// Empty edges unless levelErrorsShown(view).
BandEdges errorBandEdges(const ViewData& view);

// The band's shaded area between its edges and over the unknown spans;
// returns the upper edge, which stands for the band in the legend.
QCPGraph* addErrorBand(QCustomPlot& plot, QCPAxis* time, QCPAxis* level, const BandEdges& edges, const QColor& tint);
