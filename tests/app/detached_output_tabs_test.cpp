// A tab torn off the output pane floats with the caption of the other panes:
// its float button and a double-click on its caption put it back among the
// output tabs, and a restart finds it torn off where it was, on a screen.
#include <QDockWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "app/app_settings.h"
#include "app/main_frame.h"
#include "app/pane_title_bar.h"
#include "app_test_support.h"
#include "panes/detachable_tabs.h"
#include "panes/output_wnd.h"

namespace {

constexpr int kGraphDataTab = 2;
const char kGraphDataPane[] = "DetachedTab2";

QStringList labelsOf(const QTabWidget* tabs)
{
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels.append(tabs->tabText(i));
    return labels;
}

PaneTitleBar* titleBar(QDockWidget* pane) { return qobject_cast<PaneTitleBar*>(pane->titleBarWidget()); }

}  // namespace

class DetachedOutputTabsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }
    void init()
    {
        openAppSettings()->clear();
        startFrame();
    }
    void cleanup() { frame_.reset(); }

    void captionPutsTheTabBackAmongTheOutputTabs_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("float button") << false;
        QTest::newRow("double-click on the caption") << true;
    }

    void captionPutsTheTabBackAmongTheOutputTabs()
    {
        QFETCH(bool, byDoubleClick);
        QTabWidget* tabs = frame_->outputWnd()->tabs();
        const QStringList allTabs = labelsOf(tabs);
        QDockWidget* pane = tearOffGraphData();
        PaneTitleBar* caption = titleBar(pane);
        QVERIFY(caption);
        QVERIFY(caption->pinButton()->isHidden());  // floating, it has nothing to pin to
        QVERIFY(caption->floatButton()->isVisible());

        if (byDoubleClick)
            QTest::mouseDClick(caption, Qt::LeftButton, {}, QPoint(8, caption->height() / 2));
        else
            QTest::mouseClick(caption->floatButton(), Qt::LeftButton);
        QCOMPARE(labelsOf(tabs), allTabs);
        QCOMPARE(tabs->indexOf(frame_->outputWnd()->resultList()), kGraphDataTab);
        QCOMPARE(tabs->currentIndex(), kGraphDataTab);
        QCOMPARE(frame_->dockWidgetArea(pane), Qt::NoDockWidgetArea);  // no third pane along the bottom
        QTRY_VERIFY(!frame_->findChild<QDockWidget*>(QLatin1String(kGraphDataPane)));
    }

    // Where the torn-off pane was left, relative to the screen's available area.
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
        const QRect screen = frame_->screen()->availableGeometry();
        tearOffGraphData()->move(screen.topLeft() + place);
        QVERIFY(frame_->close());

        startFrame();
        QTabWidget* tabs = frame_->outputWnd()->tabs();
        QCOMPARE(labelsOf(tabs), (QStringList{"コンパイル", "内部コード", "読み取り値"}));
        auto* pane = frame_->findChild<QDockWidget*>(QLatin1String(kGraphDataPane));
        QVERIFY(pane);
        QVERIFY(pane->isFloating());
        QTRY_VERIFY(pane->isVisible());
        QCOMPARE(pane->widget(), frame_->outputWnd()->resultList());
        QVERIFY(screen.contains(pane->frameGeometry()));
        if (keepsItsPlace)
            QCOMPARE(pane->pos(), screen.topLeft() + place);

        QTest::mouseClick(titleBar(pane)->floatButton(), Qt::LeftButton);
        QCOMPARE(tabs->indexOf(frame_->outputWnd()->resultList()), kGraphDataTab);
    }

private:
    void startFrame()
    {
        frame_ = std::make_unique<CMainFrame>();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    // As the drag tears it off, at the middle of the screen.
    QDockWidget* tearOffGraphData() const
    {
        const QPoint cursor = frame_->screen()->availableGeometry().center();
        return frame_->outputWnd()->detachableTabs()->detach(kGraphDataTab, cursor);
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(DetachedOutputTabsTest)
#include "detached_output_tabs_test.moc"
