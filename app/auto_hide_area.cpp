/*
 * Manages panes that can be hidden at an edge of the view, each behind a tab on one of four side
 * bars arranged around the view in a grid. Unpinning a pane removes it from the main window's
 * docks and records its side, docked size and features in hidden_. Hovering over or clicking its
 * tab slides it in over the view, and a periodic check slides it back out once neither the cursor
 * nor the focus is on the pane or its tab. One pane at a time is tracked in shown_. Pinning or
 * closing a hidden pane returns it to its recorded side and size, and the hidden set is saved and
 * restored by pane object name.
 */
#include "app/auto_hide_area.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QSettings>

#include "gui/app_settings.h"
#include "app/auto_hide_side_bar.h"
#include "app/pane_title_bar.h"

namespace {

const char kHiddenPanesKey[] = "AutoHiddenPanes";
constexpr int kSlideMilliseconds = 150;
constexpr int kLeaveCheckMilliseconds = 250;

// Null when the title bar is not a PaneTitleBar, so callers check the result.
PaneTitleBar* titleBarOf(const QDockWidget* pane)
{
    return qobject_cast<PaneTitleBar*>(pane->titleBarWidget());
}

// A popup list or a dialog opened from the pane keeps the pane where it is.
bool somethingModalIsOpen()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

}  // namespace

AutoHideArea::AutoHideArea(QMainWindow* frame, QWidget* view)
    : QWidget(frame), frame_(frame), view_(view), slide_(new QPropertyAnimation(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The four tab strips surround the view, which takes the centre cell (1, 1).
    const struct {
        Qt::DockWidgetArea side;
        int row, column;
    } places[] = {{Qt::TopDockWidgetArea, 0, 1},
                  {Qt::LeftDockWidgetArea, 1, 0},
                  {Qt::RightDockWidgetArea, 1, 2},
                  {Qt::BottomDockWidgetArea, 2, 1}};
    for (const auto& place : places) {
        auto* bar = new AutoHideSideBar(place.side, this);
        bars_.insert(place.side, bar);
        grid->addWidget(bar, place.row, place.column);
    }
    grid->addWidget(view, 1, 1);

    slide_->setPropertyName("pos");
    slide_->setDuration(kSlideMilliseconds);
    // finished fires when a slide runs to its end. A pane that is no longer the shown one at that
    // point has just slid out, so it is hidden past the edge.
    connect(slide_, &QPropertyAnimation::finished, this, [this] {
        auto* pane = qobject_cast<QWidget*>(slide_->targetObject());
        if (pane && pane != shown_)
            pane->hide();
    });
    // The timer runs only while a pane is shown: slideIn starts it and slideOut stops it.
    leaveWatch_.setInterval(kLeaveCheckMilliseconds);
    connect(&leaveWatch_, &QTimer::timeout, this, &AutoHideArea::slideOutWhenLeft);
}

void AutoHideArea::managePane(QDockWidget* pane)
{
    auto* titleBar = new PaneTitleBar(pane);
    pane->setTitleBarWidget(titleBar);
    connect(titleBar, &PaneTitleBar::pinClicked, this, [this, pane] { setAutoHide(pane, !isAutoHidden(pane)); });
    // Chosen in the pane list while hidden, the pane slides in rather than appearing wherever it was.
    connect(pane->toggleViewAction(), &QAction::triggered, this, [this, pane](bool shown) {
        if (shown && isAutoHidden(pane))
            slideIn(pane);
    });
    // The filter catches the pane's Close event; see eventFilter.
    pane->installEventFilter(this);
    managed_.append(pane);
}

void AutoHideArea::setAutoHide(QDockWidget* pane, bool hidden)
{
    // Does nothing when the pane is already in the requested state.
    if (hidden == isAutoHidden(pane))
        return;
    if (!hidden) {
        dockPane(pane);
        return;
    }
    const Qt::DockWidgetArea side = frame_->dockWidgetArea(pane);
    // Floating panes and panes outside every dock area stay as they are, so only docked panes get
    // a tab.
    if (!pane->isFloating() && side != Qt::NoDockWidgetArea)
        hidePane(pane, side, pane->size());
}

void AutoHideArea::hidePane(QDockWidget* pane, Qt::DockWidgetArea side, QSize dockedSize)
{
    // The features are recorded before they are narrowed below, so that dockPane can restore them.
    hidden_.insert(pane, HiddenPane{side, dockedSize, pane->features()});
    frame_->removeDockWidget(pane);
    // Reparented to this area, the pane leaves the main window's layout and can be placed over the
    // view with setGeometry.
    pane->setParent(this);
    // Behind its tab the pane can be closed but neither dragged nor floated.
    pane->setFeatures(pane->features() & QDockWidget::DockWidgetClosable);
    pane->hide();
    AutoHideTab* tab = bars_.value(side)->addTab(pane);
    connect(tab, &AutoHideTab::hovered, this, [this, pane] { slideIn(pane); });
    connect(tab, &AutoHideTab::clicked, this, [this, pane] {
        slideIn(pane);
        // Clicking also focuses the pane's content, and that focus keeps the pane in (see
        // slideOutWhenLeft).
        pane->widget()->setFocus(Qt::MouseFocusReason);
    });
    if (PaneTitleBar* titleBar = titleBarOf(pane))
        titleBar->setPinned(false);
}

void AutoHideArea::dockPane(QDockWidget* pane)
{
    // A pane pinned while slid in stops being the shown one, and its slide is stopped so the
    // animation no longer moves it.
    if (shown_ == pane) {
        shown_ = nullptr;
        slide_->stop();
    }
    // take removes the record, so from here on the pane counts as docked.
    const HiddenPane hidden = hidden_.take(pane);
    bars_.value(hidden.side)->removeTab(pane);
    pane->hide();
    pane->setParent(frame_);
    pane->setFeatures(hidden.features);
    frame_->addDockWidget(hidden.side, pane);
    pane->show();
    // Back at the size it had, across the edge and along it, as far as its neighbours allow.
    frame_->resizeDocks({pane}, {hidden.dockedSize.width()}, Qt::Horizontal);
    frame_->resizeDocks({pane}, {hidden.dockedSize.height()}, Qt::Vertical);
    if (PaneTitleBar* titleBar = titleBarOf(pane))
        titleBar->setPinned(true);
}

// Slid in, the pane lies along the view's edge at the size it had docked; slid
// out, it waits just past that edge, under its tab strip.
QRect AutoHideArea::slidGeometry(const QDockWidget* pane, bool in) const
{
    // A left pane docked at 300 wide over an 800-wide view fills the view's first 300 columns;
    // slid out, it is shifted by -300. A pane docked at 1000 wide is capped at 800.
    const HiddenPane& hidden = hidden_[pane];
    const QRect view = view_->geometry();
    QRect area = view;
    switch (hidden.side) {
    case Qt::LeftDockWidgetArea:
        area.setWidth(qMin(hidden.dockedSize.width(), view.width()));
        return in ? area : area.translated(-area.width(), 0);
    case Qt::RightDockWidgetArea:
        // With view columns 0 to 799 and a width of 300, the left edge is 500; slid out, it starts
        // at 800.
        area.setLeft(view.right() + 1 - qMin(hidden.dockedSize.width(), view.width()));
        return in ? area : area.translated(area.width(), 0);
    case Qt::TopDockWidgetArea:
        area.setHeight(qMin(hidden.dockedSize.height(), view.height()));
        return in ? area : area.translated(0, -area.height());
    default:
        area.setTop(view.bottom() + 1 - qMin(hidden.dockedSize.height(), view.height()));
        return in ? area : area.translated(0, area.height());
    }
}

void AutoHideArea::slideIn(QDockWidget* pane)
{
    // Does nothing for a pinned pane or for the pane that is already shown.
    if (!isAutoHidden(pane) || shown_ == pane)
        return;
    // A pane already shown is hidden at once rather than slid out, so only one pane lies over the
    // view.
    if (shown_)
        shown_->hide();
    slide_->stop();
    shown_ = pane;
    // The pane starts just past its edge, and only its position is animated; its size comes from
    // this geometry.
    pane->setGeometry(slidGeometry(pane, false));
    pane->show();
    pane->raise();
    // The tab strips stay on top, so that the pane comes out from under its edge.
    for (AutoHideSideBar* bar : bars_)
        bar->raise();
    slide_->setTargetObject(pane);
    slide_->setStartValue(pane->pos());
    slide_->setEndValue(slidGeometry(pane, true).topLeft());
    slide_->start();
    leaveWatch_.start();
}

void AutoHideArea::slideOut()
{
    // exchange clears shown_ first. When the slide ends, the finished handler then hides the pane,
    // and slideOutWhenLeft sees nothing shown.
    QDockWidget* pane = std::exchange(shown_, nullptr);
    leaveWatch_.stop();
    if (!pane)
        return;
    slide_->stop();
    slide_->setTargetObject(pane);
    slide_->setStartValue(pane->pos());
    slide_->setEndValue(slidGeometry(pane, false).topLeft());
    slide_->start();
}

void AutoHideArea::slideOutWhenLeft()
{
    // While a modal dialog or popup is open the check is skipped, so the pane stays.
    if (!shown_ || somethingModalIsOpen())
        return;
    const QPoint cursor = QCursor::pos();
    const AutoHideTab* tab = bars_.value(hidden_[shown_].side)->tabOf(shown_);
    // The cursor is tested against the pane and against its tab, each in its own coordinates.
    const bool pointedAt = shown_->rect().contains(shown_->mapFromGlobal(cursor)) ||
                           (tab && tab->rect().contains(tab->mapFromGlobal(cursor)));
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus && (focus == shown_ || shown_->isAncestorOf(focus));
    if (!pointedAt && !focused)
        slideOut();
}

void AutoHideArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A shown pane is snapped to its slid-in place for the new size, cutting any running slide
    // short.
    if (shown_) {
        slide_->stop();
        shown_->setGeometry(slidGeometry(shown_, true));
    }
}

// Closing a hidden pane pins it first, so that the pane list brings it back docked.
bool AutoHideArea::eventFilter(QObject* watched, QEvent* event)
{
    auto* pane = qobject_cast<QDockWidget*>(watched);
    // The Close event is not consumed, so after dockPane the pane still closes, now docked.
    if (event->type() == QEvent::Close && pane && isAutoHidden(pane))
        dockPane(pane);
    return QWidget::eventFilter(watched, event);
}

void AutoHideArea::save(QSettings& settings) const
{
    // Each entry stores the pane's object name, its side as an int and its docked size; restore
    // matches panes by object name.
    settings.beginWriteArray(QLatin1String(kHiddenPanesKey), static_cast<int>(hidden_.size()));
    int index = 0;
    for (auto it = hidden_.cbegin(); it != hidden_.cend(); ++it) {
        settings.setArrayIndex(index++);
        settings.setValue(QStringLiteral("pane"), it.key()->objectName());
        settings.setValue(QStringLiteral("side"), static_cast<int>(it.value().side));
        settings.setValue(QStringLiteral("size"), it.value().dockedSize);
    }
    settings.endArray();
}

// Each managed pane is hidden at most once, so a real list is never longer than they are.
void AutoHideArea::restore(QSettings& settings)
{
    // A stored count above the number of managed panes, or below zero, is clamped.
    const int count =
        beginReadBoundedArray(settings, QLatin1String(kHiddenPanesKey), static_cast<int>(managed_.size()));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString name = settings.value(QStringLiteral("pane")).toString();
        const auto side = static_cast<Qt::DockWidgetArea>(settings.value(QStringLiteral("side")).toInt());
        const QSize size = settings.value(QStringLiteral("size")).toSize();
        // Entries are skipped if they name no managed pane, an already hidden pane, a side without
        // a tab strip, or a floating pane. An empty stored size falls back to the pane's current
        // size.
        for (QDockWidget* pane : managed_)
            if (pane->objectName() == name && !isAutoHidden(pane) && bars_.contains(side) && !pane->isFloating())
                hidePane(pane, side, size.isEmpty() ? pane->size() : size);
    }
    settings.endArray();
}
