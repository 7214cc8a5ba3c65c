#include "plot/time_graph.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "plot/axis_titles.h"
#include "plot/curve_palette.h"
#include "plot/end_label_room.h"
#include "plot/error_band.h"
#include "plot/graph_legend.h"
#include "plot/graph_parts.h"

namespace {

// Up to 8 steps: the axes can end on a tick close to the data.
constexpr int kTimeSteps = 8;
constexpr int kLevelSteps = 8;
// Without an error estimate, the inversion's ripple about zero is taken to
// be within this fraction of the largest level; with one, within the
// estimate but never beyond the larger fraction, so that a rough estimate
// does not hide a real swing below zero.
constexpr double kRippleFraction = 1e-3;
constexpr double kMostRippleFraction = 1e-2;
// The room left above and below the curves, as a fraction of their span,
// before the ends are rounded: no curve runs along the frame.
constexpr double kLevelRoom = 0.02;

// How far from zero a level may be and still count as zero on the axis.
double rippleLimit(const std::vector<double>& levels, const BandEdges& band)
{
    double largestLevel = 0;
    for (double level : levels)
        if (std::isfinite(level))
            largestLevel = std::max(largestLevel, std::fabs(level));
    double bandWidth = 0;
    for (size_t i = 0; i < band.upper.y.size(); ++i)
        if (std::isfinite(band.upper.y[i] - band.lower.y[i]))
            bandWidth = std::max(bandWidth, band.upper.y[i] - band.lower.y[i]);
    if (bandWidth > 0)
        return std::min(bandWidth, kMostRippleFraction * largestLevel);
    return kRippleFraction * largestLevel;
}

// The levels the axis covers: ripple about zero counts as zero, and the
// curves get a little room at the ends away from zero.
std::vector<double> coveredLevels(std::vector<double> levels, double ripple)
{
    for (double& level : levels)
        if (std::fabs(level) <= ripple)
            level = 0;
    double low = 0;
    double high = 0;
    if (!finiteExtent(levels, low, high))
        return levels;
    const double room = kLevelRoom * (std::max(high, 0.0) - std::min(low, 0.0));
    levels.push_back(high > 0 ? high + room : high);
    levels.push_back(low < 0 ? low - room : low);
    return levels;
}

// The axes' ranges: the time over every curve, the level over every curve,
// the band and zero, each ending on a tick, so that both ends are labelled.
void setRanges(QCPAxis* time, QCPAxis* level, const StepTicker& timeTicker, const StepTicker& levelTicker,
               const std::vector<NamedTimeCurve>& curves, const BandEdges& band)
{
    std::vector<const std::vector<double>*> times;
    std::vector<const std::vector<double>*> levels = {&band.lower.y, &band.upper.y};
    for (const NamedTimeCurve& named : curves) {
        times.push_back(&named.curve.x);
        levels.push_back(&named.curve.y);
    }
    time->setRange(steppedRange(allValues(times), timeTicker, false));
    const std::vector<double> values = allValues(levels);
    level->setRange(steppedRange(coveredLevels(values, rippleLimit(values, band)), levelTicker, true));
}

}  // namespace

QString responseCurveName() { return QCoreApplication::translate("Graph", "応答"); }

QString errorBandName() { return QCoreApplication::translate("Graph", "誤差帯"); }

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
    const QSharedPointer<StepTicker> timeTicker = stepTicker(StepRule::Round125, kTimeSteps);
    styleAxis(time, font, timeAxisTitle(), timeTicker);
    const QSharedPointer<StepTicker> levelTicker = stepTicker(StepRule::Round125, kLevelSteps);
    styleAxis(level, font, levelAxisTitle(), levelTicker);
    level->grid()->setZeroLinePen(QPen(Qt::black, 1));
    keepEndLabels(plot, rect);
    const BandEdges band = errorBandEdges(view);
    setRanges(time, level, *timeTicker, *levelTicker, curves, band);

    const CurveLook paneLook{filt.curveColor, filt.lineWidth, pointMarksOf(filt.showMarkers), filt.showLines != 0,
                             Qt::SolidLine, look.penScale};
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
