// The window and pane layout of the last run comes back at start, whatever it
// holds: panes hidden at an edge and floating panes in a maximized window, on a
// real X server; a tab torn off the output pane, on a screen; and a damaged or hostile settings file starts at worst with
// the default layout and a note, never with a crash or a stall.
#include <QDockWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>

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
#include "x_server.h"

namespace {

using StoredValues = QList<std::pair<QString, QVariant>>;

constexpr int kHugeSize = 2147483647;

}  // namespace

class SavedLayoutTest : public QObject {
    Q_OBJECT

public:
    explicit SavedLayoutTest(bool onXServer) : onXServer_(onXServer) {}

private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }
    void init() { openAppSettings()->clear(); }
    void cleanup() { frame_.reset(); }

    // A window still to be maximized keeps its restored dock state aside and
    // applies it again once it has its final size; the panes hidden at an edge
    // must not be in that state. With both bottom panes hidden the right edge
    // grows to the full height, which the window does not have before it is maximized.
    void hiddenAndFloatingPanesComeBackInAMaximizedWindow()
    {
        if (!onXServer_)
            QSKIP("no X server could be started (Xvfb): the xcb platform is needed to show this");
        startFrame();
        for (const auto& [pane, side] : hiddenPanes())
            area()->setAutoHide(pane, true);
        frame_->propertiesWndBode()->setFloating(true);
        QTRY_COMPARE(frame_->propertiesWndFilt()->geometry().bottom(), frame_->centralWidget()->geometry().bottom());
        frame_->setWindowState(Qt::WindowMaximized);
        QVERIFY(frame_->close());

        startFrame();
        QTest::qWait(300);  // past the window's last resize, when the dock state is applied again
        QVERIFY(frame_->isVisible());
        QVERIFY(frame_->isMaximized());
        for (const auto& [pane, side] : hiddenPanes()) {
            QVERIFY2(area()->isAutoHidden(pane), qPrintable(pane->objectName()));
            QVERIFY(area()->sideBar(side)->tabOf(pane));
        }
        QVERIFY(frame_->propertiesWndBode()->isFloating());
        QVERIFY(frame_->propertiesWndBode()->isVisible());
        QCOMPARE(frame_->dockWidgetArea(frame_->propertiesWndFilt()), Qt::RightDockWidgetArea);

        area()->setAutoHide(frame_->outputWnd(), false);
        QCOMPARE(frame_->dockWidgetArea(frame_->outputWnd()), Qt::BottomDockWidgetArea);
        QTRY_VERIFY(frame_->outputWnd()->isVisible());
    }

    // Where the torn-off pane was left, from the top left corner of the screen's available area.
    void tornOffTabComesBackWhereItWasOnAScreen_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("keepsItsPlace");
        QTest::newRow("on the screen") << QPoint(60, 40) << true;
        QTest::newRow("off every screen") << QPoint(5000, 4000) << false;
    }

    void tornOffTabComesBackWhereItWasOnAScreen()
    {
        QFETCH(QPoint, place);
        QFETCH(bool, keepsItsPlace);
        startFrame();
        const QRect screen = frame_->screen()->availableGeometry();
        constexpr int graphDataTab = 2;
        frame_->outputWnd()->detachableTabs()->detach(graphDataTab, screen.center())->move(screen.topLeft() + place);
        QVERIFY(frame_->close());

        startFrame();
        QTabWidget* tabs = frame_->outputWnd()->tabs();
        QCOMPARE(tabs->indexOf(frame_->outputWnd()->resultList()), -1);
        auto* pane = frame_->findChild<QDockWidget*>(QStringLiteral("DetachedTab2"));
        QVERIFY(pane);
        QVERIFY(pane->isFloating());
        QTRY_VERIFY(pane->isVisible());
        QCOMPARE(pane->widget(), frame_->outputWnd()->resultList());
        QTRY_VERIFY(screen.contains(pane->frameGeometry()));
        if (keepsItsPlace)
            QCOMPARE(pane->pos(), screen.topLeft() + place);

        auto* caption = qobject_cast<PaneTitleBar*>(pane->titleBarWidget());
        QTest::mouseClick(caption->floatButton(), Qt::LeftButton);
        QCOMPARE(tabs->indexOf(frame_->outputWnd()->resultList()), graphDataTab);
    }

    void everyStoredListIsReadWithinBounds_data()
    {
        QTest::addColumn<StoredValues>("stored");
        const StoredValues hiddenPane{{"AutoHiddenPanes/1/pane", "PropertiesWndFILT"},
                                      {"AutoHiddenPanes/1/side", int(Qt::RightDockWidgetArea)}};
        QTest::newRow("hidden panes") << (StoredValues{{"AutoHiddenPanes/size", kHugeSize}} + hiddenPane);
        QTest::newRow("user toolbars") << StoredValues{{"Toolbars/User/size", kHugeSize}};
        QTest::newRow("built-in toolbars") << StoredValues{{"Toolbars/BuiltIn/size", kHugeSize}};
        QTest::newRow("button images") << StoredValues{{"Toolbars/Images/size", kHugeSize}};
        QTest::newRow("torn-off tabs") << StoredValues{{"DetachedTabs", QStringList{"-1", "4", "x", "2", "2"}}};
        QTest::newRow("hidden pane of no size or side")
            << StoredValues{{"AutoHiddenPanes/size", 2},
                            {"AutoHiddenPanes/1/pane", "PropertiesWndFILT"},
                            {"AutoHiddenPanes/1/side", kHugeSize},
                            {"AutoHiddenPanes/2/pane", "PropertiesWndBODE"},
                            {"AutoHiddenPanes/2/side", int(Qt::RightDockWidgetArea)},
                            {"AutoHiddenPanes/2/size", QSize(-7, -7)}};
    }

    void everyStoredListIsReadWithinBounds()
    {
        QFETCH(StoredValues, stored);
        store(stored);
        startFrame();
        QVERIFY(frame_->isVisible());
        CPropertiesWndBODE* bode = frame_->propertiesWndBode();
        if (area()->isAutoHidden(bode)) {
            area()->slideIn(bode);
            QTRY_VERIFY(bode->width() > 0 && bode->height() > 0);
        }
    }

    void unreadableLayoutGivesTheDefaultOneAndANote_data()
    {
        QTest::addColumn<StoredValues>("stored");
        QTest::newRow("dock state") << StoredValues{{"MainFrame/State", QByteArray("\0\0\0\xff not a state", 17)}};
        QTest::newRow("geometry") << StoredValues{{"MainFrame/Geometry", QByteArray(64, '\xff')}};
    }

    void unreadableLayoutGivesTheDefaultOneAndANote()
    {
        QFETCH(StoredValues, stored);
        store(stored);
        startFrame();
        QVERIFY(frame_->statusBar()->currentMessage().contains(QStringLiteral("default layout")));
        QCOMPARE(frame_->dockWidgetArea(frame_->propertiesWndFilt()), Qt::RightDockWidgetArea);
        QCOMPARE(frame_->dockWidgetArea(frame_->editTextWnd()), Qt::BottomDockWidgetArea);
    }

private:
    // Shown as the application shows it at start.
    void startFrame()
    {
        frame_ = std::make_unique<CMainFrame>();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    // Both panes of the bottom edge.
    QList<std::pair<QDockWidget*, Qt::DockWidgetArea>> hiddenPanes() const
    {
        return {{frame_->outputWnd(), Qt::BottomDockWidgetArea}, {frame_->editTextWnd(), Qt::BottomDockWidgetArea}};
    }

    static void store(const StoredValues& values)
    {
        auto settings = openAppSettings();
        for (const auto& [key, value] : values)
            settings->setValue(key, value);
    }

    AutoHideArea* area() const { return frame_->autoHideArea(); }

    const bool onXServer_;
    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

// The test runs on an X server of its own when one can be started.
int main(int argc, char* argv[])
{
    const XServer server;
    const bool onXServer = !server.display().isEmpty();
    if (onXServer) {
        qputenv("DISPLAY", server.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    SavedLayoutTest test(onXServer);
    return QTest::qExec(&test, argc, argv);
}

#include "saved_layout_test.moc"
