#include "plot/time_graph.h"

#include "plot/axis_titles.h"
#include "plot/curve_palette.h"
#include "plot/error_band.h"
#include "plot/graph_legend.h"
#include "plot/graph_parts.h"

namespace {

constexpr int kTimeSteps = 8;
constexpr int kLevelSteps = 6;

// The axes' ranges: the time over every curve, the level over every curve, the band and zero.
void setRanges(QCPAxis* time, QCPAxis* level, const StepTicker& levelTicker, const std::vector<NamedTimeCurve>& curves,
               const BandEdges& band)
{
    std::vector<const std::vector<double>*> times;
    std::vector<const std::vector<double>*> levels = {&band.lower.y, &band.upper.y};
    for (const NamedTimeCurve& named : curves) {
        times.push_back(&named.curve.x);
        levels.push_back(&named.curve.y);
    }
    time->setRange(dataRange(allValues(times)));
    level->setRange(steppedRange(allValues(levels), levelTicker, true));
}

}  // namespace

QString responseCurveName()
{
    return QStringLiteral("応答");
}

QString errorBandName()
{
    return QStringLiteral("誤差帯");
}

void TimeGraph::draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look)
{
    draw(plot, {{CurveLabel{responseCurveName(), {}, false}, timeCurve(view)}}, view, look);
}

void TimeGraph::draw(QCustomPlot& plot, const std::vector<NamedTimeCurve>& curves, const ViewData& view,
                     const PlotLook& look)
{
    const FiltDisplaySettings& filt = view.filt;
    const QFont font = clearPlot(plot, look);
    if (curves.empty())
        return;

    auto* rect = new QCPAxisRect(&plot);
    plot.plotLayout()->addElement(0, 0, rect);
    QCPAxis* time = rect->axis(QCPAxis::atBottom);
    QCPAxis* level = rect->axis(QCPAxis::atLeft);
    styleAxis(time, font, timeAxisTitle(), stepTicker(StepRule::Round125, kTimeSteps));
    const QSharedPointer<StepTicker> levelTicker = stepTicker(StepRule::Round125, kLevelSteps);
    styleAxis(level, font, levelAxisTitle(), levelTicker);
    level->grid()->setZeroLinePen(QPen(Qt::black, 1));
    const BandEdges band = errorBandEdges(view);
    setRanges(time, level, *levelTicker, curves, band);

    const CurveLook paneLook{filt.curveColor, filt.lineWidth, filt.showMarkers != 0, filt.showLines != 0};
    QCPGraph* bandGraph = nullptr;
    if (!band.upper.x.empty()) {
        bandGraph = addErrorBand(plot, time, level, band,
                                 qColorOf(familyCurveLook(paneLook, curves.front().label, 0).color));
        bandGraph->setName(errorBandName());
    }
    // The lighter curves go underneath, the first curve on top.
    std::vector<QCPGraph*> entries(curves.size());
    for (size_t i = curves.size(); i-- > 0;) {
        entries[i] = addCurve(plot, time, level, curves[i].curve, familyCurveLook(paneLook, curves[i].label, i));
        entries[i]->setName(curves[i].label.name);
    }
    if (bandGraph)
        entries.push_back(bandGraph);
    if (entries.size() > 1)
        addGraphLegend(plot, rect, entries, font);
}
