#include "plot/error_band.h"

#include <cmath>
#include <qcustomplot.h>

namespace {

// Light enough that the grid and the curve read through it.
constexpr int kBandAlpha = 64;

QCPGraph* addEdge(QCustomPlot& plot, QCPAxis* time, QCPAxis* level, const Curve& edge)
{
    QCPGraph* graph = plot.addGraph(time, level);
    graph->setData(QVector<double>(edge.x.begin(), edge.x.end()), QVector<double>(edge.y.begin(), edge.y.end()),
                   true);
    graph->setPen(Qt::NoPen);
    graph->setSelectable(QCP::stNone);
    return graph;
}

}  // namespace

BandEdges errorBandEdges(const ViewData& view)
{
    BandEdges edges;
    if (!levelErrorsShown(view))
        return edges;
    for (int i = 0; i < validPointCount(view); ++i) {
        const TimePoint& point = view.timePoints[i];
        const double error = std::fabs(view.levelErrors[i]);
        const bool known = std::isfinite(point.level) && std::isfinite(error);
        edges.lower.x.push_back(point.t);
        edges.upper.x.push_back(point.t);
        edges.lower.y.push_back(known ? point.level - error : NAN);
        edges.upper.y.push_back(known ? point.level + error : NAN);
    }
    return edges;
}

QCPGraph* addErrorBand(QCustomPlot& plot, QCPAxis* time, QCPAxis* level, const BandEdges& edges, const QColor& tint)
{
    QCPGraph* lower = addEdge(plot, time, level, edges.lower);
    QCPGraph* upper = addEdge(plot, time, level, edges.upper);
    QColor fill = tint;
    fill.setAlpha(kBandAlpha);
    upper->setBrush(fill);
    upper->setChannelFillGraph(lower);
    return upper;
}
