// Auto-hide: an unpinned pane waits behind a tab at its edge, slides in over
// the view when its tab is clicked, slides out when the focus leaves it, and
// docks again when pinned; the choice is kept across a restart. A tab torn off
// the output pane has the same caption, without the pin while it floats.
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "gui/app_settings.h"
#include "app/auto_hide_area.h"
#include "app/auto_hide_side_bar.h"
#include "app/main_frame.h"
#include "app/pane_title_bar.h"
#include "app_test_support.h"
#include "panes/detachable_tabs.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/properties_wnd_filt.h"
#include "view/brenno_view.h"

namespace {

// Qt Test cases for pinning and unpinning CMainFrame's dock panes with the pin button on each
// PaneTitleBar. The pin drives the AutoHideArea, which is the frame's central widget, and its side
// bar of tabs at each edge. init clears the app settings and starts a shown, active frame, so each
// test begins with every pane docked and pinned. The restart test instead closes and rebuilds the
// frame within one test to read back what was saved. kGraphDataTab is the output pane's tab index
// that gets torn off and put back.
constexpr int kGraphDataTab = 2;

// The pane's title bar as a PaneTitleBar, or null if it is another kind of widget.
PaneTitleBar* titleBar(QDockWidget* pane) { return qobject_cast<PaneTitleBar*>(pane->titleBarWidget()); }

// A mouse click on the pin toggles the pane between docked and auto-hidden.
void clickPin(QDockWidget* pane) { QTest::mouseClick(titleBar(pane)->pinButton(), Qt::LeftButton); }

}  // namespace

class PaneAutoHideTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }
    void init()
    {
        // Clearing before each frame keeps pins saved by an earlier test, above all the restart
        // test, from carrying over.
        openAppSettings()->clear();
        startFrame();
    }
    void cleanup() { frame_.reset(); }

    void everyPaneHasAPinAndDockedPanesShowNoTabs()
    {
        for (QDockWidget* pane : panes()) {
            QVERIFY(titleBar(pane));
            QVERIFY(titleBar(pane)->pinButton()->isVisible());
            QVERIFY(titleBar(pane)->isPinned());
        }
        // While every pane is docked, each of the four edge side bars stays hidden.
        for (Qt::DockWidgetArea side : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea,
                                        Qt::BottomDockWidgetArea})
            QVERIFY(area()->sideBar(side)->isHidden());
    }

    void unpinnedPaneLeavesItsDockForATabAtItsEdge()
    {
        CPropertiesWndBODE* bode = frame_->propertiesWndBode();
        const int filtHeight = frame_->propertiesWndFilt()->height();
        // Unpinning takes BODE out of its dock area and hides it behind a tab on its former edge,
        // the right.
        clickPin(bode);
        QVERIFY(area()->isAutoHidden(bode));
        QVERIFY(bode->isHidden());
        QCOMPARE(frame_->dockWidgetArea(bode), Qt::NoDockWidgetArea);
        AutoHideTab* tab = area()->sideBar(Qt::RightDockWidgetArea)->tabOf(bode);
        QVERIFY(tab);
        QVERIFY(tab->isVisible());
        QCOMPARE(tab->text(), QStringLiteral("BODE 設定"));
        QVERIFY(tab->height() > tab->width());  // upright along the right edge
        QTRY_VERIFY(frame_->propertiesWndFilt()->height() > filtHeight);  // the right edge is the FILT pane's alone
    }

    void clickedTabSlidesThePaneInUntilTheFocusLeaves()
    {
        COutputWnd* output = frame_->outputWnd();
        clickPin(output);
        AutoHideTab* tab = area()->sideBar(Qt::BottomDockWidgetArea)->tabOf(output);
        QVERIFY(tab);

        // The click slides the pane in over the view, aligned to its left and bottom and as wide
        // as the view, with focus inside it; the bottom edge is waited for because the slide takes
        // time.
        QTest::mouseClick(tab, Qt::LeftButton);
        QCOMPARE(area()->shownPane(), output);
        QVERIFY(output->isVisible());
        const QRect view = frame_->view()->geometry();
        QTRY_COMPARE(output->geometry().bottom(), view.bottom());
        QCOMPARE(output->geometry().left(), view.left());
        QCOMPARE(output->width(), view.width());
        QVERIFY(output->isAncestorOf(QApplication::focusWidget()));

        // Moving focus to the view retracts the pane and hides it again.
        frame_->view()->setFocus();
        QTRY_VERIFY(!area()->shownPane());
        QTRY_VERIFY(output->isHidden());
    }

    void pinnedAgainThePaneDocksAtItsEdge()
    {
        CPropertiesWndBODE* bode = frame_->propertiesWndBode();
        clickPin(bode);
        QTest::mouseClick(area()->sideBar(Qt::RightDockWidgetArea)->tabOf(bode), Qt::LeftButton);
        QTRY_VERIFY(bode->isVisible());
        // A second pin click on the slid-in pane docks it back on the right, empties that side bar
        // and shows the float button again.
        clickPin(bode);
        QVERIFY(!area()->isAutoHidden(bode));
        QVERIFY(bode->isVisible());
        QCOMPARE(frame_->dockWidgetArea(bode), Qt::RightDockWidgetArea);
        QVERIFY(titleBar(bode)->isPinned());
        QVERIFY(area()->sideBar(Qt::RightDockWidgetArea)->isHidden());
        QVERIFY(titleBar(bode)->floatButton()->isVisible());
    }

    void closingAHiddenPaneDocksItClosedSoThePaneListBringsItBack()
    {
        CPropertiesWndBODE* bode = frame_->propertiesWndBode();
        clickPin(bode);
        QTest::mouseClick(area()->sideBar(Qt::RightDockWidgetArea)->tabOf(bode), Qt::LeftButton);
        // Closing the slid-in pane ends its auto-hide state and leaves it closed in its dock, so
        // its toggle action reopens it docked on the right.
        QTest::mouseClick(titleBar(bode)->closeButton(), Qt::LeftButton);
        QVERIFY(!area()->isAutoHidden(bode));
        QVERIFY(bode->isHidden());
        bode->toggleViewAction()->trigger();
        QVERIFY(bode->isVisible());
        QCOMPARE(frame_->dockWidgetArea(bode), Qt::RightDockWidgetArea);
    }

    void tornOffOutputTabGoesBackByItsCaption_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("float button") << false;
        QTest::newRow("double-click on the caption") << true;
    }

    void tornOffOutputTabGoesBackByItsCaption()
    {
        QFETCH(bool, byDoubleClick);
        COutputWnd* output = frame_->outputWnd();
        const QPoint cursor = frame_->screen()->availableGeometry().center();
        // The graph data tab becomes its own floating dock widget at the screen centre, and its
        // caption hides the pin but keeps the float button.
        QDockWidget* pane = output->detachableTabs()->detach(kGraphDataTab, cursor);
        PaneTitleBar* caption = titleBar(pane);
        QVERIFY(caption);
        QVERIFY(caption->pinButton()->isHidden());
        QVERIFY(caption->floatButton()->isVisible());

        // Either the float button or a double-click near the caption's left end must put the tab
        // back at index 2 as the current tab, without docking the floating widget.
        if (byDoubleClick)
            QTest::mouseDClick(caption, Qt::LeftButton, {}, QPoint(8, caption->height() / 2));
        else
            QTest::mouseClick(caption->floatButton(), Qt::LeftButton);
        QCOMPARE(output->tabs()->count(), 4);
        QCOMPARE(output->tabs()->indexOf(output->resultList()), kGraphDataTab);
        QCOMPARE(output->tabs()->currentIndex(), kGraphDataTab);
        QCOMPARE(frame_->dockWidgetArea(pane), Qt::NoDockWidgetArea);  // no third pane along the bottom
        // The dock widget named DetachedTab2 must eventually be gone from the frame.
        QTRY_VERIFY(!frame_->findChild<QDockWidget*>(QStringLiteral("DetachedTab2")));
    }

    void hiddenPanesStayHiddenAfterRestart()
    {
        // Closing saves which panes are auto-hidden, so the new frame puts BODE and output back
        // behind their edge tabs while FILT stays docked.
        clickPin(frame_->propertiesWndBode());
        clickPin(frame_->outputWnd());
        frame_->close();
        startFrame();
        QVERIFY(area()->isAutoHidden(frame_->propertiesWndBode()));
        QVERIFY(area()->sideBar(Qt::RightDockWidgetArea)->tabOf(frame_->propertiesWndBode()));
        QVERIFY(area()->isAutoHidden(frame_->outputWnd()));
        QVERIFY(area()->sideBar(Qt::BottomDockWidgetArea)->tabOf(frame_->outputWnd()));
        QVERIFY(!area()->isAutoHidden(frame_->propertiesWndFilt()));
        QVERIFY(frame_->propertiesWndFilt()->isVisible());
    }

private:
    // Replaces any earlier frame with a new, shown and active one, which mouse clicks and focus
    // changes need.
    void startFrame()
    {
        frame_ = std::make_unique<CMainFrame>();
        frame_->show();
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    }

    // Null if the central widget is not an AutoHideArea.
    AutoHideArea* area() const { return qobject_cast<AutoHideArea*>(frame_->centralWidget()); }

    QList<QDockWidget*> panes() const
    {
        return {frame_->outputWnd(), frame_->propertiesWndBode(), frame_->propertiesWndFilt(),
                frame_->editTextWnd()};
    }

    // Declared before frame_, so members are destroyed in reverse order and the frame goes before
    // its settings folder.
    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(PaneAutoHideTest)
#include "pane_auto_hide_test.moc"
