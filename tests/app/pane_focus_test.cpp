// The pane that has the keyboard focus shows it in its caption, in every look.
#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/pane_title_bar.h"
#include "app_test_support.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/properties_wnd_filt.h"
#include "view/brenno_view.h"

namespace {

// The ten look commands the caption test applies in turn; a failure there reports the command
// number of the look that failed.
const int kAllLooks[] = {ID_VIEW_APPLOOK_WIN_2000,      ID_VIEW_APPLOOK_OFF_XP,         ID_VIEW_APPLOOK_WIN_XP,
                         ID_VIEW_APPLOOK_OFF_2003,      ID_VIEW_APPLOOK_VS_2005,        ID_VIEW_APPLOOK_VS_2008,
                         ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
                         ID_VIEW_APPLOOK_OFF_2007_AQUA};

// Null when the pane has no title bar widget of its own or it is not a PaneTitleBar, so callers
// test the result before asking it for focus.
PaneTitleBar* titleBar(const QDockWidget* pane) { return qobject_cast<PaneTitleBar*>(pane->titleBarWidget()); }

}  // namespace

class PaneFocusTest : public QObject {
    Q_OBJECT

private slots:
    // The settings folder is a member, so it lasts for every test in the run and the frames never
    // touch the user's own settings.
    void initTestCase() { useTemporarySettings(settingsDir_); }
    void init()
    {
        // Each test gets a new frame, so focus left over from one test cannot make the next one
        // pass.
        frame_ = std::make_unique<CMainFrame>();
        // The focus checks below need the frame shown and active, because Qt moves keyboard focus
        // only inside the active window.
        QVERIFY(showActive(*frame_));
    }
    // The frame is destroyed after each test, before the next init builds another.
    void cleanup() { frame_.reset(); }

    // F6 and Shift+F6, a click into a pane, the view taking the focus; the
    // menu bar holding the keyboard for a while leaves the caption as it is.
    void captionFollowsTheFocus()
    {
        frame_->editTextWnd()->editor()->setFocus();
        // QTRY_COMPARE polls, because the focus change arrives through events and not at the time
        // of the setFocus call.
        QTRY_COMPARE(focusedPanes(), QStringList{"EditTextWnd"});

        // The pane order is pinned here: from EditTextWnd, next goes to PropertiesWndFILT, and two
        // steps back from there pass EditTextWnd and reach OutputWnd.
        frame_->commandAction(ID_NEXT_PANE)->trigger();
        // A plain QCOMPARE with no polling: the pane command is expected to move the caption
        // before trigger returns.
        QCOMPARE(focusedPanes(), QStringList{"PropertiesWndFILT"});
        frame_->commandAction(ID_PREV_PANE)->trigger();
        frame_->commandAction(ID_PREV_PANE)->trigger();
        QCOMPARE(focusedPanes(), QStringList{"OutputWnd"});

        QTreeWidget* bodeList = frame_->propertiesWndBode()->grid()->list();
        // A point 5 pixels into the list's viewport, so the click lands inside the Bode pane.
        QTest::mouseClick(bodeList->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(focusedPanes(), QStringList{"PropertiesWndBODE"});

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame_->menuBar()));
        // The menu bar now has the keyboard but is not a dock pane, so the Bode caption must keep
        // its focus mark.
        QCOMPARE(focusedPanes(), QStringList{"PropertiesWndBODE"});
        // Escape leaves the menu bar so that the view can take the focus next.
        QTest::keyClick(frame_->menuBar(), Qt::Key_Escape);

        frame_->view()->setFocus();
        // The view is not a dock pane, so no caption may show focus and the list is empty.
        QTRY_COMPARE(focusedPanes(), QStringList{});
    }

    // The focused caption stands apart from the others in every look.
    void everyLookDrawsTheFocusedCaptionApart()
    {
        // Only the editor pane's caption is compared across the looks.
        PaneTitleBar* caption = titleBar(frame_->editTextWnd());
        for (int look : kAllLooks) {
            frame_->ApplyLook(look);
            // The view takes the focus first, so the grab below shows the caption unfocused in
            // this look.
            frame_->view()->setFocus();
            QTRY_VERIFY(!caption->showsFocus());
            const QImage unfocused = caption->grab().toImage();
            frame_->editTextWnd()->editor()->setFocus();
            QTRY_VERIFY(caption->showsFocus());
            // The images are compared pixel for pixel; the message is the look's command number.
            QVERIFY2(caption->grab().toImage() != unfocused, qPrintable(QString::number(look)));
        }
        // The loop leaves the last look in the list applied, so the test switches back to VS 2008
        // at the end.
        frame_->ApplyLook(ID_VIEW_APPLOOK_VS_2008);
    }

private:
    QStringList focusedPanes() const
    {
        QStringList panes;
        // Every dock pane is checked. More than one focused caption would show up as a list longer
        // than one, which every comparison above rejects.
        for (const QDockWidget* pane : frame_->findChildren<QDockWidget*>())
            if (titleBar(pane) && titleBar(pane)->showsFocus())
                panes << pane->objectName();
        return panes;
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(PaneFocusTest)
#include "pane_focus_test.moc"
