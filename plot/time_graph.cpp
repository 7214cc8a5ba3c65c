#include "plot/time_graph.h"

#include "plot/axis_titles.h"
#include "plot/graph_parts.h"

namespace {

constexpr int kTimeSteps = 8;
constexpr int kLevelSteps = 6;

}  // namespace

void TimeGraph::draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look)
{
    const FiltDisplaySettings& filt = view.filt;
    const Curve curve = timeCurve(view);
    const QFont font = clearPlot(plot, look);

    auto* rect = new QCPAxisRect(&plot);
    plot.plotLayout()->addElement(0, 0, rect);
    QCPAxis* time = rect->axis(QCPAxis::atBottom);
    QCPAxis* level = rect->axis(QCPAxis::atLeft);
    styleAxis(time, font, timeAxisTitle(), stepTicker(StepRule::Round125, kTimeSteps));
    time->setRange(dataRange(curve.x));
    const QSharedPointer<StepTicker> levelTicker = stepTicker(StepRule::Round125, kLevelSteps);
    styleAxis(level, font, levelAxisTitle(), levelTicker);
    level->setRange(steppedRange(curve.y, *levelTicker, true));
    level->grid()->setZeroLinePen(QPen(Qt::black, 1));

    addCurve(plot, time, level, curve, {filt.curveColor, filt.lineWidth, filt.showMarkers != 0, filt.showLines != 0});
}
