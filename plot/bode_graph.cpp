#include "plot/bode_graph.h"

#include "plot/axis_titles.h"
#include "plot/graph_parts.h"

namespace {

constexpr int kFrequencySteps = 8;
constexpr int kLevelSteps = 6;

QSharedPointer<QCPAxisTicker> frequencyTicker(const BodeDisplaySettings& bode)
{
    if (bode.linearFreqAxis)
        return stepTicker(StepRule::Round125, kFrequencySteps);
    return QSharedPointer<QCPAxisTicker>(new DecadeTicker);
}

struct Panel {
    const Curve& curve;
    StepRule rule;
    QString title;
    CurveLook look;
};

// One panel: its curve, a frequency axis over the sweep and a level axis covering the curve.
QCPAxisRect* addPanel(QCustomPlot& plot, const Panel& panel, const ViewData& view, const QFont& font,
                      bool frequencyLabels)
{
    auto* rect = new QCPAxisRect(&plot);
    QCPAxis* frequency = rect->axis(QCPAxis::atBottom);
    QCPAxis* level = rect->axis(QCPAxis::atLeft);
    frequency->setScaleType(view.bode.linearFreqAxis ? QCPAxis::stLinear : QCPAxis::stLogarithmic);
    styleAxis(frequency, font, frequencyLabels ? frequencyAxisTitle(view.bode.radianUnits) : QString(),
              frequencyTicker(view.bode));
    frequency->setTickLabels(frequencyLabels);
    frequency->setRange(dataRange(panel.curve.x));

    const QSharedPointer<StepTicker> ticker = stepTicker(panel.rule, kLevelSteps);
    styleAxis(level, font, panel.title, ticker);
    level->setRange(steppedRange(panel.curve.y, *ticker, false));
    addCurve(plot, frequency, level, panel.curve, panel.look);
    return rect;
}

}  // namespace

void BodeGraph::draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look)
{
    const BodeDisplaySettings& bode = view.bode;
    const BodeCurves curves = bodeCurves(view);
    const QFont font = clearPlot(plot, look);

    std::vector<Panel> panels;
    if (bode.showGain || !bode.showPhase) {
        panels.push_back({curves.gain, bode.linearGain ? StepRule::Round125 : StepRule::Decibel,
                          gainAxisTitle(bode.linearGain),
                          {bode.gainColor, bode.lineWidth, bode.showMarkers != 0, bode.showLines != 0}});
    }
    if (bode.showPhase) {
        panels.push_back({curves.phase, bode.radianUnits ? StepRule::PhaseRadians : StepRule::PhaseDegrees,
                          phaseAxisTitle(bode.radianUnits),
                          {bode.phaseColor, bode.lineWidth, bode.showMarkers != 0, bode.showLines != 0}});
    }
    // The panels' plotting areas line up on the left, whatever their labels' widths.
    auto* margins = new QCPMarginGroup(&plot);
    for (size_t i = 0; i < panels.size(); ++i) {
        const bool bottomPanel = i + 1 == panels.size();
        QCPAxisRect* rect = addPanel(plot, panels[i], view, font, bottomPanel);
        rect->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
        plot.plotLayout()->addElement(static_cast<int>(i), 0, rect);
    }
}
