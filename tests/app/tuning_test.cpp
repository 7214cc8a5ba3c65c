// The tuning pane in the window: it lists the constants a family can vary,
// each slider's numbers run the current analysis on the program edited to
// them, exactly as a run of that program; numbers a running analysis could
// not take are dropped, the last one always shown; letting go writes the
// number as one edit that Undo takes back, and Esc gives the move up.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTableWidget>
#include <qcustomplot.h>

#include "analysis/family/family.h"
#include "analysis/family/family_run.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "gui/commands/command_ids.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/tuning_wnd.h"
#include "tests/panes/pane_test_support.h"
#include "tests/support/run_end.h"
#include "view/background_run.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace {

const char kLoop[] =
    "/* 調整するループ */\r\nK = 2;\r\nT = 0.5;\r\nL(s) = K*exp(-s*T)/(s*(s+1));\r\nPROBE L(s);\r\n";
const char kStep[] = "Z = 0.5;\r\nW = 1;\r\nG(s) = W*W/(s*(s*s + 2*Z*W*s + W*W));\r\nPROBE G(s);\r\n";

// Every point of every curve the modern graph draws, as bytes: a gap in a curve is NaN.
QByteArray plotData(QCustomPlot& plot)
{
    QVector<double> data;
    for (int i = 0; i < plot.plottableCount(); ++i) {
        if (auto* graph = qobject_cast<QCPGraph*>(plot.plottable(i)))
            for (const QCPGraphData& point : *graph->data())
                data << point.key << point.value;
        if (auto* curve = qobject_cast<QCPCurve*>(plot.plottable(i)))
            for (const QCPCurveData& point : *curve->data())
                data << point.key << point.value;
    }
    return QByteArray(reinterpret_cast<const char*>(data.constData()), data.size() * qsizetype(sizeof(double)));
}

// What a run leaves in the view: its points and settings (its readings are
// compared as the readings tab shows them).
// The points of the kind the run made: the other kind holds whatever was there before.
std::string pointBytes(const ViewData& view)
{
    const int count = validPointCount(view);
    if (view.graphMode == GRAPH_FILT)
        return std::string(reinterpret_cast<const char*>(view.timePoints.data()), count * sizeof(TimePoint));
    return std::string(reinterpret_cast<const char*>(view.frequencyPoints.data()), count * sizeof(FrequencyPoint));
}

std::string runBytes(const ViewData& view)
{
    std::string bytes = pointBytes(view);
    bytes.append(reinterpret_cast<const char*>(&view.settings), sizeof view.settings);
    return bytes;
}

QStringList tableTexts(const QTableWidget& table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            texts << (table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

}  // namespace

class TuningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }
    void init()
    {
        frame_ = std::make_unique<CMainFrame>();
        frame_->view()->ChooseGraphStyle(GRAPH_STYLE_MODERN);
        QVERIFY(showActive(*frame_));
        frame_->tuningWnd()->show();
        frame_->tuningWnd()->raise();
    }
    void cleanup()
    {
        frame_->editTextWnd()->SetUnmodified();
        frame_->close();
        frame_.reset();
    }

    // Every name the program assigns is tried as a family's constant: the
    // pane lists those the family takes, and only those.
    void listsExactlyTheConstantsAFamilyVaries()
    {
        const QString program = QStringLiteral(
            "K = 2; T = 0.5; Q = 2*K; R = 1; R = 3; F(s) = 1/(s+1); N = -1; Z = 0;\r\n"
            "L(s) = K*Q*R*N*F(s)*exp(-s*T)/(s+1+Z);\r\nPROBE L(s);\r\n");
        frame_->editTextWnd()->SetText(program);
        const QStringList listed = frame_->tuningWnd()->constantNames();
        QCOMPARE(listed, (QStringList{"K", "T", "Z"}));
        for (const QString name : {"K", "T", "Q", "R", "F", "N", "Z", "U"}) {
            QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), "パラメータ変化", name + "=1,2"));
            runAndWait(ID_BODE_ANALYSIS);
            const bool accepted = !frame_->outputWnd()->CompileOutput().startsWith("error: ");
            QVERIFY2(accepted == listed.contains(name), qPrintable(name + ": " + frame_->outputWnd()->CompileOutput()));
        }
        // The pane follows the program as it is edited.
        frame_->editTextWnd()->editor()->setPlainText("A = 3;\nG(s) = A/s;\nPROBE G(s);\n");
        QCOMPARE(frame_->tuningWnd()->constantNames(), QStringList{"A"});
        QCOMPARE(frame_->tuningWnd()->valueEdit("A")->text(), QString("3"));
        QCOMPARE(frame_->tuningWnd()->range("A")->from, 0.3);
        QVERIFY(frame_->tuningWnd()->range("A")->logarithmic);
    }

    // After each number the graph, the readings and the verdict are those of
    // a run of the program edited to it.
    void eachNumberShowsTheRunOfTheEditedProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("analysis");
        QTest::addColumn<QString>("constant");
        QTest::newRow("Bode") << QString(kLoop) << int(ID_BODE_ANALYSIS) << "K";
        QTest::newRow("FILT") << QString(kStep) << int(ID_FILT_ANALYSIS) << "Z";
        QTest::newRow("Nyquist") << QString(kLoop) << int(ID_NYQUIST_ANALYSIS) << "T";
        QTest::newRow("Nichols") << QString(kLoop) << int(ID_NICHOLS_ANALYSIS) << "K";
    }

    void eachNumberShowsTheRunOfTheEditedProgram()
    {
        QFETCH(QString, program);
        QFETCH(int, analysis);
        QFETCH(QString, constant);
        frame_->editTextWnd()->SetText(program);
        runAndWait(analysis);
        QSlider* slider = frame_->tuningWnd()->slider(constant);
        for (int position : {100, 700, 350}) {
            slider->setSliderDown(true);
            slider->setValue(position);
            QVERIFY(tuningSettled());
            const Shown tuned = shown();
            const std::string tunedProgram = frame_->view()->data().sourceText;
            slider->setSliderDown(false);
            const QString number = frame_->tuningWnd()->valueEdit(constant)->text();
            QCOMPARE(number.toDouble(), tuningValueAt(*frame_->tuningWnd()->range(constant), position));
            QCOMPARE(frame_->editTextWnd()->Text(), withNumber(program, constant, number));

            // The program the slider left in the editor, run as the user runs it.
            program = frame_->editTextWnd()->Text();
            runAndWait(analysis);
            QCOMPARE(tunedProgram, frame_->view()->data().sourceText);
            QCOMPARE(tuned.run, runBytes(frame_->view()->data()));
            QCOMPARE(tuned.plot, plotData(*plot()));
            QCOMPARE(tuned.readings, tableTexts(*frame_->outputWnd()->readingsList()));
        }
    }

    // Numbers come faster than the runs: those a run could not take are
    // dropped, and the last one is what the window ends showing.
    void theLastNumberIsAlwaysShown()
    {
        frame_->editTextWnd()->SetText(kStep);
        AnalysisSettings& settings = frame_->view()->data().settings;
        settings.timeCount = 2000;
        runAndWait(ID_FILT_ANALYSIS);
        int runs = 0;
        QObject counter;
        connect(frame_->view()->backgroundRun(), &BackgroundRun::started, &counter, [&runs] { ++runs; });
        QSlider* slider = frame_->tuningWnd()->slider("Z");
        const int positions = 40;
        slider->setSliderDown(true);
        for (int position = 0; position < positions; ++position)
            slider->setValue(300 + 10 * position);
        QVERIFY(tuningSettled());
        QVERIFY2(runs < positions, qPrintable(QString::number(runs)));
        const std::string tuned = runBytes(frame_->view()->data());
        slider->setSliderDown(false);
        QCOMPARE(frame_->tuningWnd()->valueEdit("Z")->text().toDouble(),
                 tuningValueAt(defaultTuningRange(0.5), 300 + 10 * (positions - 1)));

        runAndWait(ID_FILT_ANALYSIS);  // the editor's program, which the last number went into
        QCOMPARE(tuned, runBytes(frame_->view()->data()));
    }

    void lettingGoWritesTheNumberWhichUndoTakesBack()
    {
        frame_->editTextWnd()->SetText(kLoop);
        runAndWait(ID_BODE_ANALYSIS);
        QSlider* slider = frame_->tuningWnd()->slider("K");
        slider->setSliderDown(true);
        slider->setValue(600);
        slider->setValue(650);
        QVERIFY(tuningSettled());
        // The program waits for the slider to be let go.
        QCOMPARE(frame_->editTextWnd()->Text(), QString(kLoop));
        slider->setSliderDown(false);
        const QString number = frame_->tuningWnd()->valueEdit("K")->text();
        QCOMPARE(number, QString::fromStdString(shortestNumberText(tuningValueAt(defaultTuningRange(2), 650))));
        QCOMPARE(frame_->editTextWnd()->Text(), withNumber(kLoop, "K", number));
        QVERIFY(frame_->editTextWnd()->IsModified());
        QCOMPARE(slider->value(), 650);
        // The graph data follow once the slider rests: the last number's.
        QTest::qWait(500);
        const QStringList graphData = tableTexts(*frame_->outputWnd()->resultList());
        runAndWait(ID_BODE_ANALYSIS);
        QCOMPARE(graphData, tableTexts(*frame_->outputWnd()->resultList()));

        frame_->editTextWnd()->editor()->undo();
        QCOMPARE(frame_->editTextWnd()->Text(), QString(kLoop));
        QVERIFY(!frame_->editTextWnd()->IsModified());
        QCOMPARE(frame_->tuningWnd()->valueEdit("K")->text(), QString("2"));
        QCOMPARE(slider->value(), tuningPositionOf(defaultTuningRange(2), 2));
    }

    void escGivesTheMoveUp()
    {
        frame_->editTextWnd()->SetText(kLoop);
        runAndWait(ID_BODE_ANALYSIS);
        const Shown before = shown();
        QSlider* slider = frame_->tuningWnd()->slider("K");
        const int start = slider->value();
        slider->setFocus();
        slider->setSliderDown(true);
        slider->setValue(900);
        QVERIFY(tuningSettled());
        QVERIFY(runBytes(frame_->view()->data()) != before.run);
        QTest::keyClick(slider, Qt::Key_Escape);
        QVERIFY(tuningSettled());
        QCOMPARE(shown(), before);
        QCOMPARE(frame_->tuningWnd()->valueEdit("K")->text(), QString("2"));
        QVERIFY2(!frame_->outputWnd()->CompileOutput().contains("中止"), "Esc gave up the move, no run was cancelled");
        slider->setValue(950);  // the mouse goes on moving until it lets go
        slider->setSliderDown(false);
        QVERIFY(tuningSettled());
        QCOMPARE(slider->value(), start);
        QCOMPARE(frame_->editTextWnd()->Text(), QString(kLoop));
        QVERIFY(!frame_->editTextWnd()->IsModified());
        QCOMPARE(shown(), before);
    }

    // A key's press moves the slider, its release writes the number.
    void keysStepTheSlider_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("steps");
        QTest::newRow("right") << int(Qt::Key_Right) << 5;
        QTest::newRow("left") << int(Qt::Key_Left) << -5;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 50;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << -50;
    }

    void keysStepTheSlider()
    {
        QFETCH(int, key);
        QFETCH(int, steps);
        frame_->editTextWnd()->SetText(kLoop);
        runAndWait(ID_BODE_ANALYSIS);
        QSlider* slider = frame_->tuningWnd()->slider("T");
        const int start = slider->value();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key(key));
        QVERIFY(tuningSettled());
        QCOMPARE(slider->value(), start + steps);
        const QString number =
            QString::fromStdString(shortestNumberText(tuningValueAt(defaultTuningRange(0.5), start + steps)));
        QCOMPARE(frame_->editTextWnd()->Text(), withNumber(kLoop, "T", number));
        QCOMPARE(frame_->view()->data().sourceText, withNumber(kLoop, "T", number).toStdString());
    }

    // A range's ends are typed, its scale chosen; a zero gets a linear span around it.
    void rangesAreEditable()
    {
        frame_->editTextWnd()->SetText("K = 2;\r\nZ = 0;\r\nG(s) = K/(s+1) + Z;\r\nPROBE G(s);\r\n");
        CTuningWnd& pane = *frame_->tuningWnd();
        QCOMPARE(pane.rangeEdit("K", false)->text(), QString("0.2"));
        QCOMPARE(pane.rangeEdit("K", true)->text(), QString("20"));
        QVERIFY(pane.logarithmicBox("K")->isChecked());
        QCOMPARE(pane.slider("K")->value(), kTuningSteps / 2);
        QCOMPARE(pane.rangeEdit("Z", false)->text(), QString("-1"));
        QCOMPARE(pane.rangeEdit("Z", true)->text(), QString("1"));
        QVERIFY(!pane.logarithmicBox("Z")->isEnabled());
        QCOMPARE(pane.slider("Z")->value(), kTuningSteps / 2);

        typeRangeEnd(*pane.rangeEdit("K", false), "1");
        typeRangeEnd(*pane.rangeEdit("K", true), "5");
        QCOMPARE(pane.slider("K")->value(), tuningPositionOf({1, 5, true}, 2));
        pane.logarithmicBox("K")->setChecked(false);
        QCOMPARE(pane.slider("K")->value(), kTuningSteps / 4);
        typeRangeEnd(*pane.rangeEdit("K", true), "x");
        QCOMPARE(pane.rangeEdit("K", true)->text(), QString("5"));  // not a number: the end stays
        typeRangeEnd(*pane.rangeEdit("K", false), "-3");
        QVERIFY(!pane.logarithmicBox("K")->isEnabled());
        QCOMPARE(pane.range("K")->from, -3.0);
        QCOMPARE(tuningValueAt(*pane.range("K"), kTuningSteps), 5.0);
    }

    // The curves before the move stay drawn lighter while the box is ticked.
    void theCurveBeforeTheMoveStaysDrawn()
    {
        frame_->editTextWnd()->SetText(kLoop);
        runAndWait(ID_BODE_ANALYSIS);
        frame_->tuningWnd()->overlayBefore()->setChecked(true);
        // A curve kept is a copy: its settings' padding bytes may differ, so the points and the sweep are compared.
        const std::string before = pointBytes(frame_->view()->data());
        const AnalysisSettings sweep = frame_->view()->data().settings;
        QSlider* slider = frame_->tuningWnd()->slider("K");
        slider->setSliderDown(true);
        for (int position : {600, 700, 800}) {
            slider->setValue(position);
            QVERIFY(tuningSettled());
            auto kept = std::make_unique<ViewData>();
            showCurve(frame_->view()->data(), frame_->view()->data().previousCurves.at(0), *kept);
            QCOMPARE(pointBytes(*kept), before);
            QCOMPARE(kept->settings.sweepStart, sweep.sweepStart);
            QCOMPARE(kept->settings.sweepEnd, sweep.sweepEnd);
            QCOMPARE(kept->settings.sweepCount, sweep.sweepCount);
        }
        slider->setSliderDown(false);
        QCOMPARE(plot()->graphCount(), 4);  // gain and phase, now and before
    }

private:
    struct Shown {
        std::string run;
        QByteArray plot;
        QStringList readings;

        bool operator==(const Shown& other) const
        {
            return run == other.run && plot == other.plot && readings == other.readings;
        }
    };

    Shown shown() const
    {
        return {runBytes(frame_->view()->data()), plotData(*plot()), tableTexts(*frame_->outputWnd()->readingsList())};
    }

    static QString withNumber(const QString& program, const QString& constant, const QString& number)
    {
        QString edited = program;
        const QRegularExpression assignment(QStringLiteral("(\\b%1 = )[0-9.e+-]+;").arg(constant));
        return edited.replace(assignment, QStringLiteral("\\1%1;").arg(number));
    }

    static void typeRangeEnd(QLineEdit& edit, const QString& text)
    {
        edit.setText(text);
        emit edit.editingFinished();
    }

    void runAndWait(int command)
    {
        frame_->OnCommand(command);
        QVERIFY(runEnded(*frame_));
    }

    bool tuningSettled() const
    {
        return QTest::qWaitFor([this] { return frame_->view()->TuningSettled(); }, 60000);
    }

    QCustomPlot* plot() const { return frame_->view()->modernGraph()->plot(); }

    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(TuningTest)
#include "tuning_test.moc"
