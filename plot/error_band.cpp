/*
 * Builds the error band of a time graph from the view's points. It also draws the band as a fill
 * between two graphs with no pen, plus full-height columns over the spans where a level has no
 * known error. errorBandEdges gives each point a lower and an upper edge value, or NaN where the
 * error is unknown, so the fill breaks there. It gathers those points' surrounding spans, merging
 * spans that touch. addErrorBand draws the edges and hands the columns to UnknownColumns, which
 * cuts them to the time axis's shown range after each layout.
 */
#include "plot/error_band.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <qcustomplot.h>

#include "plot/layout_follower.h"

namespace {

// Light enough that the grid and the curve read through it.
constexpr int kBandAlpha = 64;

QCPGraph* addEdge(QCustomPlot& plot, QCPAxis* time, QCPAxis* level, const Curve& edge)
{
    QCPGraph* graph = plot.addGraph(time, level);
    // The keys are passed as already sorted, so QCustomPlot keeps the points in the given order.
    graph->setData(QVector<double>(edge.x.begin(), edge.x.end()), QVector<double>(edge.y.begin(), edge.y.end()),
                   true);
    graph->setPen(Qt::NoPen);
    graph->setSelectable(QCP::stNone);
    return graph;
}

// Halfway from the point at i to its neighbour at next, or the point itself at the ends.
double halfwayTo(const ViewData& view, int i, int next)
{
    const double t = view.timePoints[i].t;
    // With times 0, 2 and 6, the point at index 1 spans from 1 to 4. The first and last points
    // reach only their own time.
    return next < 0 || next >= validPointCount(view) ? t : (t + view.timePoints[next].t) / 2;
}

void addUnknownSpan(std::vector<TimeSpan>& spans, const ViewData& view, int i)
{
    const TimeSpan span{halfwayTo(view, i, i - 1), halfwayTo(view, i, i + 1)};
    // Neighbouring unknown points compute their shared border by the same halfway formula, so the
    // values match exactly and their spans merge. In the example, index 2 starts at 4, where index
    // 1 ends.
    if (!spans.empty() && spans.back().to == span.from)
        spans.back().to = span.to;
    else
        spans.push_back(span);
}

// The columns over the unknown spans, each cut to the time axis's range after
// every layout: SVG pictures carry no clip paths.
class UnknownColumns : public LayoutFollower {
public:
    UnknownColumns(QCustomPlot& plot, QCPAxis* time) : LayoutFollower(plot), time_(time) {}

    void add(const TimeSpan& span, QCPItemRect* column)
    {
        column->topLeft->setCoords(span.from, 0);
        column->bottomRight->setCoords(span.to, 1);
        columns_.push_back({span, column});
    }

protected:
    void followLayout() override
    {
        const QCPRange shown = time_->range();
        for (const auto& [span, column] : columns_) {
            // Only the part of the span within the shown range is kept. A span wholly outside it
            // gives from ≥ to, and its column is hidden.
            const double from = std::max(span.from, shown.lower);
            const double to = std::min(span.to, shown.upper);
            column->setVisible(from < to);
            column->topLeft->setCoords(from, 0);
            column->bottomRight->setCoords(to, 1);
        }
    }

private:
    QCPAxis* time_;
    std::vector<std::pair<TimeSpan, QCPItemRect*>> columns_;
};

QCPItemRect* addFullHeight(QCustomPlot& plot, QCPAxis* time, QCPAxis* level, const QColor& fill)
{
    auto* column = new QCPItemRect(&plot);
    column->setClipAxisRect(time->axisRect());
    column->setLayer(QLatin1String("main"));
    for (QCPItemPosition* corner : {column->topLeft, column->bottomRight}) {
        corner->setAxes(time, level);
        corner->setAxisRect(time->axisRect());
        // With a ratio of the axis rect as the vertical position, 0 and 1 are the panel's top and
        // bottom at any level range.
        corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    column->setPen(Qt::NoPen);
    column->setBrush(fill);
    column->setSelectable(false);
    return column;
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
        // A point with no finite level or time is not shaded. It only breaks the edges.
        if (std::isfinite(point.level) && std::isfinite(point.t) && !known)
            addUnknownSpan(edges.unknown, view, i);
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
    // The brush fills between the upper graph and the lower one, and the fill stops where either
    // edge is NaN.
    upper->setChannelFillGraph(lower);
    if (edges.unknown.empty())
        return upper;
    auto* columns = new UnknownColumns(plot, time);
    for (const TimeSpan& span : edges.unknown)
        columns->add(span, addFullHeight(plot, time, level, fill));
    return upper;
}
