#include "plot/graph_explorer.h"

#include <QEvent>
#include <QKeyEvent>
#include <cmath>
#include <qcustomplot.h>

#include "plot/axis_titles.h"
#include "plot/family_graph.h"
#include "plot/loop_graph_parts.h"
#include "plot/plot_export.h"

namespace {

// One wheel notch (120 eighths of a degree) shows 85 % of the span.
constexpr double kWheelZoomPerNotch = 0.85;
constexpr double kWheelNotch = 120;
// A smaller box is a slip of the hand, not a zoom.
constexpr int kSmallestBoxPixels = 5;
// The readout's text keeps this far from the cursor.
constexpr double kLabelOffsetPixels = 14;
constexpr double kTracerPixels = 9;

QCPAxis* keyAxisOf(QCPAxisRect* panel)
{
    return panel->axis(QCPAxis::atBottom);
}

QCPAxis* valueAxisOf(QCPAxisRect* panel)
{
    return panel->axis(QCPAxis::atLeft);
}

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

struct GraphExplorer::HomeRange {
    QPointer<QCPAxis> axis;
    QCPRange range;
};

struct GraphExplorer::LoopCurve {
    QString name;
    Curve points;
    std::vector<double> omegas;
};

GraphExplorer::GraphExplorer(QCustomPlot& plot, QObject* parent) : QObject(parent), plot_(plot)
{
    plot_.setInteractions(QCP::iRangeDrag);
    plot_.setNoAntialiasingOnDrag(true);
    plot_.setMouseTracking(true);
    plot_.setFocusPolicy(Qt::ClickFocus);
    plot_.installEventFilter(this);
    const QString marksLayer = QString::fromLatin1(kScreenOnlyLayer);
    plot_.addLayer(marksLayer, plot_.layer(QStringLiteral("overlay")), QCustomPlot::limBelow);
    marksLayer_ = plot_.layer(marksLayer);
    marksLayer_->setMode(QCPLayer::lmBuffered);

    connect(&plot_, &QCustomPlot::mousePress, this, &GraphExplorer::chooseDragKind);
    connect(plot_.selectionRect(), &QCPSelectionRect::accepted, this, [this](const QRect&, QMouseEvent* release) {
        zoomIntoBox(QRectF(boxStart_, release->position()).normalized());
    });
    connect(&plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
        // A left drag that began in a panel pans it.
        if (boxPanel_ && event->buttons().testFlag(Qt::LeftButton))
            explored_ = true;
        cursor_ = event->position();
        followCursor(*cursor_);
    });
    connect(&plot_, &QCustomPlot::afterReplot, this, &GraphExplorer::followMovedRanges);
    connect(&plot_, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            goHome();
    });
}

GraphExplorer::~GraphExplorer() = default;

void GraphExplorer::graphDrawn(const ViewData& view)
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

void GraphExplorer::loopGraphDrawn(const std::vector<NamedLoopCurve>& curves, LoopGraphKind kind)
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

void GraphExplorer::followNewRanges()
{
    explored_ = false;
    rememberHome();
    shareAbscissa();
    ensureMarks();
    clearReadout();
}

void GraphExplorer::goHome()
{
    for (const HomeRange& home : home_) {
        if (home.axis)
            home.axis->setRange(home.range);
    }
    explored_ = false;
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

std::optional<std::vector<QCPRange>> GraphExplorer::exploredRanges() const
{
    if (!explored_)
        return std::nullopt;
    std::vector<QCPRange> ranges;
    for (const HomeRange& home : home_) {
        if (!home.axis)
            return std::nullopt;
        ranges.push_back(home.axis->range());
    }
    return ranges;
}

void GraphExplorer::showExploredRanges(const std::vector<QCPRange>& ranges)
{
    if (ranges.size() != home_.size())
        return;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (home_[i].axis)
            home_[i].axis->setRange(ranges[i]);
    }
    explored_ = true;
}

bool GraphExplorer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &plot_) {
        switch (event->type()) {
        case QEvent::Wheel:
            zoomAtWheel(static_cast<QWheelEvent*>(event));
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home) {
                goHome();
                return true;
            }
            break;
        case QEvent::Leave:
            cursor_.reset();
            clearReadout();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GraphExplorer::rememberHome()
{
    home_.clear();
    const auto rangeChanged = qOverload<const QCPRange&>(&QCPAxis::rangeChanged);
    for (QCPAxisRect* panel : plot_.axisRects()) {
        for (QCPAxis* axis : {keyAxisOf(panel), valueAxisOf(panel)}) {
            home_.push_back({axis, axis->range()});
            connect(axis, rangeChanged, this, &GraphExplorer::noteMovedRanges, Qt::UniqueConnection);
        }
    }
}

// A pan or zoom takes effect at the replot after it: the readout then reads
// what has come under the cursor, which did not move.
void GraphExplorer::followMovedRanges()
{
    if (!rangesMoved_)
        return;
    rangesMoved_ = false;
    if (cursor_)
        followCursor(*cursor_);
}

// Zooming or panning one panel moves every panel's frequency (or time) axis alike.
void GraphExplorer::shareAbscissa()
{
    for (const QMetaObject::Connection& connection : abscissaLinks_)
        disconnect(connection);
    abscissaLinks_.clear();
    QList<QPointer<QCPAxis>> keys;
    for (QCPAxisRect* panel : plot_.axisRects())
        keys.append(keyAxisOf(panel));
    const auto moveAll = [this, keys](const QCPRange& range) {
        if (sharing_)
            return;
        sharing_ = true;
        for (const QPointer<QCPAxis>& key : keys) {
            if (key)
                key->setRange(range);
        }
        sharing_ = false;
    };
    const auto rangeChanged = qOverload<const QCPRange&>(&QCPAxis::rangeChanged);
    for (const QPointer<QCPAxis>& key : keys)
        abscissaLinks_.push_back(connect(key.data(), rangeChanged, this, moveAll));
}

// A left drag pans; with Shift it draws a box to zoom into. Other buttons
// are left to the window (the right one opens its menu).
void GraphExplorer::chooseDragKind(QMouseEvent* event)
{
    boxStart_ = event->position();
    boxPanel_ = panelAt(boxStart_);
    const bool box = boxPanel_ && event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier);
    plot_.setSelectionRectMode(box ? QCP::srmCustom : QCP::srmNone);
}

void GraphExplorer::zoomIntoBox(const QRectF& box)
{
    plot_.setSelectionRectMode(QCP::srmNone);
    if (!boxPanel_ || box.width() < kSmallestBoxPixels || box.height() < kSmallestBoxPixels)
        return;
    boxPanel_->zoom(box, {keyAxisOf(boxPanel_), valueAxisOf(boxPanel_)});
    explored_ = true;
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

// Over a panel both its axes zoom; over an axis' labels only that axis. The
// point under the cursor stays where it is, on a logarithmic axis too.
void GraphExplorer::zoomAtWheel(QWheelEvent* event)
{
    const QPointF pos = event->position();
    for (QCPAxisRect* panel : plot_.axisRects()) {
        if (!panel->outerRect().contains(pos.toPoint()))
            continue;
        const double factor = std::pow(kWheelZoomPerNotch, event->angleDelta().y() / kWheelNotch);
        const QRect inner = panel->rect();
        if (pos.x() >= inner.left())
            keyAxisOf(panel)->scaleRange(factor, keyAxisOf(panel)->pixelToCoord(pos.x()));
        if (pos.y() <= inner.bottom())
            valueAxisOf(panel)->scaleRange(factor, valueAxisOf(panel)->pixelToCoord(pos.y()));
        explored_ = true;
        cursor_ = pos;
        plot_.replot(QCustomPlot::rpQueuedReplot);
        break;
    }
    event->accept();
}

QCPAxisRect* GraphExplorer::panelAt(QPointF pos) const
{
    for (QCPAxisRect* panel : plot_.axisRects()) {
        if (panel->rect().contains(pos.toPoint()))
            return panel;
    }
    return nullptr;
}

// The marks may have gone with the items of an earlier graph.
void GraphExplorer::ensureMarks()
{
    if (!tracer_) {
        tracer_ = new QCPItemTracer(&plot_);
        tracer_->setLayer(marksLayer_);
        tracer_->setStyle(QCPItemTracer::tsCircle);
        tracer_->setSize(kTracerPixels);
        tracer_->setPen(QPen(Qt::black, 1.5));
        tracer_->setSelectable(false);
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
    }
}

void GraphExplorer::followCursor(QPointF pos)
{
    QCPAxisRect* panel = panelAt(pos);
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
QStringList GraphExplorer::readoutAt(CurvePoint read, QCPAxisRect* panel) const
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
void GraphExplorer::showMarks(QCPAxisRect* panel, double key, double value, QPointF pos, const QStringList& lines)
{
    ensureMarks();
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

void GraphExplorer::clearReadout()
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

void GraphExplorer::setReadout(const QString& text)
{
    if (text == readout_)
        return;
    readout_ = text;
    emit readoutChanged(text);
}
