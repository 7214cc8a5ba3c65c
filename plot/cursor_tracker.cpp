#include "plot/cursor_tracker.h"

#include <QEvent>
#include <qcustomplot.h>

#include "plot/axis_titles.h"
#include "plot/family_graph.h"
#include "plot/graph_panels.h"
#include "plot/loop_graph_parts.h"
#include "plot/plot_export.h"

namespace {

// The readout's text keeps this far from the cursor.
constexpr double kLabelOffsetPixels = 14;
constexpr double kTracerPixels = 9;

// Pointers to one curve of each member of a family.
template <class Named, class Member>
std::vector<const Curve*> curvesOf(const std::vector<Named>& family, Member member)
{
    std::vector<const Curve*> curves;
    for (const Named& named : family)
        curves.push_back(&member(named));
    return curves;
}

// The Nyquist graph draws each curve's mirror image for negative omega as
// well: its points follow the curve's own, so that the readout reads both.
void appendMirror(Curve& points, std::vector<double>& omegas)
{
    const size_t count = points.x.size();
    points.x.reserve(2 * count);
    points.y.reserve(2 * count);
    omegas.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        points.x.push_back(points.x[i]);
        points.y.push_back(-points.y[i]);
        omegas.push_back(-omegas[i]);
    }
}

}  // namespace

struct CursorTracker::LoopCurve {
    QString name;
    Curve points;
    std::vector<double> omegas;
};

CursorTracker::CursorTracker(QCustomPlot& plot, QObject* parent) : QObject(parent), plot_(plot)
{
    plot_.setMouseTracking(true);
    plot_.installEventFilter(this);
    const QString marksLayer = QString::fromLatin1(kScreenOnlyLayer);
    plot_.addLayer(marksLayer, plot_.layer(QStringLiteral("overlay")), QCustomPlot::limBelow);
    marksLayer_ = plot_.layer(marksLayer);

    connect(&plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
        cursor_ = event->position();
        followCursor(*cursor_);
    });
    connect(&plot_, &QCustomPlot::afterReplot, this, &CursorTracker::followMovedRanges);
}

CursorTracker::~CursorTracker() = default;

void CursorTracker::graphDrawn(const ViewData& view)
{
    graphMode_ = view.graphMode;
    bode_ = view.bode;
    panelCurves_.clear();
    loopCurves_.clear();
    if (graphMode_ == GRAPH_FILT) {
        timeCurves_ = namedTimeCurves(view);
        panelCurves_.push_back(curvesOf(timeCurves_, [](const NamedTimeCurve& named) -> const Curve& {
            return named.curve;
        }));
    } else {
        bodeCurves_ = namedBodeCurves(view);
        // Gain above phase, and the gain alone when neither is asked for.
        if (bode_.showGain || !bode_.showPhase)
            panelCurves_.push_back(curvesOf(bodeCurves_, [](const NamedBodeCurves& named) -> const Curve& {
                return named.curves.gain;
            }));
        if (bode_.showPhase)
            panelCurves_.push_back(curvesOf(bodeCurves_, [](const NamedBodeCurves& named) -> const Curve& {
                return named.curves.phase;
            }));
    }
    followNewRanges();
}

void CursorTracker::loopGraphDrawn(const std::vector<NamedLoopCurve>& curves, LoopGraphKind kind)
{
    loopCurves_.clear();
    for (const NamedLoopCurve& named : curves) {
        LoopCurve loop{named.label.name, loopGraphPoints(*named.curve, kind), loopOmegas(*named.curve)};
        if (kind == LoopGraphKind::Nyquist)
            appendMirror(loop.points, loop.omegas);
        loopCurves_.push_back(std::move(loop));
    }
    panelCurves_ = {curvesOf(loopCurves_, [](const LoopCurve& loop) -> const Curve& { return loop.points; })};
    followNewRanges();
}

void CursorTracker::followNewRanges()
{
    const auto rangeChanged = qOverload<const QCPRange&>(&QCPAxis::rangeChanged);
    for (QCPAxisRect* panel : plot_.axisRects()) {
        for (QCPAxis* axis : {keyAxisOf(panel), valueAxisOf(panel)})
            connect(axis, rangeChanged, this, &CursorTracker::noteMovedRanges, Qt::UniqueConnection);
    }
    ensureMarks();
    clearReadout();
    // Without marks the layer shares the graph's paint buffer: a graph drawn
    // again clears and paints one buffer fewer.
    marksLayer_->setMode(QCPLayer::lmLogical);
}

// The wheel zooms about the cursor: the readout then follows from there.
bool CursorTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &plot_ && event->type() == QEvent::Wheel)
        cursor_ = static_cast<QWheelEvent*>(event)->position();
    if (watched == &plot_ && event->type() == QEvent::Leave) {
        cursor_.reset();
        clearReadout();
    }
    return QObject::eventFilter(watched, event);
}

// A pan or zoom takes effect at the replot after it: the readout then reads
// what has come under the cursor, which did not move.
void CursorTracker::followMovedRanges()
{
    if (!rangesMoved_)
        return;
    rangesMoved_ = false;
    if (cursor_)
        followCursor(*cursor_);
}

// The marks may have gone with the items of an earlier graph. They come
// hidden, until the cursor reads a curve: a graph drawn again then needs no
// replot of its own to hide them.
void CursorTracker::ensureMarks()
{
    if (!tracer_) {
        tracer_ = new QCPItemTracer(&plot_);
        tracer_->setLayer(marksLayer_);
        tracer_->setStyle(QCPItemTracer::tsCircle);
        tracer_->setSize(kTracerPixels);
        tracer_->setPen(QPen(Qt::black, 1.5));
        tracer_->setSelectable(false);
        tracer_->setVisible(false);
    }
    if (!label_) {
        label_ = new QCPItemText(&plot_);
        label_->setLayer(marksLayer_);
        label_->position->setType(QCPItemPosition::ptAbsolute);
        label_->setClipToAxisRect(false);
        label_->setTextAlignment(Qt::AlignLeft);
        label_->setPadding(QMargins(4, 2, 4, 2));
        label_->setPen(QPen(Qt::gray));
        label_->setBrush(QColor(255, 255, 255, 230));
        label_->setSelectable(false);
        label_->setVisible(false);
    }
}

void CursorTracker::followCursor(QPointF pos)
{
    QCPAxisRect* panel = panelAt(plot_, pos);
    const int index = panel ? plot_.axisRects().indexOf(panel) : -1;
    if (index < 0 || index >= static_cast<int>(panelCurves_.size())) {
        clearReadout();
        return;
    }
    const std::vector<const Curve*>& curves = panelCurves_[index];
    const QCPAxis& key = *keyAxisOf(panel);
    const QCPAxis& value = *valueAxisOf(panel);
    const CurvePoint read =
        loopCurves_.empty() ? nearestCurvePoint(curves, key, value, pos) : nearestLoopPoint(curves, key, value, pos);
    if (read.curve < 0) {
        clearReadout();
        return;
    }
    const Curve& curve = *curves[read.curve];
    const QStringList lines = readoutAt(read, panel);
    showMarks(panel, curve.x[read.point], curve.y[read.point], pos, lines);
    setReadout(lines.join(QStringLiteral("   ")));
}

// Both Bode curves of a run hold a point for every frequency, so one index reads both.
QStringList CursorTracker::readoutAt(CurvePoint read, QCPAxisRect* panel) const
{
    if (!loopCurves_.empty()) {
        const LoopCurve& loop = loopCurves_[read.curve];
        const double x = loop.points.x[read.point];
        const double y = loop.points.y[read.point];
        return namedReadout({readoutLine(frequencyAxisTitle(true), loop.omegas[read.point]),
                             readoutLine(keyAxisOf(panel)->label(), x), readoutLine(valueAxisOf(panel)->label(), y)},
                            loop.name, loopCurves_.size());
    }
    if (graphMode_ == GRAPH_FILT) {
        const NamedTimeCurve& named = timeCurves_[read.curve];
        return namedReadout(timeReadout(named.curve.x[read.point], named.curve.y[read.point]), named.label.name,
                            timeCurves_.size());
    }
    const NamedBodeCurves& named = bodeCurves_[read.curve];
    const BodeCurves& curves = named.curves;
    return namedReadout(
        bodeReadout(bode_, curves.gain.x[read.point], curves.gain.y[read.point], curves.phase.y[read.point]),
        named.label.name, bodeCurves_.size());
}

// The text stands beside the cursor, on the side facing the middle of the
// plot so that it stays inside.
void CursorTracker::showMarks(QCPAxisRect* panel, double key, double value, QPointF pos, const QStringList& lines)
{
    ensureMarks();
    // A buffer of their own, so that the marks follow the cursor without the graph painted again.
    marksLayer_->setMode(QCPLayer::lmBuffered);
    tracer_->position->setAxes(keyAxisOf(panel), valueAxisOf(panel));
    tracer_->position->setCoords(key, value);
    tracer_->setClipAxisRect(panel);
    tracer_->setVisible(true);

    const bool rightHalf = pos.x() > plot_.width() / 2.0;
    const bool lowerHalf = pos.y() > plot_.height() / 2.0;
    label_->setFont(keyAxisOf(panel)->tickLabelFont());
    label_->setText(lines.join('\n'));
    label_->setPositionAlignment((rightHalf ? Qt::AlignRight : Qt::AlignLeft) |
                                 (lowerHalf ? Qt::AlignBottom : Qt::AlignTop));
    label_->position->setCoords(pos.x() + (rightHalf ? -kLabelOffsetPixels : kLabelOffsetPixels),
                                pos.y() + (lowerHalf ? -kLabelOffsetPixels : kLabelOffsetPixels));
    label_->setVisible(true);
    marksLayer_->replot();
}

void CursorTracker::clearReadout()
{
    const bool shown = (tracer_ && tracer_->visible()) || (label_ && label_->visible());
    if (tracer_)
        tracer_->setVisible(false);
    if (label_)
        label_->setVisible(false);
    if (shown)
        marksLayer_->replot();
    setReadout(QString());
}

void CursorTracker::setReadout(const QString& text)
{
    if (text == readout_)
        return;
    readout_ = text;
    emit readoutChanged(text);
}
