/*
 * Draws one or more runs' Bode curves as panels stacked in one layout column, gain above phase.
 * shownPanels turns the Bode settings into panel descriptions. PanelBuilder turns each description
 * into an axis rect whose frequency axis spans every sweep and whose level axis covers every
 * curve. draw then ties the panels' margins together and adds the coarse-phase note, a legend for
 * families, and the readings overlay of the first curve.
 */
#include "plot/bode_graph.h"

#include <QCoreApplication>

#include <algorithm>

#include "plot/axis_titles.h"
#include "plot/curve_palette.h"
#include "plot/end_label_room.h"
#include "plot/graph_legend.h"
#include "plot/graph_parts.h"
#include "plot/readings_overlay.h"

namespace {

// Tick steps aimed at on a linear frequency axis; a logarithmic one ticks by decades instead.
constexpr int kFrequencySteps = 8;
// Level ticks aimed at on linear-gain and phase panels; Panel's steps default to it.
constexpr int kLevelSteps = 6;
// Decibel steps double (10, 20, 40 …): up to 8 of them gives 5 to 9 ticks on any span.
constexpr int kDecibelSteps = 8;

QString coarsePhaseNote()
{
    return QCoreApplication::translate("Graph", "点が粗く、点の間で位相が 180° 以上回る区間があります");
}

bool anyCoarsePhase(const std::vector<NamedBodeCurves>& curves)
{
    return std::any_of(curves.begin(), curves.end(),
                       [](const NamedBodeCurves& named) { return named.curves.coarsePhase; });
}

QSharedPointer<QCPAxisTicker> frequencyTicker(const BodeDisplaySettings& bode)
{
    if (bode.linearFreqAxis)
        return stepTicker(StepRule::Round125, kFrequencySteps);
    return QSharedPointer<QCPAxisTicker>(new DecadeTicker);
}

enum class Quantity { Gain, Phase };

// One panel before it is built: which curve of each run it plots, how its level axis ticks and
// ends, and the look its curves start from.
struct Panel {
    Quantity quantity;
    StepRule rule;
    RangeEnds ends;
    QString title;
    CurveLook look;
    int steps = kLevelSteps;
};

const Curve& curveOf(const BodeCurves& curves, Quantity quantity)
{
    return quantity == Quantity::Gain ? curves.gain : curves.phase;
}

std::vector<Panel> shownPanels(const BodeDisplaySettings& bode)
{
    std::vector<Panel> panels;
    // A gain panel appears when gain is asked for, and also when neither gain nor phase is, so the
    // graph always has a panel: showGain and showPhase both false give one gain panel.
    if (bode.showGain || !bode.showPhase) {
        // Decibel steps are long: axes ending on half steps leave less of the panel empty.
        panels.push_back({Quantity::Gain, bode.linearGain ? StepRule::Round125 : StepRule::Decibel,
                          bode.linearGain ? RangeEnds::OnTicks : RangeEnds::OnHalfSteps, gainAxisTitle(bode.linearGain),
                          {bode.gainColor, bode.lineWidth, pointMarksOf(bode.showMarkers), bode.showLines != 0},
                          bode.linearGain ? kLevelSteps : kDecibelSteps});
    }
    if (bode.showPhase) {
        // The phase panel leaves steps at its default, and its unit follows phaseInRadians.
        panels.push_back({Quantity::Phase, phaseInRadians(bode) ? StepRule::PhaseRadians : StepRule::PhaseDegrees,
                          RangeEnds::OnTicks, phaseAxisTitle(phaseInRadians(bode)),
                          {bode.phaseColor, bode.lineWidth, pointMarksOf(bode.showMarkers), bode.showLines != 0}});
    }
    return panels;
}

// Holds references to the plot, curves and settings for one draw, so it must not outlive them. The
// constructor computes the frequency range once, so every panel shares it.
class PanelBuilder {
public:
    PanelBuilder(QCustomPlot& plot, const std::vector<NamedBodeCurves>& curves, const BodeDisplaySettings& bode,
                 const QFont& font)
        : plot_(plot), curves_(curves), bode_(bode), font_(font)
    {
        // Only the gain curves' x values are gathered, since a run's gain and phase hold a point
        // at the same frequencies.
        std::vector<const std::vector<double>*> frequencies;
        for (const NamedBodeCurves& named : curves)
            frequencies.push_back(&named.curves.gain.x);
        frequencyRange_ = dataRange(allValues(frequencies));
    }

    // One panel: every curve in it, a frequency axis over the sweeps and a
    // level axis covering the curves. Returns the panel and its curves.
    QCPAxisRect* add(const Panel& panel, bool frequencyLabels, std::vector<QCPGraph*>& graphs)
    {
        auto* rect = new QCPAxisRect(&plot_);
        QCPAxis* frequency = rect->axis(QCPAxis::atBottom);
        QCPAxis* level = rect->axis(QCPAxis::atLeft);
        frequency->setScaleType(bode_.linearFreqAxis ? QCPAxis::stLinear : QCPAxis::stLogarithmic);
        styleAxis(frequency, font_, frequencyLabels ? frequencyAxisTitle(bode_.radianUnits) : QString(),
                  frequencyTicker(bode_));
        // Panels other than the bottom one keep their frequency ticks but show no numbers or
        // title.
        frequency->setTickLabels(frequencyLabels);
        frequency->setRange(frequencyRange_);

        std::vector<const std::vector<double>*> levels;
        for (const NamedBodeCurves& named : curves_)
            levels.push_back(&curveOf(named.curves, panel.quantity).y);
        const QSharedPointer<StepTicker> ticker = stepTicker(panel.rule, panel.steps);
        styleAxis(level, font_, panel.title, ticker);
        // The level range is widened to the ticker's steps; panel.ends decides whether it ends on
        // ticks or on half steps.
        level->setRange(steppedRange(allValues(levels), *ticker, false, panel.ends));
        keepEndLabels(plot_, rect);
        // The lighter curves go underneath, the first curve on top.
        for (size_t i = curves_.size(); i-- > 0;) {
            const CurveLook look = familyCurveLook(panel.look, curves_[i].label, i);
            QCPGraph* graph = addCurve(plot_, frequency, level, curveOf(curves_[i].curves, panel.quantity), look);
            graph->setName(curves_[i].label.name);
            // Inserting at the front restores the family's order: three curves are added as 2, 1,
            // 0 and graphs ends as 0, 1, 2.
            graphs.insert(graphs.begin(), graph);
        }
        return rect;
    }

private:
    QCustomPlot& plot_;
    const std::vector<NamedBodeCurves>& curves_;
    const BodeDisplaySettings& bode_;
    QFont font_;
    QCPRange frequencyRange_;
};

}  // namespace

void BodeGraph::draw(QCustomPlot& plot, const ViewData& view, const PlotLook& look)
{
    // A single run is drawn as a one-member family, which gets no legend and no name in its
    // readings.
    draw(plot, {{CurveLabel{}, bodeCurves(view)}}, view, look);
}

void BodeGraph::draw(QCustomPlot& plot, const std::vector<NamedBodeCurves>& curves, const ViewData& view,
                     const PlotLook& look)
{
    // The plot is emptied first, so an empty family leaves a blank plot.
    const QFont font = clearPlot(plot, look);
    if (curves.empty())
        return;
    PanelBuilder builder(plot, curves, view.bode, font);
    std::vector<Panel> panels = shownPanels(view.bode);
    for (Panel& panel : panels)
        panel.look.scale = look.penScale;
    // A family's curve keeps one colour in every panel, its legend's: the
    // first curve takes the top panel's colour in all of them.
    if (curves.size() > 1)
        for (Panel& panel : panels)
            panel.look.color = panels.front().look.color;
    // The panels' plotting areas line up on the left, whatever their labels' widths.
    auto* margins = new QCPMarginGroup(&plot);
    BodePanels marked;
    std::vector<QCPGraph*> topCurves;
    for (size_t i = 0; i < panels.size(); ++i) {
        std::vector<QCPGraph*> graphs;
        QCPAxisRect* rect = builder.add(panels[i], i + 1 == panels.size(), graphs);
        rect->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
        // Panel i takes row i, so gain, when shown, sits above phase.
        plot.plotLayout()->addElement(static_cast<int>(i), 0, rect);
        (panels[i].quantity == Quantity::Gain ? marked.gain : marked.phase) = rect;
        // Only the top panel's curves feed the legend, since each curve keeps that panel's colour
        // everywhere.
        if (i == 0)
            topCurves = graphs;
    }
    if (view.bode.showPhase && anyCoarsePhase(curves))
        addGraphNote(plot, font, coarsePhaseNote());
    if (curves.size() > 1)
        addGraphLegend(plot, plot.axisRect(0), topCurves, font);
    // Readings come from the first curve only, and they name it only when a family is drawn.
    addReadingsOverlay(plot, view, curves.front().curves, marked, font,
                       curves.size() > 1 ? curves.front().label.name : QString());
}
