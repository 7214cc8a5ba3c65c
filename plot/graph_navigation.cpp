#include "plot/graph_navigation.h"

#include <QEvent>
#include <QKeyEvent>
#include <cmath>
#include <qcustomplot.h>

#include "plot/graph_panels.h"

namespace {

// One wheel notch (120 eighths of a degree) shows 85 % of the span.
constexpr double kWheelZoomPerNotch = 0.85;
constexpr double kWheelNotch = 120;
// A smaller box is a slip of the hand, not a zoom.
constexpr int kSmallestBoxPixels = 5;

}  // namespace

struct GraphNavigation::HomeRange {
    QPointer<QCPAxis> axis;
    QCPRange range;
};

GraphNavigation::GraphNavigation(QCustomPlot& plot, QObject* parent) : QObject(parent), plot_(plot)
{
    plot_.setInteractions(QCP::iRangeDrag);
    plot_.setNoAntialiasingOnDrag(true);
    plot_.setFocusPolicy(Qt::ClickFocus);
    plot_.installEventFilter(this);
    plot_.layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);

    connect(&plot_, &QCustomPlot::mousePress, this, &GraphNavigation::chooseDragKind);
    connect(plot_.selectionRect(), &QCPSelectionRect::accepted, this, [this](const QRect&, QMouseEvent* release) {
        zoomIntoBox(QRectF(boxStart_, release->position()).normalized());
    });
    // A left drag that began in a panel pans it.
    connect(&plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
        if (boxPanel_ && event->buttons().testFlag(Qt::LeftButton))
            explored_ = true;
    });
    connect(&plot_, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            goHome();
    });
}

GraphNavigation::~GraphNavigation() = default;

void GraphNavigation::graphDrawn()
{
    explored_ = false;
    rememberHome();
    shareAbscissa();
}

void GraphNavigation::goHome()
{
    for (const HomeRange& home : home_) {
        if (home.axis)
            home.axis->setRange(home.range);
    }
    explored_ = false;
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

std::optional<std::vector<QCPRange>> GraphNavigation::exploredRanges() const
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

void GraphNavigation::showExploredRanges(const std::vector<QCPRange>& ranges)
{
    if (ranges.size() != home_.size())
        return;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (home_[i].axis)
            home_[i].axis->setRange(ranges[i]);
    }
    explored_ = true;
}

bool GraphNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &plot_) {
        if (event->type() == QEvent::Wheel) {
            zoomAtWheel(static_cast<QWheelEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home) {
            goHome();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GraphNavigation::rememberHome()
{
    home_.clear();
    for (QCPAxisRect* panel : plot_.axisRects()) {
        for (QCPAxis* axis : {keyAxisOf(panel), valueAxisOf(panel)})
            home_.push_back({axis, axis->range()});
    }
}

// Zooming or panning one panel moves every panel's frequency (or time) axis alike.
void GraphNavigation::shareAbscissa()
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
void GraphNavigation::chooseDragKind(QMouseEvent* event)
{
    boxStart_ = event->position();
    boxPanel_ = panelAt(plot_, boxStart_);
    const bool box = boxPanel_ && event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier);
    plot_.setSelectionRectMode(box ? QCP::srmCustom : QCP::srmNone);
    // The box has a paint buffer of its own while it can be drawn, so that it
    // follows the mouse without the graph painted again; otherwise its layer
    // shares the graph's buffer, one buffer fewer to clear and paint.
    plot_.layer(QStringLiteral("overlay"))->setMode(box ? QCPLayer::lmBuffered : QCPLayer::lmLogical);
}

void GraphNavigation::zoomIntoBox(const QRectF& box)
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
void GraphNavigation::zoomAtWheel(QWheelEvent* event)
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
        plot_.replot(QCustomPlot::rpQueuedReplot);
        break;
    }
    event->accept();
}
