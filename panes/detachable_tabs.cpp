#include "panes/detachable_tabs.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

namespace {

const char kDetachedTabsKey[] = "DetachedTabs";
// A few rows and columns of a list can be read in a pane of this size.
constexpr QSize kLeastFloatingSize(360, 200);

// How far beyond the tab bar a drag has to go before the tab comes off.
int tearDistance() { return 2 * QApplication::startDragDistance(); }

// A pane hidden at an edge or floating has the window above it only as an ancestor.
QMainWindow* mainWindowOf(QWidget* widget)
{
    for (QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget())
        if (auto* window = qobject_cast<QMainWindow*>(ancestor))
            return window;
    return nullptr;
}

// The rectangle moved, and shrunk where it is larger, so as to lie wholly inside `area`.
QRect fittedInto(QRect rect, const QRect& area)
{
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

}  // namespace

DetachableTabs::DetachableTabs(QTabWidget* tabs) : QObject(tabs), tabs_(tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        pages_.append(tabs->widget(i));
        labels_.append(tabs->tabText(i));
    }
    tabs->tabBar()->installEventFilter(this);
}

// The pane is one of the window's docks, so that the window's saved dock state
// keeps its place; it can dock nowhere, since its dock is its tab.
QDockWidget* DetachableTabs::detach(int index, const QPoint& globalPosition)
{
    QWidget* page = tabs_->widget(index);
    if (!page)
        return nullptr;
    const QSize size = tabs_->size().expandedTo(kLeastFloatingSize);
    QMainWindow* window = mainWindowOf(tabs_);
    auto* pane = new QDockWidget(tabs_->tabText(index), window ? window : tabs_->window());
    pane->setObjectName(QStringLiteral("DetachedTab") + QString::number(pages_.indexOf(page)));
    pane->setAllowedAreas(Qt::NoDockWidgetArea);
    tabs_->removeTab(index);
    pane->setWidget(page);
    page->show();
    emit detached(pane);
    if (window)
        window->addDockWidget(Qt::BottomDockWidgetArea, pane);
    pane->setFloating(true);
    pane->resize(size);
    pane->show();
    holdByCaption(pane, globalPosition);
    keepOnScreen(pane, globalPosition);
    pane->installEventFilter(this);
    connect(pane, &QDockWidget::topLevelChanged, this, [this, pane](bool floating) {
        if (!floating)
            reattach(pane);
    });
    return pane;
}

void DetachableTabs::reattach(QDockWidget* pane)
{
    QWidget* page = pane->widget();
    const qsizetype order = pages_.indexOf(page);
    if (order < 0)
        return;
    // Among the tabs still there, the page goes after those that came before it.
    int position = 0;
    for (qsizetype i = 0; i < order; ++i)
        if (tabs_->indexOf(pages_.at(i)) >= 0)
            ++position;
    pane->removeEventFilter(this);
    disconnect(pane, nullptr, this, nullptr);
    if (auto* window = qobject_cast<QMainWindow*>(pane->parentWidget()))
        window->removeDockWidget(pane);
    tabs_->insertTab(position, page, labels_.at(order));
    tabs_->setCurrentWidget(page);
    pane->deleteLater();
}

void DetachableTabs::save(QSettings& settings) const
{
    QStringList detached;
    for (qsizetype i = 0; i < pages_.size(); ++i)
        if (tabs_->indexOf(pages_.at(i)) < 0)
            detached.append(QString::number(i));
    settings.setValue(QLatin1String(kDetachedTabsKey), detached);
}

// A real list names each page once at most, so it is never longer than there are pages.
void DetachableTabs::restore(QSettings& settings)
{
    const QStringList detached = settings.value(QLatin1String(kDetachedTabsKey)).toStringList();
    for (const QString& entry : detached.mid(0, pages_.size())) {
        bool isNumber = false;
        const int order = entry.toInt(&isNumber);
        if (!isNumber || order < 0 || order >= pages_.size())
            continue;
        const int index = tabs_->indexOf(pages_.at(order));
        if (index >= 0)
            restored_.append(detach(index, tabs_->mapToGlobal(tabs_->rect().center())));
    }
    if (QMainWindow* window = mainWindowOf(tabs_); window && !restored_.isEmpty())
        window->installEventFilter(this);
}

// Panes shown before their window are mapped as windows of their own, which
// the window then covers; shown again once it is there, they float above it.
void DetachableTabs::showRestoredAboveWindow(QObject* window)
{
    window->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (const QPointer<QDockWidget>& pane : std::exchange(restored_, {})) {
                if (!pane || !pane->isVisible())
                    continue;
                pane->hide();
                pane->show();
                pane->raise();
            }
        },
        Qt::QueuedConnection);
}

// The cursor holds the pane by its caption, as far along it as it held the tab.
void DetachableTabs::holdByCaption(QDockWidget* pane, const QPoint& globalPosition) const
{
    const int captionHeight = pane->widget() ? pane->widget()->y() : 0;
    pane->move(globalPosition - QPoint(std::min(gripX_, pane->width() / 2), captionHeight / 2));
}

// On the screen that holds `globalPosition`, or the tabs' own when none does.
void DetachableTabs::keepOnScreen(QDockWidget* pane, const QPoint& globalPosition) const
{
    QScreen* screen = QGuiApplication::screenAt(globalPosition);
    if (!screen)
        screen = tabs_->screen();
    const QRect frame = pane->frameGeometry();
    const QRect fitted = fittedInto(frame, screen->availableGeometry());
    pane->resize(pane->size() - (frame.size() - fitted.size()));
    pane->move(fitted.topLeft());
}

void DetachableTabs::dropDragged(const QPoint& globalPosition)
{
    keepOnScreen(dragged_, globalPosition);
    dragged_.clear();
}

bool DetachableTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabs_->tabBar())
        return followTabDrag(event);
    if (event->type() == QEvent::Show && watched == mainWindowOf(tabs_)) {
        showRestoredAboveWindow(watched);
        return false;
    }
    auto* pane = qobject_cast<QDockWidget*>(watched);
    if (!pane)
        return false;
    if (event->type() == QEvent::Close)
        reattach(pane);
    // A place kept from an earlier start may lie off every screen there is now.
    if (event->type() == QEvent::Show)
        keepOnScreen(pane, pane->frameGeometry().center());
    return false;
}

// Once the tab came off, the tab bar no longer sees the drag: the pane follows
// the cursor until the button is released, and then lies fully on that screen.
bool DetachableTabs::followTabDrag(QEvent* event)
{
    QTabBar* bar = tabs_->tabBar();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = mouse->position().toPoint();
        pressedTab_ = mouse->button() == Qt::LeftButton ? bar->tabAt(position) : -1;
        gripX_ = position.x() - bar->tabRect(pressedTab_).left();
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressedTab_ = -1;
        if (dragged_)
            dropDragged(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint cursor = mouse->globalPosition().toPoint();
        // A release that went elsewhere ends the drag at the next move.
        if (dragged_) {
            if (mouse->buttons() & Qt::LeftButton)
                holdByCaption(dragged_, cursor);
            else
                dropDragged(cursor);
            return true;
        }
        const int margin = tearDistance();
        const QRect stay = bar->rect().adjusted(-margin, -margin, margin, margin);
        if (pressedTab_ < 0 || !(mouse->buttons() & Qt::LeftButton) || stay.contains(mouse->position().toPoint()))
            return false;
        dragged_ = detach(std::exchange(pressedTab_, -1), cursor);
        return true;
    }
    default:
        return false;
    }
}
