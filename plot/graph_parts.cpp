#include "plot/graph_parts.h"

#include <algorithm>
#include <cmath>

#include "plot/tick_marks.h"

namespace {

void applyCurveLook(QCPGraph* graph, const CurveLook& look)
{
    const QColor color(redOf(look.color), greenOf(look.color), blueOf(look.color));
    graph->setPen(QPen(color, look.lineWidth));
    graph->setLineStyle(look.lines ? QCPGraph::lsLine : QCPGraph::lsNone);
    const double markerSize = 2 + 1.5 * look.lineWidth;
    graph->setScatterStyle(look.markers ? QCPScatterStyle(QCPScatterStyle::ssDisc, color, markerSize)
                                        : QCPScatterStyle(QCPScatterStyle::ssNone));
}

}  // namespace

QFont clearPlot(QCustomPlot& plot, const PlotLook& look)
{
    plot.clearPlottables();
    plot.plotLayout()->clear();
    plot.setAutoAddPlottableToLegend(false);
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(look.fontPixels))));
    return font;
}

QSharedPointer<StepTicker> stepTicker(StepRule rule, int maxSteps)
{
    QSharedPointer<StepTicker> ticker(new StepTicker(rule));
    ticker->setTickCount(maxSteps);
    return ticker;
}

void styleAxis(QCPAxis* axis, const QFont& font, const QString& title, QSharedPointer<QCPAxisTicker> ticker)
{
    axis->setTicker(ticker);
    axis->setTickLabelFont(font);
    axis->setLabelFont(font);
    axis->setLabel(title);
    axis->setVisible(true);
    axis->setTickLabels(true);
}

QCPGraph* addCurve(QCustomPlot& plot, QCPAxis* keyAxis, QCPAxis* valueAxis, const Curve& curve, const CurveLook& look)
{
    QCPGraph* graph = plot.addGraph(keyAxis, valueAxis);
    graph->setData(QVector<double>(curve.x.begin(), curve.x.end()), QVector<double>(curve.y.begin(), curve.y.end()),
                   true);
    applyCurveLook(graph, look);
    return graph;
}

QCPRange dataRange(const std::vector<double>& values)
{
    double low = 0;
    double high = 1;
    if (!finiteExtent(values, low, high) || high <= low) {
        const double pad = std::max(1.0, std::fabs(low) * 0.1);
        return QCPRange(low - pad, low + pad);
    }
    return QCPRange(low, high);
}

QCPRange steppedRange(const std::vector<double>& values, const StepTicker& ticker, bool withZero)
{
    QCPRange range = dataRange(values);
    if (withZero)
        range.expand(0.0);
    // Widening can make the ticker choose a longer step; a second widening
    // ends the axis on a tick of that step too.
    for (int round = 0; round < 2; ++round)
        widenToMultiples(range.lower, range.upper, ticker.stepFor(range.size()));
    return range;
}
