// The s-plane window: 閉ループ極 judges the closed loop and puts the verdict in
// the readings tab, with パラメータ変化 it draws the root locus, and
// 極・零点配置 maps the probe's poles and zeros; the readout names the nearest.
// The graph saves as a picture and its points as brenno-cli's CSV, a failed
// save keeping the old file; a tuning slider searches again.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <complex>
#include <optional>
#include <qcustomplot.h>

#include "analysis/loop/s_plane_search.h"
#include "analysis/output/closed_loop_listing.h"
#include "app/main_frame.h"
#include "app/s_plane_window.h"
#include "app_test_support.h"
#include "readings_table.h"
#include "gui/commands/command_ids.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/tuning_scale.h"
#include "panes/tuning_wnd.h"
#include "plot/s_plane_graph.h"
#include "tests/panes/pane_test_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ordinary_user.h"

namespace {

// Unstable in closed loop: K = 3 lies above the critical gain 2.262.
const char kDelayLoop[] = "K = 3; L(s) = K*exp(-s)/(s+1); PROBE L(s);";
const char kRational[] = "H(s) = (s+3)/((s+1)*(s+1)*(s+2)); PROBE H(s);";
const char kTunedPole[] = "K = 2;\r\nH(s) = 1/((s+K)*(s+1));\r\nPROBE H(s);\r\n";
constexpr int kSearchMilliseconds = 60000;

QCPCurve* curveNamed(QCustomPlot& plot, const QString& name)
{
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (plot.plottable(i)->name() == name)
            return qobject_cast<QCPCurve*>(plot.plottable(i));
    return nullptr;
}

QPushButton* buttonNamed(QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QAction* actionNamed(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The pole-zero map of program, searched to the end.
SPlaneWindow* mapOf(CMainFrame& frame, const char* program)
{
    frame.editTextWnd()->SetText(program);
    frame.commandAction(ID_POLE_ZERO_MAP)->trigger();
    auto* window = frame.findChild<SPlaneWindow*>();
    if (window && QTest::qWaitFor([window] { return !window->searching(); }, kSearchMilliseconds))
        return window;
    return nullptr;
}

// Saves from the window into path as the user does: the button or the CSV
// menu's entry, the file named in the dialog, an old file replaced.
void saveFromWindow(SPlaneWindow& window, const QString& command, const QString& path)
{
    onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
    MessageBoxAnswer overwrite(QMessageBox::Yes);
    if (QPushButton* button = buttonNamed(window, command))
        button->click();
    else if (QAction* action = actionNamed(window, command))
        action->trigger();
}

// The probe's poles and zeros as the core finds them in the window's region.
ZerosAndPoles coreMap(const char* program)
{
    SPlaneSearch search;
    search.program = program;
    RunProgress progress;
    return searchSPlane(search, progress).found;
}

bool marksPoleAt(QCustomPlot& plot, double re)
{
    for (const QCPCurveData& pole : *curveNamed(plot, poleMarkName())->data())
        if (std::abs(pole.key - re) < 1e-6 * std::abs(re) && std::abs(pole.value) < 1e-6)
            return true;
    return false;
}

}  // namespace

class SPlaneWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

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

    void varyingAConstantDrawsAndSavesTheRootLocus()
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

        // Each row of the saved locus is a closed-loop pole at its value: s + 1 + K exp(-s) = 0.
        QTemporaryDir folder;
        const QString path = folder.filePath("rootlocus.csv");
        saveFromWindow(*window, "根軌跡の CSV ...", path);
        QStringList rows = QString::fromUtf8(bytesOf(path)).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.takeFirst(), QStringLiteral("K, re, im, branch"));
        QVERIFY(rows.size() >= 20);
        for (const QString& row : rows) {
            const QStringList cells = row.split(QStringLiteral(", "));
            QCOMPARE(cells.size(), 4);
            const std::complex<double> s(cells[1].toDouble(), cells[2].toDouble());
            QVERIFY2(std::abs(s + 1.0 + cells[0].toDouble() * std::exp(-s)) < 1e-6, qPrintable(row));
        }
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

    // The picture at the shown size, the vector picture whole, the poles
    // and the zeros as brenno-cli's poles and zeros write them.
    void savesThePictureAndThePoints()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        SPlaneWindow* window = mapOf(frame, kRational);
        QVERIFY(window);
        QTemporaryDir folder;
        const QString png = folder.filePath("map.png");
        const QString svg = folder.filePath("map.svg");
        const QString poles = folder.filePath("poles.csv");
        const QString zeros = folder.filePath("zeros.csv");
        QVERIFY(writeBytes(poles, "an older file\n"));
        saveFromWindow(*window, "グラフを保存 ...", png);
        saveFromWindow(*window, "グラフを保存 ...", svg);
        saveFromWindow(*window, "極の CSV ...", poles);
        saveFromWindow(*window, "零点の CSV ...", zeros);

        const QImage picture(png);
        QCOMPARE(picture.size(), window->findChild<QCustomPlot*>()->size());
        QVERIFY(QSvgRenderer(svg).isValid());
        const ZerosAndPoles core = coreMap(kRational);
        QCOMPARE(core.poles.size(), size_t(2));
        QCOMPARE(bytesOf(poles).toStdString(), zerosOrPolesCsv(core.poles));
        QCOMPARE(bytesOf(zeros).toStdString(), zerosOrPolesCsv(core.zeros));
    }

    void aFailedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // the start of the box's text
        QTest::addColumn<bool>("fullDisk");    // else a folder the user may not write
        for (const bool fullDisk : {false, true}) {
            const char* where = fullDisk ? ", full disk" : ", read-only folder";
            QTest::addRow("picture%s", where) << "グラフを保存 ..." << "map.png" << "Save image failed:\n80004005" << fullDisk;
            QTest::addRow("points%s", where) << "極の CSV ..." << "poles.csv" << "Couldn't write " << fullDisk;
        }
    }

    // Into a folder the user may not write, or onto a full disk: the file the
    // user may write stays as it was, and the message box says why.
    void aFailedSaveKeepsTheOldFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, fullDisk);
        CMainFrame frame;
        QVERIFY(showActive(frame));
        SPlaneWindow* window = mapOf(frame, kRational);
        QVERIFY(window);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old = "what the user saved before\n";
        QVERIFY(writeBytes(path, old));
        MessageBoxAnswer box(QMessageBox::Ok);
        if (fullDisk) {
            FileSizeLimit limit(16);
            saveFromWindow(*window, command, path);
        } else {
            QVERIFY(giveToOrdinaryUser(QFile::encodeName(path).toStdString()));
            QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                             QFileDevice::ReadOther | QFileDevice::ExeOther));
            ActingAsOrdinaryUser user;
            QVERIFY(user.acting());
            saveFromWindow(*window, command, path);
        }

        QVERIFY(box.shown());
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QVERIFY2(box.text().startsWith(message), qPrintable(box.text()));
        const QString shown = box.text() + "\n" + box.informativeText();
        const QString reason = fullDisk ? "File too large" : "Permission denied";
        QVERIFY2(shown.contains(path) && shown.contains(reason), qPrintable(shown));
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Numbers the window could not take while it searched make one search
    // of the last, which it shows; letting go keeps it.
    void aTuningSliderMovesThePoles()
    {
        CMainFrame frame;
        QVERIFY(showActive(frame));
        frame.tuningWnd()->show();
        SPlaneWindow* window = mapOf(frame, kTunedPole);
        QVERIFY(window);
        QCustomPlot* plot = window->findChild<QCustomPlot*>();
        QVERIFY(marksPoleAt(*plot, -2));
        QSlider* slider = frame.tuningWnd()->slider("K");
        const TuningRange range = *frame.tuningWnd()->range("K");
        const int last = tuningPositionOf(range, 5);
        slider->setSliderDown(true);
        for (const double k : {3.0, 4.0, 5.0})
            slider->setValue(tuningPositionOf(range, k));
        QVERIFY(window->searching());
        QTRY_VERIFY_WITH_TIMEOUT(!window->searching(), kSearchMilliseconds);
        const double k = tuningValueAt(range, last);
        QVERIFY2(marksPoleAt(*plot, -k), qPrintable(QString::number(k)));
        QVERIFY(!marksPoleAt(*plot, -2));
        slider->setSliderDown(false);
        QVERIFY(!window->searching());
        QVERIFY(marksPoleAt(*plot, -k));
    }

private:
    std::optional<QTemporaryDir> settingsDir_;
};

QTEST_MAIN(SPlaneWindowTest)
#include "s_plane_window_test.moc"
