// The output pane's tabs come off when dragged away from the tab bar, float as
// panes of their own that follow the mouse and land fully on the screen, and go
// back to their place when those panes close or dock.
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "panes/output_wnd.h"

namespace {

// Collects the tab texts in display order, so a test can compare the whole tab row at once.
QStringList labelsOf(const QTabWidget* tabs)
{
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels.append(tabs->tabText(i));
    return labels;
}

// Builds the event at a point in widget coordinates and derives the screen position from it. The
// button is always the left one, and `buttons` gives what is still held, so a release passes
// Qt::NoButton.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The mouse event at a point of the screen, as the tab bar holding the mouse receives it.
void sendMouseAt(QTabBar* bar, QEvent::Type type, QPoint globalPosition, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, bar->mapFromGlobal(globalPosition), globalPosition, Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

// Formats the frame as "x,y wxh", the message shown when a placement check fails.
QString placeOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

// Presses on the tab and moves the mouse `offset` away from where it was pressed.
void dragTab(QTabBar* bar, int index, QPoint offset)
{
    // Starts on the centre of the tab, so the press lands on that tab and not on its neighbour or
    // on the bar's empty end.
    const QPoint start = bar->tabRect(index).center();
    sendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, start + offset, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, start + offset, Qt::NoButton);
}

}  // namespace

// Each test gets a new main window with the output pane docked at the bottom, so earlier tests
// leave no torn-off panes behind.
class DetachableTabsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test slot.
    void init()
    {
        window_ = std::make_unique<QMainWindow>();
        pane_ = new COutputWnd(window_.get());
        window_->addDockWidget(Qt::BottomDockWidgetArea, pane_);
        window_->show();
        // Waits for the window to appear, because tab rectangles and screen mapping only hold once
        // the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Destroys the window and, with it, the pane and every floating pane that `findChild` finds
    // under it.
    void cleanup() { window_.reset(); }

    // Each torn pane is named after the index its tab had in the original order, not the index it
    // had when it was dragged. Closing the pane puts the tab back between its original neighbours.
    void tabDraggedOffFloatsAsItsOwnPaneAndComesBackInPlaceWhenClosed()
    {
        QTabWidget* tabs = pane_->tabs();
        // Dragging 200 pixels up from tab 1 tears off "内部コード", and the other three tabs close up.
        dragTab(tabs->tabBar(), 1, QPoint(0, -200));
        QCOMPARE(labelsOf(tabs), (QStringList{"コンパイル", "グラフデータ", "読み取り値"}));
        // Searches the window's descendants, which shows that the floating pane is a child of the
        // main window.
        auto* floating = window_->findChild<QDockWidget*>(QStringLiteral("DetachedTab1"));
        QVERIFY(floating);
        QVERIFY(floating->isFloating());
        QVERIFY(floating->isVisible());
        QCOMPARE(floating->windowTitle(), QStringLiteral("内部コード"));
        // The pane holds the pane's own list widget, not a copy of it.
        QCOMPARE(floating->widget(), pane_->codeList());

        // Index 1 now holds "グラフデータ", and tearing it off creates "DetachedTab2", after its
        // original index 2.
        dragTab(tabs->tabBar(), 1, QPoint(0, -200));
        QCOMPARE(labelsOf(tabs), (QStringList{"コンパイル", "読み取り値"}));

        floating->close();
        // The tab goes back to index 1 and becomes the current tab, even though "グラフデータ" is still
        // missing.
        QCOMPARE(labelsOf(tabs), (QStringList{"コンパイル", "内部コード", "読み取り値"}));
        QCOMPARE(tabs->currentWidget(), pane_->codeList());
        // Waits because the floating pane may only go away once pending events have run.
        QTRY_VERIFY(!window_->findChild<QDockWidget*>(QStringLiteral("DetachedTab1")));
        // Closing the second pane as well brings back the full row of four tabs in their original
        // order.
        window_->findChild<QDockWidget*>(QStringLiteral("DetachedTab2"))->close();
        QCOMPARE(labelsOf(tabs), (QStringList{"コンパイル", "内部コード", "グラフデータ", "読み取り値"}));
    }

    // Where the button is released, relative to the screen's available area.
    void tornTabFollowsTheMouseAndLandsFullyOnTheScreen_data()
    {
        // Offsets from the bottom-right pixel of the available area. For example, (40, -300)
        // releases 40 pixels past the right edge, and (-500, -8) releases 8 pixels above the
        // bottom edge.
        QTest::addColumn<QPoint>("fromBottomRight");
        QTest::newRow("bottom right corner") << QPoint(-1, -1);
        QTest::newRow("past the right edge") << QPoint(40, -300);
        QTest::newRow("near the bottom edge") << QPoint(-500, -8);
    }

    // The events go to the tab bar the whole time, as they would while it holds the mouse. The
    // test checks that the pane appears under the mouse, moves with it, then moves into the screen
    // when released.
    void tornTabFollowsTheMouseAndLandsFullyOnTheScreen()
    {
        QFETCH(QPoint, fromBottomRight);
        const QRect screen = window_->screen()->availableGeometry();
        QTabBar* bar = pane_->tabs()->tabBar();
        // Tab 2 is "グラフデータ", so the floating pane is "DetachedTab2".
        const QPoint press = bar->mapToGlobal(bar->tabRect(2).center());
        // Moving 120 pixels straight up is enough to tear the tab off, before any release.
        const QPoint torn = press - QPoint(0, 120);
        sendMouseAt(bar, QEvent::MouseButtonPress, press, Qt::LeftButton);
        sendMouseAt(bar, QEvent::MouseMove, torn, Qt::LeftButton);
        auto* floating = window_->findChild<QDockWidget*>(QStringLiteral("DetachedTab2"));
        QVERIFY(floating);
        QVERIFY(floating->frameGeometry().contains(torn));
        // A minimum size for the new floating pane, whatever size the tab's contents had inside
        // the tab widget.
        QVERIFY(floating->width() >= 360 && floating->height() >= 200);

        // The grab point inside the frame. It must stay the same after the next move, so the pane
        // moves exactly as far as the mouse, here 30 pixels left and 25 up.
        const QPoint heldAt = torn - floating->pos();
        const QPoint further = torn + QPoint(-30, -25);
        sendMouseAt(bar, QEvent::MouseMove, further, Qt::LeftButton);
        QCOMPARE(further - floating->pos(), heldAt);

        const QPoint release = screen.bottomRight() + fromBottomRight;
        sendMouseAt(bar, QEvent::MouseMove, release, Qt::LeftButton);
        sendMouseAt(bar, QEvent::MouseButtonRelease, release, Qt::NoButton);
        // The whole frame must lie inside the available area, even where the release point is
        // outside it or too close to an edge for the pane to fit.
        QVERIFY2(screen.contains(floating->frameGeometry()), qPrintable(placeOf(floating)));
        QVERIFY(floating->isFloating());

        // After the release, moves with no button held must leave the pane where it landed.
        const QPoint afterRelease = floating->pos();
        sendMouseAt(bar, QEvent::MouseMove, screen.center(), Qt::NoButton);
        QCOMPARE(floating->pos(), afterRelease);
    }

    // Docking a torn pane does not leave it in a dock area. Its tab goes back to index 2 and
    // becomes current, and the pane itself is removed.
    void dockedTornTabGoesBackToItsPlace()
    {
        QTabWidget* tabs = pane_->tabs();
        dragTab(tabs->tabBar(), 2, QPoint(0, -200));
        auto* floating = window_->findChild<QDockWidget*>(QStringLiteral("DetachedTab2"));
        QVERIFY(floating);
        floating->setFloating(false);
        QCOMPARE(labelsOf(tabs), (QStringList{"コンパイル", "内部コード", "グラフデータ", "読み取り値"}));
        QCOMPARE(tabs->currentWidget(), pane_->resultList());
        // Qt::NoDockWidgetArea means the floating pane never stayed docked in the main window.
        QCOMPARE(window_->dockWidgetArea(floating), Qt::NoDockWidgetArea);
        QTRY_VERIFY(!window_->findChild<QDockWidget*>(QStringLiteral("DetachedTab2")));
    }

    // A 30-pixel sideways drag stays on the bar, so all four tabs remain and no "DetachedTab0"
    // appears.
    void dragAlongTheTabBarKeepsTheTab()
    {
        QTabWidget* tabs = pane_->tabs();
        dragTab(tabs->tabBar(), 0, QPoint(30, 0));
        QCOMPARE(tabs->count(), 4);
        QVERIFY(!window_->findChild<QDockWidget*>(QStringLiteral("DetachedTab0")));
    }

    // Output written after the results tab is torn off still goes to the same table, which is now
    // shown in the floating pane.
    void detachedListStillShowsWhatTheRunsWrite()
    {
        dragTab(pane_->tabs()->tabBar(), 2, QPoint(0, -200));
        // The listing has two columns of width 80 and one data row.
        pane_->ShowResultListing(Listing{{{"t", 80}, {"f(t)", 80}}, {{"0.1", "1"}}});
        QCOMPARE(pane_->resultList()->rowCount(), 1);
        QVERIFY(pane_->resultList()->isVisible());
    }

private:
    // Owns the main window, and through it the pane and any floating panes.
    std::unique_ptr<QMainWindow> window_;
    // Owned by `window_`, which is its parent; it points at nothing usable after `cleanup`.
    COutputWnd* pane_ = nullptr;
};

// Creates the application object the widgets need and runs each private slot, with `init` and
// `cleanup` around every test.
QTEST_MAIN(DetachableTabsTest)
#include "detachable_tabs_test.moc"
