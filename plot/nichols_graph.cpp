#include "plot/nichols_graph.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <qcustomplot.h>

#include "common/numeric/angles.h"
#include "plot/axis_titles.h"
#include "plot/loop_graph_parts.h"

namespace {

constexpr int kPhaseSteps = 8;
constexpr int kGainSteps = 8;
constexpr int kContourPoints = 720;
// The 0 dB contour rises without bound towards phase -90 and -270 degrees:
// beyond this gain it is cut.
constexpr double kContourTopDb = 60;
// Contours below 0 dB are labelled where their phase is -90 degrees, apart
// from each other there; the 0 dB contour, which rises without bound towards
// -90, a little before; those above 0 dB at their top, above -180.
constexpr double kLowContourLabelPhase = -90;
constexpr double kZeroContourLabelPhase = -100;

struct Trace {
    std::vector<double> phase;
    std::vector<double> gain;
};

// The open loop L where the closed loop L / (1 + L) = M e^(j theta), theta
// over the turn, its phase unwrapped about -180 degrees.
Trace contour(double gainDb)
{
    const double m = std::pow(10.0, gainDb / 20);
    Trace trace;
    double previous = 0;
    for (int i = 1; i < kContourPoints; ++i) {
        const std::complex<double> closed = std::polar(m, 2 * kPi * i / kContourPoints);
        const std::complex<double> open = closed / (1.0 - closed);
        double phase = std::arg(open) * kDegreesPerRadian;
        if (trace.phase.empty())
            phase -= phase > 0 ? 360 : 0;
        else
            phase -= 360 * std::round((phase - previous) / 360);
        previous = phase;
        const double gain = decibels(std::abs(open));
        trace.phase.push_back(phase);
        trace.gain.push_back(gain > kContourTopDb ? NAN : gain);
    }
    return trace;
}

Trace shifted(const Trace& trace, double turns)
{
    Trace moved = trace;
    for (double& phase : moved.phase)
        phase += 360 * turns;
    return moved;
}

// The whole turns t for which the critical point -180 + 360 t lies within range.
std::vector<int> turnsWithin(const QCPRange& range, double margin = 0)
{
    std::vector<int> turns;
    const int first = static_cast<int>(std::ceil((range.lower - margin + 180) / 360));
    const int last = static_cast<int>(std::floor((range.upper + margin + 180) / 360));
    for (int t = first; t <= last; ++t)
        turns.push_back(t);
    return turns;
}

size_t labelIndex(const Trace& trace, double gainDb)
{
    if (gainDb > 0)
        return static_cast<size_t>(std::max_element(trace.gain.begin(), trace.gain.end()) - trace.gain.begin());
    const double phase = gainDb < 0 ? kLowContourLabelPhase : kZeroContourLabelPhase;
    size_t best = 0;
    for (size_t i = 0; i < trace.phase.size(); ++i)
        if (std::isfinite(trace.gain[i]) && std::fabs(trace.phase[i] - phase) < std::fabs(trace.phase[best] - phase))
            best = i;
    return best;
}

void addLabel(QCustomPlot& plot, QCPAxisRect* panel, const QFont& font, double phase, double gain, const QString& text)
{
    auto* label = new QCPItemText(&plot);
    label->setClipAxisRect(panel);
    label->position->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    label->position->setCoords(phase, gain);
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setFont(font);
    label->setColor(guidePen().color());
    label->setText(text);
}

// A copy of each contour about every critical point in view and one beyond
// each side, since a contour reaches a turn from its centre; the labels go
// on the copies about the critical point nearest the middle of the view.
void addGrid(QCustomPlot& plot, QCPAxisRect* panel, const QFont& font)
{
    const QCPRange phases = panel->axis(QCPAxis::atBottom)->range();
    const int middleTurn = static_cast<int>(std::lround((phases.center() + 180) / 360));
    for (double gainDb : nicholsGridGains()) {
        const Trace base = contour(gainDb);
        const size_t labelAt = labelIndex(base, gainDb);
        for (int turn : turnsWithin(phases, 360)) {
            const Trace copy = shifted(base, turn);
            addTracedCurve(panel, copy.phase, copy.gain, guidePen(), nicholsContourName(gainDb));
            if (turn == middleTurn)
                addLabel(plot, panel, font, copy.phase[labelAt], copy.gain[labelAt], nicholsContourName(gainDb));
        }
    }
}

// The critical point always shows.
void setRanges(QCPAxisRect* panel, const std::vector<LoopTrace>& traces)
{
    const std::vector<double> criticalPhase = {-180};
    const std::vector<double> criticalGain = {0};
    std::vector<const std::vector<double>*> phases = {&criticalPhase};
    std::vector<const std::vector<double>*> gains = {&criticalGain};
    for (const LoopTrace& trace : traces) {
        phases.push_back(&trace.points.x);
        gains.push_back(&trace.points.y);
    }
    coverValues(panel, allValues(phases), allValues(gains));
}

}  // namespace

const std::vector<double>& nicholsGridGains()
{
    static const std::vector<double> gains = {-20, -12, -6, -3, -1, 0, 0.5, 1, 3, 6};
    return gains;
}

QString nicholsContourName(double gainDb)
{
    return QString::number(gainDb).replace('-', QChar(0x2212)) + QStringLiteral(" dB");
}

QString nicholsCurveName()
{
    return QStringLiteral("開ループ");
}

void NicholsGraph::draw(QCustomPlot& plot, const NyquistCurve& curve, const CurveLook& curveLook, const PlotLook& look)
{
    draw(plot, {LoopTrace{nicholsPoints(curve), curveLook, QString()}}, look);
}

void NicholsGraph::draw(QCustomPlot& plot, const std::vector<LoopTrace>& traces, const PlotLook& look)
{
    const QFont font = clearPlot(plot, look);
    QCPAxisRect* panel =
        addLoopPanel(plot, font, phaseAxisTitle(false), stepTicker(StepRule::PhaseDegrees, kPhaseSteps),
                     gainAxisTitle(false), stepTicker(StepRule::Decibel, kGainSteps));
    setRanges(panel, traces);
    addGrid(plot, panel, font);
    std::vector<QCPCurve*> entries;
    for (const LoopTrace& trace : traces)
        entries.push_back(addTracedCurve(panel, trace.points.x, trace.points.y,
                                         QPen(qColorOf(trace.look.color), trace.look.lineWidth, trace.look.dash),
                                         trace.name.isEmpty() ? nicholsCurveName() : trace.name));
    std::vector<QCPCurve*> marks;
    for (int turn : turnsWithin(panel->axis(QCPAxis::atBottom)->range()))
        marks.push_back(addCriticalMark(panel, -180 + 360 * turn, 0, QStringLiteral("−180°, 0 dB")));
    addLoopLegend(plot, panel, entries, marks, font);
}
