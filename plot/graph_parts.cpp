#include "plot/graph_parts.h"

#include <cmath>

#include "plot/axis_tickers.h"
#include "plot/plot_series.h"
#include "plot/tick_marks.h"

QFont plotFont(const PlotLook& look)
{
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(look.fontPixels))));
    return font;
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

void applyCurveLook(QCPGraph* graph, const CurveLook& look)
{
    const QColor color(redOf(look.color), greenOf(look.color), blueOf(look.color));
    graph->setPen(QPen(color, look.lineWidth));
    graph->setLineStyle(look.lines ? QCPGraph::lsLine : QCPGraph::lsNone);
    const double markerSize = 2 + 1.5 * look.lineWidth;
    graph->setScatterStyle(look.markers ? QCPScatterStyle(QCPScatterStyle::ssDisc, color, markerSize)
                                        : QCPScatterStyle(QCPScatterStyle::ssNone));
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
