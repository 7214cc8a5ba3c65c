// Families of curves in the window: the settings panes ask for further
// functions or a constant's numbers, a run draws every curve with its legend
// on the modern graph, lists every curve in the output pane, and refuses
// what cannot run with the run's message; the previous run stays drawn
// lighter while the user keeps it; the classic graph says it shows one curve.
#include <QTableWidget>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "tests/panes/pane_test_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/run_end.h"
#include "tests/support/view_data_bytes.h"
#include "view/background_run.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace {

// A loop with a constant K to vary, and a function M alongside the probed L, used both for family
// runs and for runs that add a function.
const char kLoop[] = "K = 2;\r\nL(s) = K/(s*(s+1)*(s+2));\r\nM(s) = L(s)/(1+L(s));\r\nPROBE L(s);\r\n";
// The damping ratio Z is the constant the step family varies.
const char kSecondOrderStep[] = "Z = 0.5;\r\nG(s) = 1/(s*(s*s + 2*Z*s + 1));\r\nPROBE G(s);\r\n";

// The names the legend shows, in order; none without a legend.
QStringList legendNames(QCustomPlot& plot)
{
    // Collects names from every legend among the plot's children, keeping only items tied to a
    // plottable, so the list is empty when the plot has no legend.
    QStringList names;
    for (QCPLegend* legend : plot.findChildren<QCPLegend*>())
        for (int i = 0; i < legend->itemCount(); ++i)
            if (auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i)))
                names << item->plottable()->name();
    return names;
}

QCPGraph* graphNamed(QCustomPlot& plot, const QString& name)
{
    for (int i = 0; i < plot.graphCount(); ++i)
        if (plot.graph(i)->name() == name)
            return plot.graph(i);
    return nullptr;
}

// The result table's column headings, in order.
QStringList headings(const QTableWidget& table)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << table.horizontalHeaderItem(column)->text();
    return texts;
}

}  // namespace

class CurveFamilyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }
    void init() { QVERIFY(openModernWindow()); }
    // Closed first, as the user closes it.
    void cleanup()
    {
        frame_->close();
        frame_.reset();
    }

    void bodeFamilyDrawsEveryCurveWithItsLegend()
    {
        frame_->editTextWnd()->SetText(kLoop);
        QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), "パラメータ変化", "K = 1, 2, 5"));
        // The run's end draws the graph once, with every curve.
        QObject endOfRun;
        int redraws = 0;
        // Any redraw before the finishing signal is forgotten, so only redraws after the run ends
        // are counted. endOfRun owns both connections, which end when it goes out of scope.
        connect(frame_->view()->backgroundRun(), &BackgroundRun::finishing, &endOfRun, [&redraws] { redraws = 0; });
        connect(frame_->view()->modernGraph(), &ModernGraphHost::redrawn, &endOfRun, [&redraws] { ++redraws; });
        runBode();

        const QStringList legend = {"K = 1", "K = 2", "K = 5"};
        QCOMPARE(legendNames(*plot()), legend);
        QCOMPARE(redraws, 1);
        QCOMPARE(plot()->graphCount(), 6);  // gain and phase of each
        // The gain axis reaches the highest gain, that of the largest K.
        QCPGraph* highest = graphNamed(*plot(), "K = 5");
        QVERIFY(highest->valueAxis()->range().contains(highest->data()->begin()->value));

        // The output pane: the frequency once, then each curve's columns; the readings per curve.
        const QStringList columns = headings(*frame_->outputWnd()->resultList());
        // Each curve gets its own columns, marked (K=1), (K=5) and so on, and the smallest and
        // largest K must have the same number of them.
        QVERIFY2(columns.filter("(K=1)").size() > 0 && columns.filter("(K=5)").size() == columns.filter("(K=1)").size(),
                 qPrintable(columns.join(" | ")));
        expectReadingsOfEveryCurve(legend);
        // A display setting changed afterwards shows them again, every curve still there.
        QVERIFY(choose(*frame_->propertiesWndBode()->grid(), "周波数単位", "Hz"));
        expectReadingsOfEveryCurve(legend);
    }

    void savedGraphDataHoldsEveryCurve()
    {
        frame_->editTextWnd()->SetText(kLoop);
        QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), "パラメータ変化", "K=1,5"));
        runBode();
        QTemporaryDir folder;
        const QString path = folder.filePath("family.csv");
        // The save command opens a file dialog, which the handler registered beforehand answers
        // with the temporary path.
        onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
        frame_->OnCommand(ID_SAVE_GRAPH_CSV);
        // Only the first line of the file, its heading, is checked for both curves' marks.
        const QByteArray heading = bytesOf(path).split('\n').front();
        QVERIFY2(heading.contains("(K=1)") && heading.contains("(K=5)"), heading.constData());
    }

    void functionsBesideTheProbeAreCurvesOfTheirOwn()
    {
        frame_->editTextWnd()->SetText(kLoop);
        QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), "比較する関数", "M"));
        runBode();
        // The probed function's curve is named PROBE and comes before the extra function M.
        QCOMPARE(legendNames(*plot()), (QStringList{"PROBE", "M"}));
    }

    void stepFamilyDrawsEveryDampingRatio()
    {
        frame_->editTextWnd()->SetText(kSecondOrderStep);
        QVERIFY(typeInto(*frame_->propertiesWndFilt()->grid(), "パラメータ変化", "Z=0.2,0.5,1"));
        frame_->OnCommand(ID_FILT_ANALYSIS);
        QVERIFY(runEnded(*frame_));
        QCOMPARE(legendNames(*plot()), (QStringList{"Z = 0.2", "Z = 0.5", "Z = 1"}));
    }

    void refusalsNameWhatIsAtFault_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each row types text into a row of the Bode settings pane and expects the run to fail
        // with output that starts with "error: " and contains the message.
        QTest::newRow("unknown function") << "比較する関数" << "N" << "N is not a function of the program";
        QTest::newRow("not a name") << "比較する関数" << "M,2x" << "\"2x\" is not a function name";
        QTest::newRow("unknown constant") << "パラメータ変化" << "Q=1,2" << "Q is not a constant of the program";
        QTest::newRow("not a number") << "パラメータ変化" << "K=1,x" << "\"x\" is not a finite number";
    }

    void refusalsNameWhatIsAtFault()
    {
        QFETCH(QString, row);
        QFETCH(QString, text);
        QFETCH(QString, message);
        frame_->editTextWnd()->SetText(kLoop);
        QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), row, text));
        runBode();
        const QString shown = frame_->outputWnd()->CompileOutput();
        QVERIFY2(shown.startsWith("error: ") && shown.contains(message), qPrintable(shown));
    }

    void previousRunStaysLighterUntilSwitchedOffOrCleared()
    {
        frame_->editTextWnd()->SetText(kLoop);
        // The action starts unchecked, and each ID_KEEP_PREVIOUS_RUN command toggles it.
        QVERIFY(!frame_->commandAction(ID_KEEP_PREVIOUS_RUN)->isChecked());
        frame_->OnCommand(ID_KEEP_PREVIOUS_RUN);
        QVERIFY(frame_->commandAction(ID_KEEP_PREVIOUS_RUN)->isChecked());
        QCOMPARE(frame_->commandAction(ID_KEEP_PREVIOUS_RUN)->text(), QString("前回の結果を重ねる"));
        runBode();
        QCOMPARE(legendNames(*plot()), QStringList());  // nothing before the first run to keep

        QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), "パラメータ変化", "K=1,5"));
        runBode();
        // The kept run was a single curve, so it appears as one entry named 前回 after the new
        // family, drawn with a lighter pen than the new K = 1 curve.
        QCOMPARE(legendNames(*plot()), (QStringList{"K = 1", "K = 5", "前回"}));
        QVERIFY(graphNamed(*plot(), "前回")->pen().color().lightness() >
                graphNamed(*plot(), "K = 1")->pen().color().lightness());

        runBode();  // a family kept as a family
        // Keeping a family keeps every curve, each named 前回 followed by its own legend name.
        QCOMPARE(legendNames(*plot()), (QStringList{"K = 1", "K = 5", "前回 K = 1", "前回 K = 5"}));

        frame_->OnCommand(ID_KEEP_PREVIOUS_RUN);
        // Switching keeping off removes the kept curves at once, without a new run.
        QCOMPARE(legendNames(*plot()), (QStringList{"K = 1", "K = 5"}));

        // Switched on again, the next run adds two kept curves, four in all. A new document, with
        // discarding answered Yes, clears what was kept, so the run after it shows only its own
        // family.
        frame_->OnCommand(ID_KEEP_PREVIOUS_RUN);
        runBode();
        QCOMPARE(legendNames(*plot()).size(), 4);
        MessageBoxAnswer discard(QMessageBox::Yes);
        frame_->OnCommand(ID_FILE_NEW);
        QVERIFY(discard.shown());
        frame_->editTextWnd()->SetText(kLoop);
        runBode();
        QCOMPARE(legendNames(*plot()), (QStringList{"K = 1", "K = 5"}));
    }

    // Stopped on its way, a family leaves the curves shown, and those kept, as they were.
    void cancelledFamilyLeavesTheViewAsItWas()
    {
        frame_->OnCommand(ID_KEEP_PREVIOUS_RUN);
        frame_->editTextWnd()->SetText(kSecondOrderStep);
        QVERIFY(typeInto(*frame_->propertiesWndFilt()->grid(), "パラメータ変化", "Z=0.2,0.5"));
        for (int run = 0; run < 2; ++run) {
            frame_->OnCommand(ID_FILT_ANALYSIS);
            QVERIFY(runEnded(*frame_));
        }
        // A sum of 340 tan(s)**s terms makes each evaluation slow, and together with 2048 time
        // points this keeps the run in progress when cancel is called 200 ms later.
        QString heavySum = QStringLiteral("tan(s)**s");
        for (int term = 1; term < 340; ++term)
            heavySum += QStringLiteral(" + tan(s)**s");
        frame_->editTextWnd()->SetText(QStringLiteral("Z = 1;\r\nH(s) = Z*(%1);\r\nPROBE H(s);\r\n").arg(heavySum));
        AnalysisSettings& settings = frame_->view()->data().settings;
        settings.timeCount = 2048;
        settings.filtK1 = 1e9;
        // The view data is captured as bytes, so the check after cancelling covers every field,
        // including the settings just changed.
        const std::string before = viewDataBytes(frame_->view()->data());
        const QString shownBefore = frame_->outputWnd()->CompileOutput();

        frame_->OnCommand(ID_FILT_ANALYSIS);
        QVERIFY(frame_->view()->RunInProgress());
        QTest::qWait(200);
        frame_->view()->backgroundRun()->cancel();
        QVERIFY(runEnded(*frame_));
        QVERIFY(viewDataBytes(frame_->view()->data()) == before);
        // Cancelling only appends 解析を中止しました to what the output pane already showed.
        QCOMPARE(frame_->outputWnd()->CompileOutput(), shownBefore + QStringLiteral("解析を中止しました"));
        // The curves shown are still the last finished family and the one kept before it.
        QCOMPARE(legendNames(*plot()), (QStringList{"Z = 0.2", "Z = 0.5", "前回 Z = 0.2", "前回 Z = 0.5"}));
    }

    void classicGraphSaysItDrawsTheFirstCurveOnly()
    {
        frame_->view()->ChooseGraphStyle(GRAPH_STYLE_CLASSIC);
        frame_->editTextWnd()->SetText(kLoop);
        QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), "パラメータ変化", "K=1,2,5"));
        runBode();
        // With the classic graph, a family run adds a note containing 最初の曲線だけ. Emptying the
        // パラメータ変化 row brings back a single curve, and the note goes away.
        QVERIFY(frame_->outputWnd()->CompileOutput().contains("最初の曲線だけ"));

        QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), "パラメータ変化", ""));
        runBode();
        QVERIFY(!frame_->outputWnd()->CompileOutput().contains("最初の曲線だけ"));
    }

private:
    bool openModernWindow()
    {
        frame_ = std::make_unique<CMainFrame>();
        frame_->view()->ChooseGraphStyle(GRAPH_STYLE_MODERN);
        return showActive(*frame_);
    }

    // Each legend name must match exactly one first-column text in the readings table, so every
    // curve is listed once.
    void expectReadingsOfEveryCurve(const QStringList& legend)
    {
        QTableWidget& readings = *frame_->outputWnd()->readingsList();
        QStringList texts;
        for (int row = 0; row < readings.rowCount(); ++row)
            texts << readings.item(row, 0)->text();
        for (const QString& name : legend)
            QVERIFY2(texts.filter(name).size() == 1, qPrintable(texts.join(" | ")));
    }

    QCustomPlot* plot() const { return frame_->view()->modernGraph()->plot(); }
    // A failing QVERIFY here returns only from this helper; the test that called it carries on
    // with the failure recorded.
    void runBode()
    {
        frame_->OnCommand(ID_BODE_ANALYSIS);
        QVERIFY(runEnded(*frame_));
    }

    QTemporaryDir settingsDir_;
    // init replaces frame_ and cleanup closes it and then resets it, so each test gets its own
    // window.
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(CurveFamilyTest)
#include "curve_family_test.moc"
