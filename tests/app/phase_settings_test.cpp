// The modern graph's phase settings in the view menu: the Bode phase and its
// readings in the chosen unit at once, the Nichols chart wrapped into one turn
// or not, each remembered at the next start.
#include <QAction>
#include <QTableWidget>
#include <QTemporaryDir>
#include <optional>
#include <qcustomplot.h>

#include "app/main_frame.h"
#include "app_test_support.h"
#include "gui/app_settings.h"
#include "gui/commands/command_ids.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "tests/support/run_end.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace {

// About three and a half turns of phase over the Bode pane's 0.1 to 20 rad/s.
const char kDelayLoop[] = "K = 3; L(s) = K*exp(-s)/(s+1); PROBE L(s);";

// The tests read panel 1's left axis for the Bode phase label and panel 0's bottom axis for the
// Nichols phase range.
QCPAxis* axisOf(const CMainFrame& frame, int panel, QCPAxis::AxisType type)
{
    return frame.view()->modernGraph()->plot()->axisRect(panel)->axis(type);
}

// The description must match column 0 exactly. readingValue matches by prefix instead.
bool listsReading(const CMainFrame& frame, const QString& description)
{
    const QTableWidget* list = frame.outputWnd()->readingsList();
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->text() == description)
            return true;
    return false;
}

}  // namespace

class PhaseSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets its own settings folder, which is why the member is an optional.
    void init()
    {
        // emplace destroys the previous test's folder and makes a new one, so stored choices from
        // one test cannot be seen by the next.
        settingsDir_.emplace();
        useTemporarySettings(*settingsDir_);
    }

    // Three rows. Paired is stored as its own unit but is shown like radians.
    void phaseUnitShowsAtOnceAndIsRemembered_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("margin");
        // The enum values are cast to int to match the int columns.
        QTest::newRow("degrees") << int(ID_PHASE_UNIT_DEGREES) << int(PHASE_UNIT_DEGREES) << "位相 [deg]"
                                 << "位相余裕 [deg]";
        QTest::newRow("radians") << int(ID_PHASE_UNIT_RADIANS) << int(PHASE_UNIT_RADIANS) << "位相 [rad]"
                                 << "位相余裕 [rad]";
        // The pane's rad/sec pairs with radians.
        QTest::newRow("paired") << int(ID_PHASE_UNIT_PAIRED) << int(PHASE_UNIT_PAIRED) << "位相 [rad]"
                                << "位相余裕 [rad]";
    }

    void phaseUnitShowsAtOnceAndIsRemembered()
    {
        QFETCH(int, command);
        QFETCH(int, unit);
        QFETCH(QString, title);
        QFETCH(QString, margin);
        {
            CMainFrame frame;
            QVERIFY(showActive(frame));
            frame.editTextWnd()->SetText(kDelayLoop);
            // The run comes first, so a phase axis and readings exist for the unit change to
            // relabel.
            frame.commandAction(ID_BODE_ANALYSIS)->trigger();
            QVERIFY(runEnded(frame));
            // The unit changes after the run, with no new run, so the label and reading checked
            // next must change at once.
            frame.commandAction(command)->trigger();
            QCOMPARE(axisOf(frame, 1, QCPAxis::atLeft)->label(), title);
            QVERIFY(listsReading(frame, margin));
            // UpdateCommandUI refreshes the checked state that isChecked reads.
            frame.UpdateCommandUI();
            QVERIFY(frame.commandAction(command)->isChecked());
            // The inner scope ends the frame before the settings are read, so what it stored on
            // closing or destruction is in the settings.
            frame.close();
        }
        // The setting holds the unit value, not the menu command.
        QCOMPARE(readPhaseUnit(*openAppSettings()), unit);
        // The restarted frame is never shown; refreshing its command state is enough to see the
        // unit it loaded.
        CMainFrame restarted;
        restarted.UpdateCommandUI();
        QVERIFY(restarted.commandAction(command)->isChecked());
    }

    void nicholsViewFollowsTheChoiceAndIsRemembered()
    {
        {
            CMainFrame frame;
            QVERIFY(showActive(frame));
            frame.editTextWnd()->SetText(kDelayLoop);
            frame.commandAction(ID_NICHOLS_ANALYSIS)->trigger();
            QVERIFY(runEnded(frame));
            // More than two turns: the automatic view wraps them into one.
            const auto phaseRange = [&frame] { return axisOf(frame, 0, QCPAxis::atBottom)->range(); };
            // About three and a half turns is roughly 3.5 × 360 = 1260 degrees. Wrapped into one
            // turn, the lower bound stays above -400.
            QVERIFY(phaseRange().lower > -400);
            frame.commandAction(ID_NICHOLS_VIEW_UNWRAPPED)->trigger();
            // Unwrapped, the full sweep toward about -1260 degrees must show, so the bound falls
            // below -1000. A failure prints the bound.
            QVERIFY2(phaseRange().lower < -1000, qPrintable(QString::number(phaseRange().lower)));
            frame.commandAction(ID_NICHOLS_VIEW_WRAPPED)->trigger();
            QVERIFY(phaseRange().lower > -400);
            // The test ends on unwrapped, so the stored choice differs from the wrapped view just
            // tried.
            frame.commandAction(ID_NICHOLS_VIEW_UNWRAPPED)->trigger();
            frame.close();
        }
        // Unlike the phase unit, the Nichols view is stored as its command number.
        QCOMPARE(readNicholsViewCommand(*openAppSettings()), int(ID_NICHOLS_VIEW_UNWRAPPED));
        CMainFrame restarted;
        restarted.UpdateCommandUI();
        QVERIFY(restarted.commandAction(ID_NICHOLS_VIEW_UNWRAPPED)->isChecked());
        // Only one view choice may be checked after the restart, so automatic must be off.
        QVERIFY(!restarted.commandAction(ID_NICHOLS_VIEW_AUTO)->isChecked());
    }

private:
    std::optional<QTemporaryDir> settingsDir_;
};

QTEST_MAIN(PhaseSettingsTest)
#include "phase_settings_test.moc"
