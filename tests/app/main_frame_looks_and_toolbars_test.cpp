// The main window's looks and toolbars across a restart over the same settings store.
#include "gui/app_settings.h"
#include "app/application_look.h"
#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "gui/commands/toolbar_commands.h"
#include "app/toolbar_customizer.h"
#include "app/user_toolbars.h"
#include "app_test_support.h"
#include "panes/output_wnd.h"
#include "tests/support/run_end.h"

#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <memory>

// Each test starts its own frame, and restartFrame replaces it with a new one over the same
// temporary settings store, so whatever the first frame wrote there is all the second one can
// start from.
class MainFrameLooksAndToolbarsTest : public QObject {
    Q_OBJECT

private:
    void startFrame()
    {
        frame_ = std::make_unique<CMainFrame>();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    // Closing before the reset lets the frame go through the close path a user would trigger, not
    // only its destruction, before the new frame reads the store.
    void restartFrame()
    {
        frame_->close();
        frame_.reset();
        startFrame();
    }

    // Settings are pointed at this directory once, in initTestCase; it lives for the whole test
    // case and init empties the store before each test.
    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;

private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }
    // Clearing matters because the restart tests leave a look, toolbars and status-bar state
    // behind. storeWithoutALookStartsInVisualStudio2008 depends on the store being empty.
    void init() { openAppSettings()->clear(); }
    void cleanup() { frame_.reset(); }

    void blackLookChosenFromTheMenuIsTheLookAfterRestart()
    {
        startFrame();
        // With an empty store, the frame starts in the Visual Studio 2008 look.
        QCOMPARE(appliedApplicationLook(), int(ID_VIEW_APPLOOK_VS_2008));
        QAction* black = frame_->commandAction(ID_VIEW_APPLOOK_OFF_2007_BLACK);
        QVERIFY(black->isEnabled());
        black->trigger();
        QCOMPARE(appliedApplicationLook(), int(ID_VIEW_APPLOOK_OFF_2007_BLACK));
        const QColor blackWindow = QApplication::palette().window().color();

        // This look is applied directly, not through the menu. The restart must still bring back
        // black, which shows the frame takes the look from the store and not from whatever the
        // process has applied.
        applyApplicationLook(ID_VIEW_APPLOOK_WIN_2000);
        restartFrame();
        QCOMPARE(appliedApplicationLook(), int(ID_VIEW_APPLOOK_OFF_2007_BLACK));
        QCOMPARE(QApplication::palette().window().color(), blackWindow);
        QVERIFY(frame_->commandAction(ID_VIEW_APPLOOK_OFF_2007_BLACK)->isChecked());
        QVERIFY(!frame_->commandAction(ID_VIEW_APPLOOK_VS_2008)->isChecked());
    }

    // The look menu marks the Office 2007 entry while one of its looks is chosen,
    // at start and after a choice from the menu.
    void lookMenuMarksTheSubmenuOfTheChosenLook()
    {
        // The look is stored before any frame exists, so the submenu's mark has to come from the
        // start-up read.
        openAppSettings()->setValue(QStringLiteral("ApplicationLook"), int(ID_VIEW_APPLOOK_OFF_2007_SILVER));
        startFrame();
        QAction* office2007 = nullptr;
        // The submenu is matched by its title, mnemonic included. If several menus matched, the
        // last one found would win.
        for (QMenu* menu : frame_->findChildren<QMenu*>())
            if (menu->title() == QStringLiteral("Office 2007(&7)"))
                office2007 = menu->menuAction();
        QVERIFY(office2007);
        QVERIFY(office2007->isChecked());
        frame_->commandAction(ID_VIEW_APPLOOK_WIN_2000)->trigger();
        QVERIFY(!office2007->isChecked());
        frame_->commandAction(ID_VIEW_APPLOOK_OFF_2007_AQUA)->trigger();
        QVERIFY(office2007->isChecked());
        QVERIFY(!frame_->commandAction(ID_VIEW_APPLOOK_WIN_2000)->isChecked());
    }

    void storeWithoutALookStartsInVisualStudio2008()
    {
        // The process runs Aqua, yet with an empty store the frame chooses VS 2008 and writes that
        // choice back.
        applyApplicationLook(ID_VIEW_APPLOOK_OFF_2007_AQUA);
        startFrame();
        QCOMPARE(frame_->appLook(), int(ID_VIEW_APPLOOK_VS_2008));
        QCOMPARE(appliedApplicationLook(), int(ID_VIEW_APPLOOK_VS_2008));
        QCOMPARE(openAppSettings()->value(QStringLiteral("ApplicationLook")).toInt(), int(ID_VIEW_APPLOOK_VS_2008));
    }

    void userToolbarWithTwoCommandsSurvivesRestartAndRunsThem()
    {
        startFrame();
        QToolBar* made = frame_->userToolbars()->create(QStringLiteral("よく使う"));
        QVERIFY(made);
        insertToolbarCommand(made, frame_->commandAction(ID_BODE_ANALYSIS), nullptr);
        insertToolbarCommand(made, frame_->commandAction(ID_VIEW_STATUS_BAR), nullptr);
        // After the restart, the restored toolbar is found by this object name.
        const QString name = made->objectName();

        restartFrame();
        auto* restored = frame_->findChild<QToolBar*>(name);
        QVERIFY(restored);
        QVERIFY(restored->isVisible());
        QCOMPARE(restored->windowTitle(), QStringLiteral("よく使う"));
        // The click runs a Bode analysis on the editor's default text. The expected output is the
        // syntax line followed by the note about the unused FREQ statement.
        QTest::mouseClick(restored->widgetForAction(frame_->commandAction(ID_BODE_ANALYSIS)), Qt::LeftButton);
        QVERIFY(runEnded(*frame_));
        QCOMPARE(frame_->outputWnd()->CompileOutput(),
                 QStringLiteral("syntax: OK\nプログラムの FREQ 文は使っていません(ソース内指定 が 無効)"));
        QTest::mouseClick(restored->widgetForAction(frame_->commandAction(ID_VIEW_STATUS_BAR)), Qt::LeftButton);
        QVERIFY(frame_->statusBar()->isHidden());
        // The customize button stays the last action on a user toolbar and on the main toolbar.
        QVERIFY(isCustomizeButton(restored->actions().last()));
        QVERIFY(isCustomizeButton(frame_->mainToolBar()->actions().last()));
    }

    void statusBarHiddenFromTheMenuStaysHiddenAfterRestart()
    {
        startFrame();
        frame_->commandAction(ID_VIEW_STATUS_BAR)->trigger();
        QVERIFY(frame_->statusBar()->isHidden());
        // Hiding survives one restart. Showing it again then survives the next one.
        restartFrame();
        QVERIFY(frame_->statusBar()->isHidden());
        QVERIFY(!frame_->commandAction(ID_VIEW_STATUS_BAR)->isChecked());
        frame_->commandAction(ID_VIEW_STATUS_BAR)->trigger();
        restartFrame();
        QVERIFY(frame_->statusBar()->isVisible());
    }

    void customiseCommandOpensTheDialog()
    {
        startFrame();
        QAction* customize = frame_->commandAction(ID_VIEW_CUSTOMIZE);
        QVERIFY(customize->isEnabled());
        bool shown = false;
        // The zero timer fires inside the event loop the modal dialog runs while trigger() has not
        // yet returned. That lets it find the dialog and reject it, so trigger() can return.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* dialog = qobject_cast<CToolbarCustomizeDlg*>(QApplication::activeModalWidget())) {
                shown = true;
                dialog->reject();
            }
        });
        customize->trigger();
        QVERIFY(shown);
    }
};

QTEST_MAIN(MainFrameLooksAndToolbarsTest)
#include "main_frame_looks_and_toolbars_test.moc"
