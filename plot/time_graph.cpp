#include "plot/time_graph.h"

#include "plot/axis_tickers.h"
#include "plot/axis_titles.h"
#include "plot/plot_series.h"

namespace {

constexpr int kTimeSteps = 8;
constexpr int kLevelSteps = 6;

QSharedPointer<StepTicker> roundTicker(int steps)
{
    QSharedPointer<StepTicker> ticker(new StepTicker(StepRule::Round125));
    ticker->setTickCount(steps);
    return ticker;
}

}  // namespace

void TimeGraph::draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look)
{
    const FiltDisplaySettings& filt = view.filt;
    const Curve curve = timeCurve(view);
    const QFont font = plotFont(look);
    plot.clearPlottables();
    plot.plotLayout()->clear();
    plot.setAutoAddPlottableToLegend(false);

    auto* rect = new QCPAxisRect(&plot);
    plot.plotLayout()->addElement(0, 0, rect);
    QCPAxis* time = rect->axis(QCPAxis::atBottom);
    QCPAxis* level = rect->axis(QCPAxis::atLeft);
    styleAxis(time, font, timeAxisTitle(), roundTicker(kTimeSteps));
    time->setRange(dataRange(curve.x));
    const QSharedPointer<StepTicker> levelTicker = roundTicker(kLevelSteps);
    styleAxis(level, font, levelAxisTitle(), levelTicker);
    level->setRange(steppedRange(curve.y, *levelTicker, true));
    level->grid()->setZeroLinePen(QPen(Qt::black, 1));

    QCPGraph* graph = plot.addGraph(time, level);
    graph->setData(QVector<double>(curve.x.begin(), curve.x.end()), QVector<double>(curve.y.begin(), curve.y.end()),
                   true);
    applyCurveLook(graph, {filt.curveColor, filt.lineWidth, filt.showMarkers != 0, filt.showLines != 0});
}
