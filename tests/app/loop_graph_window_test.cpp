// The Nyquist and Nichols analyses in the window: a Bode run with the pane's
// setup drawn as the loop's graph in the modern style, the stability summary
// in the output pane with P from the Bode pane, the readout, the zoom about
// -1 and the closed-loop circles, and a Bode run that shows its own graph again.
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <optional>
#include <qcustomplot.h>

#include "gui/app_settings.h"
#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "readings_table.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "tests/panes/pane_test_support.h"
#include "tests/support/run_end.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace {

// Unstable in closed loop: K = 3 lies above 2.262, so -1 is encircled twice.
const char kDelayLoop[] = "K = 3; L(s) = K*exp(-s)/(s+1); PROBE L(s);";

QString bottomTitle(const CMainFrame& frame)
{
    QCustomPlot* plot = frame.view()->modernGraph()->plot();
    return plot->axisRectCount() == 1 ? plot->axisRect(0)->axis(QCPAxis::atBottom)->label() : QString();
}

bool plottableNamed(const CMainFrame& frame, const QString& name)
{
    QCustomPlot* plot = frame.view()->modernGraph()->plot();
    for (int i = 0; i < plot->plottableCount(); ++i)
        if (plot->plottable(i)->name() == name)
            return true;
    return false;
}

}  // namespace

class LoopGraphWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        settingsDir_.emplace();
        useTemporarySettings(*settingsDir_);
        storeGraphStyle(*openAppSettings(), GRAPH_STYLE_CLASSIC);
    }

    void nyquistFromClassicSwitchesToModernAndJudgesTheLoop()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        frame.editTextWnd()->SetText(kDelayLoop);
        QVERIFY(!frame.commandAction(ID_ZOOM_ABOUT_MINUS_ONE)->isEnabled());
        frame.commandAction(ID_NYQUIST_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QCOMPARE(frame.view()->graphStyle(), GRAPH_STYLE_MODERN);
        QVERIFY(frame.outputWnd()->CompileOutput().contains("モダン スタイルで描きます"));
        QCOMPARE(readGraphStyle(*openAppSettings()), GRAPH_STYLE_CLASSIC);
        QCOMPARE(bottomTitle(frame), QStringLiteral("実部"));
        QCOMPARE(readingValue(frame, "-1 の時計回りの周回数 N"), QStringLiteral("2"));
        QCOMPARE(readingValue(frame, "閉ループの不安定極の数 Z = N + P"), QStringLiteral("2"));
        QCOMPARE(readingValue(frame, "閉ループの安定性"), QStringLiteral("不安定"));
        QCOMPARE(frame.outputWnd()->tabs()->currentWidget(), frame.outputWnd()->readingsList());
        QVERIFY(readingValue(frame, "位相余裕"));

        QCustomPlot* plot = frame.view()->modernGraph()->plot();
        const QPointF at(plot->axisRect(0)->axis(QCPAxis::atBottom)->coordToPixel(3),
                         plot->axisRect(0)->axis(QCPAxis::atLeft)->coordToPixel(0));
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &move);
        // The curve starts at K = 3 on the real axis.
        QVERIFY2(frame.statusBar()->currentMessage().startsWith("角周波数 0.1 rad/s   実部 2.9"),
                 qPrintable(frame.statusBar()->currentMessage()));

        QAction* zoom = frame.commandAction(ID_ZOOM_ABOUT_MINUS_ONE);
        QVERIFY(zoom->isEnabled());
        zoom->trigger();
        const QCPRange re = frame.view()->modernGraph()->plot()->axisRect(0)->axis(QCPAxis::atBottom)->range();
        QVERIFY(re.contains(-1) && re.size() < 20);

        QAction* circles = frame.commandAction(ID_CLOSED_LOOP_CIRCLES);
        QVERIFY(circles->isEnabled() && !circles->isChecked());
        circles->trigger();
        QVERIFY(circles->isChecked());
        QCOMPARE(plottableNamed(frame, "M = 3 dB"), true);

        frame.commandAction(ID_NICHOLS_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QCOMPARE(bottomTitle(frame), QStringLiteral("位相 [deg]"));
        QVERIFY(!frame.commandAction(ID_ZOOM_ABOUT_MINUS_ONE)->isEnabled());

        frame.commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QCOMPARE(frame.view()->modernGraph()->plot()->axisRectCount(), 2);
    }

    void unstablePolesOfTheOpenLoopComeFromTheBodePane()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        // 2/(s-1) with its pole at +1: N = -1, so P = 1 gives a stable closed loop.
        frame.editTextWnd()->SetText("L(s) = 2/(s-1); PROBE L(s);");
        QVERIFY(typeInto(*frame.propertiesWndBode()->grid(), "開ループ不安定極の数 P", "1"));
        frame.commandAction(ID_NYQUIST_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QCOMPARE(readingValue(frame, "-1 の時計回りの周回数 N"), QStringLiteral("-1"));
        QCOMPARE(readingValue(frame, "開ループの不安定極の数 P"), QStringLiteral("1"));
        QCOMPARE(readingValue(frame, "閉ループの安定性"), QStringLiteral("安定"));

        // The pane's P checks the P found: a P that disagrees is noted, the verdict stays the search's.
        QVERIFY(typeInto(*frame.propertiesWndBode()->grid(), "開ループ不安定極の数 P", "0"));
        frame.commandAction(ID_NYQUIST_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QCOMPARE(readingValue(frame, "閉ループの安定性"), QStringLiteral("安定"));
        QTableWidget* list = frame.outputWnd()->readingsList();
        bool noted = false;
        for (int row = 0; row < list->rowCount(); ++row)
            noted = noted || (list->item(row, 2) && list->item(row, 2)->text().startsWith("指定の開ループ不安定極の数 P = 0"));
        QVERIFY(noted);
    }

    void runThatDividesByZeroDrawsNoLoopAndSaysWhy()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        // The pane's arithmetic sweep from 0 evaluates the integrator at s = 0.
        frame.editTextWnd()->SetText("L(s) = 1/(s*(s+1)); PROBE L(s);");
        QVERIFY(typeInto(*frame.propertiesWndBode()->grid(), "解析開始周波数", "0"));
        frame.commandAction(ID_NYQUIST_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QVERIFY(frame.outputWnd()->CompileOutput().contains("エラーなく終わった解析からだけ描きます"));
        QVERIFY(!frame.view()->modernGraph()->showsLoop(LoopGraphKind::Nyquist));
    }

    // The family keeps the curves of its clean runs and says which one it left out.
    void familyDrawsItsCleanCurvesWhenOneDividesByZero()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        frame.editTextWnd()->SetText("K = 1; L(s) = 2/((s+1)*K); PROBE L(s);");
        QVERIFY(typeInto(*frame.propertiesWndBode()->grid(), "パラメータ変化", "K=0,1"));
        frame.commandAction(ID_NYQUIST_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QVERIFY2(frame.outputWnd()->CompileOutput().contains("K = 0: ナイキスト線図とニコルス線図はエラーなく終わった解析からだけ描きます"),
                 qPrintable(frame.outputWnd()->CompileOutput()));
        QVERIFY(frame.view()->modernGraph()->showsLoop(LoopGraphKind::Nyquist));
        QVERIFY(plottableNamed(frame, "K = 1") && !plottableNamed(frame, "K = 0"));
    }

    void familyOfThePaneDrawsACurveEachWithItsSummaryAndCsv()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        frame.editTextWnd()->SetText(kDelayLoop);
        QVERIFY(typeInto(*frame.propertiesWndBode()->grid(), "パラメータ変化", "K=1,3"));
        frame.commandAction(ID_NYQUIST_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QVERIFY(plottableNamed(frame, "K = 1") && plottableNamed(frame, "K = 3"));
        // Each curve's summary after a row naming it: stable below K = 2.262, not above.
        QStringList verdicts;
        QTableWidget* list = frame.outputWnd()->readingsList();
        for (int row = 0; row < list->rowCount(); ++row) {
            const QString description = list->item(row, 0) ? list->item(row, 0)->text() : QString();
            if (description.startsWith("K = ") || description == "閉ループの安定性")
                verdicts << description + (description.startsWith("K") ? "" : " " + list->item(row, 1)->text());
        }
        QCOMPARE(verdicts, QStringList({"K = 1", "閉ループの安定性 安定", "K = 3", "閉ループの安定性 不安定"}));
        // The CSV the window saves holds each curve's block, as brenno-cli writes it.
        const std::string csv = frame.view()->modernGraph()->loopCsvText();
        QVERIFY(csv.rfind("omega[rad/sec] (K=1), re (K=1), im (K=1) \r\n", 0) == 0);
        QVERIFY(csv.find(" \r\n \r\nomega[rad/sec] (K=3), re (K=3), im (K=3) \r\n") != std::string::npos);

        frame.commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(frame));
        QVERIFY(frame.view()->modernGraph()->loopCsvText().empty());
    }

private:
    std::optional<QTemporaryDir> settingsDir_;
};

QTEST_MAIN(LoopGraphWindowTest)
#include "loop_graph_window_test.moc"
