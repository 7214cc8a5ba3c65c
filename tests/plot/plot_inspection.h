// Reading back what a drawn QCustomPlot holds: tick labels, curves within
// their axes, legend names, and curves in pixels.
#pragma once
#include <gtest/gtest.h>

#include <QRectF>
#include <QStringList>
#include <cmath>
#include <qcustomplot.h>

inline QStringList tickLabelsOf(QCustomPlot& plot, QCPAxis* axis)
{
    plot.replot();
    const QVector<QString> labels = axis->tickVectorLabels();
    return QStringList(labels.begin(), labels.end());
}

// Draws the plot at size as a shown window would: a widget that was never
// shown lays itself out at its default size whatever it was resized to.
inline void replotAt(QCustomPlot& plot, QSize size)
{
    plot.resize(size);
    plot.setViewport(QRect(QPoint(0, 0), size));
    plot.replot();
}

// Every finite point of every curve lies within its axes' ranges.
inline void expectAxesCoverTheCurves(QCustomPlot& plot)
{
    for (int i = 0; i < plot.graphCount(); ++i) {
        const QCPGraph* graph = plot.graph(i);
        for (const QCPGraphData& point : *graph->data()) {
            if (!std::isfinite(point.value))
                continue;
            EXPECT_TRUE(graph->keyAxis()->range().contains(point.key)) << point.key;
            EXPECT_TRUE(graph->valueAxis()->range().contains(point.value)) << point.value;
        }
    }
}

inline QList<QCPLegend*> legendsOf(QCustomPlot& plot)
{
    return plot.findChildren<QCPLegend*>();
}

// The names in the plot's legend, in order; empty when there is none.
inline QStringList legendNames(QCustomPlot& plot)
{
    QStringList names;
    for (QCPLegend* legend : legendsOf(plot))
        for (int i = 0; i < legend->itemCount(); ++i)
            if (auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i)))
                names << item->plottable()->name();
    return names;
}

// Whether a drawn curve's line passes through box, checked on points a pixel
// or less apart along each segment.
inline bool curveCrosses(const QCPGraph& graph, const QRectF& box)
{
    QPointF previous;
    bool joined = false;
    for (const QCPGraphData& point : *graph.data()) {
        if (!std::isfinite(point.value)) {
            joined = false;
            continue;
        }
        const QPointF pixel(graph.keyAxis()->coordToPixel(point.key), graph.valueAxis()->coordToPixel(point.value));
        const int steps = joined ? 1 + static_cast<int>(QLineF(previous, pixel).length()) : 0;
        for (int step = 0; step <= steps; ++step) {
            const double t = steps == 0 ? 1 : step / double(steps);
            if (box.contains(previous + (pixel - previous) * t))
                return true;
        }
        previous = pixel;
        joined = true;
    }
    return false;
}
