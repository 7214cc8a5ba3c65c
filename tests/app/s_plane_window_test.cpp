// The s-plane window: 閉ループ極 judges the closed loop and puts the verdict in
// the readings tab, with パラメータ変化 it draws the root locus, and
// 極・零点配置 maps the probe's poles and zeros; the readout names the nearest.
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <optional>
#include <qcustomplot.h>

#include "app/main_frame.h"
#include "app/s_plane_window.h"
#include "app_test_support.h"
#include "readings_table.h"
#include "gui/commands/command_ids.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "plot/s_plane_graph.h"
#include "tests/panes/pane_test_support.h"

namespace {

// Unstable in closed loop: K = 3 lies above the critical gain 2.262.
const char kDelayLoop[] = "K = 3; L(s) = K*exp(-s)/(s+1); PROBE L(s);";
const char kRational[] = "H(s) = (s+3)/((s+1)*(s+1)*(s+2)); PROBE H(s);";
constexpr int kSearchMilliseconds = 60000;

QCPCurve* curveNamed(QCustomPlot& plot, const QString& name)
{
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (plot.plottable(i)->name() == name)
            return qobject_cast<QCPCurve*>(plot.plottable(i));
    return nullptr;
}

}  // namespace

class SPlaneWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        settingsDir_.emplace();
        useTemporarySettings(*settingsDir_);
    }

    void closedLoopPolesGiveTheVerdict()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        frame.editTextWnd()->SetText(kDelayLoop);
        frame.commandAction(ID_CLOSED_LOOP_POLES)->trigger();
        auto* window = frame.findChild<SPlaneWindow*>();
        QVERIFY(window && window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window->searching(), kSearchMilliseconds);
        QCOMPARE(window->windowTitle(), QStringLiteral("閉ループ極"));
        QCOMPARE(readingValue(frame, "閉ループの安定性").value_or(QString()), QStringLiteral("不安定"));
        QCOMPARE(frame.outputWnd()->tabs()->currentWidget(), frame.outputWnd()->readingsList());
        QCustomPlot* plot = window->findChild<QCustomPlot*>();
        QCPCurve* poles = curveNamed(*plot, poleMarkName());
        QVERIFY(poles && poles->dataCount() >= 2);
    }

    void varyingAConstantDrawsTheRootLocus()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        frame.editTextWnd()->SetText(kDelayLoop);
        QVERIFY(typeInto(*frame.propertiesWndBode()->grid(), "パラメータ変化", "K=0.5..5:20"));
        frame.commandAction(ID_CLOSED_LOOP_POLES)->trigger();
        auto* window = frame.findChild<SPlaneWindow*>();
        QTRY_VERIFY_WITH_TIMEOUT(!window->searching(), kSearchMilliseconds);
        QCOMPARE(window->windowTitle(), QStringLiteral("根軌跡"));
        QCustomPlot* plot = window->findChild<QCustomPlot*>();
        QCPCurve* crossings = curveNamed(*plot, crossingMarkName());
        QVERIFY(crossings);
        QCOMPARE(crossings->dataCount(), 2);
    }

    void poleZeroMapReadsTheNearestMark()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        frame.editTextWnd()->SetText(kRational);
        frame.commandAction(ID_POLE_ZERO_MAP)->trigger();
        auto* window = frame.findChild<SPlaneWindow*>();
        QTRY_VERIFY_WITH_TIMEOUT(!window->searching(), kSearchMilliseconds);
        QCustomPlot* plot = window->findChild<QCustomPlot*>();
        QCOMPARE(curveNamed(*plot, poleMarkName())->dataCount(), 2);
        QCOMPARE(curveNamed(*plot, zeroMarkName())->dataCount(), 1);
        plot->replot();
        QCPAxisRect* panel = plot->axisRect(0);
        const QPointF at(panel->axis(QCPAxis::atBottom)->coordToPixel(-3) + 3,
                         panel->axis(QCPAxis::atLeft)->coordToPixel(0));
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &move);
        bool read = false;
        for (QLabel* label : window->findChildren<QLabel*>())
            read = read || (label->text().startsWith(QStringLiteral("s = −3 ")) &&
                            label->text().contains(QStringLiteral("ζ = 1, ωn = 3")));
        QVERIFY(read);
    }

private:
    std::optional<QTemporaryDir> settingsDir_;
};

QTEST_MAIN(SPlaneWindowTest)
#include "s_plane_window_test.moc"
