#include "plot/nichols_graph.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <complex>
#include <qcustomplot.h>

#include "common/numeric/angles.h"
#include "plot/axis_titles.h"
#include "plot/layout_follower.h"
#include "plot/loop_graph_parts.h"
#include "plot/pixel_geometry.h"
#include "plot/pixel_polyline.h"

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
// Curves spanning more phase than this are wrapped by the automatic view.
constexpr double kWrapSpan = 720;
// Where a label cannot stand at its place, these fractions of the contour's
// points are tried in turn.
constexpr double kLabelPlaces[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};

// A long delay winds the curve through thousands of turns of phase, and a
// copy of the grid per turn would cost memory and time without bound for
// lines packed closer than the pixels. Beyond this many turns in view each
// contour is one curve over the view, and the critical points one mark.
constexpr double kMostGridCopies = 16;
// Such a contour is thinned at this fineness across and up the view, finer
// than the pixels of any picture, so that it looks as its copies would.
constexpr double kViewCells = 2048;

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

double firstTurn(const QCPRange& range, double margin) { return std::ceil((range.lower - margin + 180) / 360); }
double lastTurn(const QCPRange& range, double margin) { return std::floor((range.upper + margin + 180) / 360); }

// How many critical points -180 + 360 t lie within range widened by margin;
// a view may span more turns than an int counts.
double turnCount(const QCPRange& range, double margin = 0)
{
    return std::max(0.0, lastTurn(range, margin) - firstTurn(range, margin) + 1);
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

QCPItemText* addLabel(QCustomPlot& plot, QCPAxisRect* panel, const QFont& font, const QString& text)
{
    auto* label = new QCPItemText(&plot);
    label->setClipAxisRect(panel);
    label->position->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setFont(font);
    label->setColor(guidePen().color());
    label->setText(text);
    return label;
}

// The trace thinned as a line drawn over cells of the given size is.
Trace thinnedToCells(const Trace& trace, double cellWidth, double cellHeight)
{
    QVector<QPointF> line;
    for (size_t i = 0; i < trace.phase.size(); ++i)
        line.push_back(QPointF(trace.phase[i] / cellWidth, trace.gain[i] / cellHeight));
    Trace thinned;
    for (const QPointF& point : thinnedToPixels(line, kPixelTolerance)) {
        thinned.phase.push_back(point.x() * cellWidth);
        thinned.gain.push_back(point.y() * cellHeight);
    }
    return thinned;
}

// Where every cell across the view holds a turn or more, the copies fill the
// band between the contour's lowest and highest gain: drawn as a line up and
// down it, once a cell.
Trace filledBand(const Trace& base, const QCPRange& phases, double cellWidth)
{
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (double gain : base.gain) {
        if (std::isfinite(gain)) {
            lowest = std::min(lowest, gain);
            highest = std::max(highest, gain);
        }
    }
    Trace band;
    if (!(lowest <= highest))
        return band;
    for (int cell = 0; cell <= kViewCells; ++cell) {
        band.phase.insert(band.phase.end(), 2, phases.lower + cell * cellWidth);
        band.gain.push_back(cell % 2 == 0 ? lowest : highest);
        band.gain.push_back(cell % 2 == 0 ? highest : lowest);
    }
    return band;
}

// A contour's copies about every critical point in view as one trace, the
// copies apart by a gap: thinned once at the view's fineness and repeated,
// or the band they fill.
Trace contourOverView(const Trace& base, const QCPRange& phases, const QCPRange& gains)
{
    const double cellWidth = phases.size() / kViewCells;
    if (cellWidth > 360)
        return filledBand(base, phases, cellWidth);
    const Trace shape = thinnedToCells(base, cellWidth, gains.size() / kViewCells);
    Trace copies;
    // Counted, not stepped: far out on the axis a turn more may not change a double.
    const double first = firstTurn(phases, 360);
    const int count = static_cast<int>(turnCount(phases, 360));
    for (int k = 0; k < count; ++k) {
        const Trace copy = shifted(shape, first + k);
        copies.phase.insert(copies.phase.end(), copy.phase.begin(), copy.phase.end());
        copies.gain.insert(copies.gain.end(), copy.gain.begin(), copy.gain.end());
        copies.phase.push_back(NAN);
        copies.gain.push_back(NAN);
    }
    return copies;
}

// A copy of each contour about every critical point in view and one beyond
// each side, since a contour reaches a turn from its centre; the labels go
// on the copies about the critical point nearest the middle of the view.
// A contour's label and the places along it where it may stand, the first preferred.
struct ContourLabel {
    QCPItemText* item;
    std::vector<QPointF> places;
};

// After each layout, every label takes the first of its places where it lies
// wholly inside the panel, clear of the curves and of the labels placed
// before it; a label with no such place is not shown.
class ContourLabelPlacer : public LayoutFollower {
public:
    ContourLabelPlacer(QCustomPlot& plot, QCPAxisRect* panel, std::vector<ContourLabel> labels)
        : LayoutFollower(plot), panel_(panel), labels_(std::move(labels))
    {
    }

    void avoid(std::vector<QCPCurve*> curves) { curves_ = std::move(curves); }

protected:
    void followLayout() override
    {
        std::vector<QRectF> taken;
        for (ContourLabel& label : labels_) {
            label.item->setVisible(false);
            for (const QPointF& place : label.places) {
                label.item->position->setCoords(place);
                const QRectF box = boxOf(*label.item);
                if (!fits(box, taken))
                    continue;
                label.item->setVisible(true);
                taken.push_back(box);
                break;
            }
        }
    }

private:
    QRectF boxOf(const QCPItemText& label) const
    {
        const QPointF at = label.position->pixelPosition();
        const QSizeF size = QFontMetricsF(label.font()).size(0, label.text());
        return QRectF(QPointF(at.x(), at.y() - size.height()), size);
    }

    bool fits(const QRectF& box, const std::vector<QRectF>& taken) const
    {
        if (!QRectF(panel_->rect()).contains(box))
            return false;
        for (const QRectF& other : taken)
            if (other.intersects(box))
                return false;
        return std::none_of(curves_.begin(), curves_.end(), [&box](const QCPCurve* curve) { return curveMeets(*curve, box); });
    }

    QCPAxisRect* panel_;
    std::vector<ContourLabel> labels_;
    std::vector<QCPCurve*> curves_;
};

// The places a contour's label may stand on a copy: where it reads best, then along the contour.
std::vector<QPointF> labelPlaces(const Trace& copy, size_t preferred)
{
    std::vector<QPointF> places = {QPointF(copy.phase[preferred], copy.gain[preferred])};
    for (double fraction : kLabelPlaces) {
        const size_t i = static_cast<size_t>(fraction * (copy.phase.size() - 1));
        if (std::isfinite(copy.phase[i]) && std::isfinite(copy.gain[i]))
            places.emplace_back(copy.phase[i], copy.gain[i]);
    }
    return places;
}

// The copy's points outside the phases the curves span are left out.
void keepWithin(Trace& copy, const QCPRange& span)
{
    for (size_t i = 0; i < copy.phase.size(); ++i)
        if (!(copy.phase[i] >= span.lower && copy.phase[i] <= span.upper))
            copy.gain[i] = NAN;
}

// A copy of each contour about every critical point within the curves'
// phase span and one beyond each side, since a contour reaches a turn from
// its centre, drawn only over that span; the labels go on the copies about
// the critical point nearest the middle of the span. Beyond kMostGridCopies
// turns, each contour's copies are one curve over the span.
ContourLabelPlacer* addGrid(QCustomPlot& plot, QCPAxisRect* panel, const QFont& font, const QCPRange& span)
{
    const int middleTurn = static_cast<int>(std::lround((span.center() + 180) / 360));
    const bool copyByCopy = turnCount(span, 360) <= kMostGridCopies;
    const QCPRange gains = panel->axis(QCPAxis::atLeft)->range();
    std::vector<ContourLabel> labels;
    for (double gainDb : nicholsGridGains()) {
        const Trace base = contour(gainDb);
        const size_t labelAt = labelIndex(base, gainDb);
        const QString name = nicholsContourName(gainDb);
        const auto label = [&](const Trace& copy) {
            labels.push_back({addLabel(plot, panel, font, name), labelPlaces(copy, labelAt)});
        };
        if (!copyByCopy) {
            Trace copies = contourOverView(base, span, gains);
            keepWithin(copies, span);
            addTracedCurve(panel, copies.phase, copies.gain, guidePen(), name);
            label(shifted(base, middleTurn));
            continue;
        }
        for (int turn : turnsWithin(span, 360)) {
            Trace copy = shifted(base, turn);
            keepWithin(copy, span);
            addTracedCurve(panel, copy.phase, copy.gain, guidePen(), name);
            if (turn == middleTurn)
                label(copy);
        }
    }
    return new ContourLabelPlacer(plot, panel, std::move(labels));
}

// The phase brought into -360..0 degrees, the line broken where it wraps.
Curve wrapped(const Curve& points)
{
    Curve wrappedPoints;
    for (size_t i = 0; i < points.x.size(); ++i) {
        const double phase = points.x[i] - 360 * std::ceil(points.x[i] / 360);
        if (!wrappedPoints.x.empty() && std::fabs(phase - wrappedPoints.x.back()) > 180) {
            wrappedPoints.x.push_back(NAN);
            wrappedPoints.y.push_back(NAN);
        }
        wrappedPoints.x.push_back(phase);
        wrappedPoints.y.push_back(points.y[i]);
    }
    return wrappedPoints;
}

// The phases the curves span, the critical point's included.
QCPRange phaseSpan(const std::vector<LoopTrace>& traces)
{
    const std::vector<double> criticalPhase = {-180};
    std::vector<const std::vector<double>*> phases = {&criticalPhase};
    for (const LoopTrace& trace : traces)
        phases.push_back(&trace.points.x);
    return dataRange(allValues(phases));
}

// The critical point always shows; a wrapped phase shows its whole turn.
void setRanges(QCPAxisRect* panel, const std::vector<LoopTrace>& traces, bool wrappedPhase)
{
    if (wrappedPhase) {
        std::vector<const std::vector<double>*> gains;
        for (const LoopTrace& trace : traces)
            gains.push_back(&trace.points.y);
        const std::vector<double> turn = {-360, 0};
        std::vector<double> levels = allValues(gains);
        levels.push_back(0);
        coverValues(panel, turn, levels);
        return;
    }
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

// A cross at every critical point in view; beyond kMostGridCopies of them,
// one curve of crosses at most one a cell across the view.
std::vector<QCPCurve*> addCriticalMarks(QCPAxisRect* panel)
{
    const QCPRange phases = panel->axis(QCPAxis::atBottom)->range();
    const QString name = QStringLiteral("−180°, 0 dB");
    std::vector<QCPCurve*> marks;
    if (turnCount(phases) <= kMostGridCopies) {
        for (int turn : turnsWithin(phases))
            marks.push_back(addCriticalMark(panel, -180 + 360 * turn, 0, name));
        return marks;
    }
    const double step = std::ceil(turnCount(phases) / kViewCells);
    const int count = static_cast<int>(std::ceil(turnCount(phases) / step));
    std::vector<double> x;
    for (int k = 0; k < count; ++k)
        x.push_back(-180 + 360 * (firstTurn(phases, 0) + k * step));
    marks.push_back(addCriticalMarks(panel, x, std::vector<double>(x.size(), 0.0), name));
    return marks;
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

QString nicholsCurveName() { return QCoreApplication::translate("Graph", "開ループ"); }

bool wrapsPhase(const std::vector<LoopTrace>& traces, NicholsPhaseView view)
{
    if (view != NicholsPhaseView::Auto)
        return view == NicholsPhaseView::Wrapped;
    return phaseSpan(traces).size() > kWrapSpan;
}

void NicholsGraph::draw(QCustomPlot& plot, const NyquistCurve& curve, const CurveLook& curveLook, const PlotLook& look,
                        NicholsPhaseView view)
{
    draw(plot, {LoopTrace{nicholsPoints(curve), curveLook, QString()}}, look, view);
}

void NicholsGraph::draw(QCustomPlot& plot, const std::vector<LoopTrace>& traces, const PlotLook& look,
                        NicholsPhaseView view)
{
    const QFont font = clearPlot(plot, look);
    QCPAxisRect* panel =
        addLoopPanel(plot, font, phaseAxisTitle(false), stepTicker(StepRule::PhaseDegrees, kPhaseSteps),
                     gainAxisTitle(false), stepTicker(StepRule::Decibel, kGainSteps));
    const bool wrappedPhase = wrapsPhase(traces, view);
    std::vector<LoopTrace> shown = traces;
    if (wrappedPhase)
        for (LoopTrace& trace : shown)
            trace.points = wrapped(trace.points);
    setRanges(panel, shown, wrappedPhase);
    const QCPRange span = wrappedPhase ? QCPRange(-360, 0) : phaseSpan(shown);
    ContourLabelPlacer* labels = addGrid(plot, panel, font, span);
    std::vector<QCPCurve*> entries;
    for (const LoopTrace& trace : shown) {
        const QPen pen(qColorOf(trace.look.color), trace.look.lineWidth * look.penScale, trace.look.dash);
        entries.push_back(addTracedCurve(panel, trace.points.x, trace.points.y, pen,
                                         trace.name.isEmpty() ? nicholsCurveName() : trace.name));
    }
    const std::vector<QCPCurve*> marks = addCriticalMarks(panel);
    std::vector<QCPCurve*> avoided = entries;
    avoided.insert(avoided.end(), marks.begin(), marks.end());
    labels->avoid(avoided);
    addLoopLegend(plot, panel, entries, marks, font);
}
