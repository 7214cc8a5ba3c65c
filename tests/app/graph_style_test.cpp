// The graph style as the user chooses it: in the view menu or in either
// settings pane, the other two places follow, and the choice is there again
// at the next start; a first start shows the modern graph, whose readout
// under the mouse goes to the status bar.
#include <QStatusBar>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include "gui/app_settings.h"
#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "tests/panes/pane_test_support.h"
#include "tests/support/run_end.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace {

// The labels the panes' style row shows for each style; choose and shows compare against them.
const char kClassic[] = "クラシック";
const char kModern[] = "モダン";

}  // namespace

class GraphStyleTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // emplace removes the previous test's directory and makes a new one. Each test therefore
        // begins as a first start, while a restart within one test reads the same settings.
        settingsDir_.emplace();
        useTemporarySettings(*settingsDir_);
    }

    void firstStartShowsTheModernGraph()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        // With empty settings the view, menu and both panes must all show the modern style.
        QVERIFY(shows(frame, GRAPH_STYLE_MODERN));
    }

    void choiceAnywhereIsFollowedEverywhereAndRemembered_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("view menu") << "menu";
        QTest::newRow("Bode pane") << "bode";
        QTest::newRow("FILT pane") << "filt";
    }

    void choiceAnywhereIsFollowedEverywhereAndRemembered()
    {
        QFETCH(QString, place);
        {
            // The first frame is closed and destroyed at the end of its scope, so the classic
            // choice reaches the restarted frame only if it was stored.
            CMainFrame frame;
            QVERIFY(showActive(frame));
            QVERIFY(choose(frame, place, GRAPH_STYLE_CLASSIC));
            QVERIFY(shows(frame, GRAPH_STYLE_CLASSIC));
            frame.close();
        }
        CMainFrame restarted;
        QVERIFY(showActive(restarted));
        QVERIFY(shows(restarted, GRAPH_STYLE_CLASSIC));
        QVERIFY(choose(restarted, place, GRAPH_STYLE_MODERN));
        QVERIFY(shows(restarted, GRAPH_STYLE_MODERN));
        // Reads the stored value back directly, so the saved setting is checked as well as what
        // the window shows.
        QCOMPARE(readGraphStyle(*openAppSettings()), GRAPH_STYLE_MODERN);
    }

    void readoutUnderTheMouseShowsInTheStatusBar()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        // A FILT run gives the modern plot a curve to hover over.
        frame.OnCommand(ID_FILT_ANALYSIS);
        QVERIFY(runEnded(frame));
        QCustomPlot* plot = frame.view()->modernGraph()->plot();
        QCPGraph* curve = plot->graph(0);
        // Takes the middle sample, so 1000 points give point 500. It is converted to pixel
        // coordinates, and a synthetic move is sent straight to the plot, with no real cursor
        // involved.
        const QCPGraphData& point = *(curve->data()->begin() + curve->dataCount() / 2);
        const QPointF at = curve->coordsToPixels(point.key, point.value);
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &move);
        QVERIFY2(frame.statusBar()->currentMessage().contains("時間"), qPrintable(frame.statusBar()->currentMessage()));
    }

    void unknownStoredStyleCountsAsModern()
    {
        // 7 is neither style, and reading it must fall back to modern.
        openAppSettings()->setValue("GraphStyle", 7);
        QCOMPARE(readGraphStyle(*openAppSettings()), GRAPH_STYLE_MODERN);
    }

private:
    static bool choose(CMainFrame& frame, const QString& place, GraphStyle style)
    {
        // The menu path only triggers the style's command action and always reports true. A pane
        // path returns the result of ::choose on its grid's style row.
        const QString text = QString::fromUtf8(style == GRAPH_STYLE_MODERN ? kModern : kClassic);
        if (place == "menu") {
            frame.commandAction(style == GRAPH_STYLE_MODERN ? ID_GRAPH_STYLE_MODERN : ID_GRAPH_STYLE_CLASSIC)
                ->trigger();
            return true;
        }
        if (place == "bode")
            return ::choose(*frame.propertiesWndBode()->grid(), kGraphStyleRow, text);
        return ::choose(*frame.propertiesWndFilt()->grid(), kGraphStyleRow, text);
    }

    // The view, the menu's two checked items and both panes agree on the style.
    static bool shows(const CMainFrame& frame, GraphStyle style)
    {
        const bool modern = style == GRAPH_STYLE_MODERN;
        const QString text = QString::fromUtf8(modern ? kModern : kClassic);
        // The view's horizontal scroll bar policy is part of the agreement: always off for modern,
        // as needed for classic.
        const bool agree = frame.view()->graphStyle() == style &&
                           frame.commandAction(ID_GRAPH_STYLE_MODERN)->isChecked() == modern &&
                           frame.commandAction(ID_GRAPH_STYLE_CLASSIC)->isChecked() == !modern &&
                           shown(*frame.propertiesWndBode()->grid(), kGraphStyleRow) == text &&
                           shown(*frame.propertiesWndFilt()->grid(), kGraphStyleRow) == text &&
                           frame.view()->horizontalScrollBarPolicy() ==
                               (modern ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        // Logs what the view and each pane show, so a failure tells which place did not follow.
        if (!agree)
            qWarning() << "view" << frame.view()->graphStyle() << "Bode pane"
                       << shown(*frame.propertiesWndBode()->grid(), kGraphStyleRow) << "FILT pane"
                       << shown(*frame.propertiesWndFilt()->grid(), kGraphStyleRow);
        return agree;
    }

    // Held in an optional so init can replace it with a fresh directory before every test.
    std::optional<QTemporaryDir> settingsDir_;
};

QTEST_MAIN(GraphStyleTest)
#include "graph_style_test.moc"
