// What a user who works from the keyboard finds: menus opened from the
// keyboard show the commands' states for the widget the keyboard was in, and
// act there, as menus opened by the mouse do; the pane that has the focus
// shows it in its caption, in every look.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app/pane_title_bar.h"
#include "app_test_support.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "tests/support/run_end.h"
#include "view/brenno_view.h"

namespace {

// Three keyboard paths to the edit menu: Alt+E, Alt then arrow keys on the menu bar, and F10 then
// Right.
enum class Opening { AltE, AltThenDown, F10ThenRight };
// Where the focus and the selection are put before the menu opens; select does the placing.
enum class Selection { GraphDataRows, EditorText, CompileText };

// Found by its title with the mnemonic marker; null when no top-level action has that text.
QMenu* editMenu(const CMainFrame& frame)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == QStringLiteral("編集(&E)"))
            return action->menu();
    return nullptr;
}

// Selects the first characters of a text control.
void selectStart(QPlainTextEdit* edit, int length)
{
    // setPosition twice, the second with KeepAnchor, selects characters 0 to length; setTextCursor
    // is needed because textCursor returns a copy.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(length, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

// The looks the caption test walks through, in this order.
const int kAllLooks[] = {ID_VIEW_APPLOOK_WIN_2000,      ID_VIEW_APPLOOK_OFF_XP,         ID_VIEW_APPLOOK_WIN_XP,
                         ID_VIEW_APPLOOK_OFF_2003,      ID_VIEW_APPLOOK_VS_2005,        ID_VIEW_APPLOOK_VS_2008,
                         ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
                         ID_VIEW_APPLOOK_OFF_2007_AQUA};

// Null when a pane's title bar is not a PaneTitleBar; focusedPanes checks before asking it.
PaneTitleBar* titleBar(const QDockWidget* pane) { return qobject_cast<PaneTitleBar*>(pane->titleBarWidget()); }

}  // namespace

// Declared so QTest data columns can carry the enums.
Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Selection)

class KeyboardUserTest : public QObject {
    Q_OBJECT

private slots:
    // One settings folder for the whole test case; the frame, unlike it, is made anew for each
    // function.
    void initTestCase() { useTemporarySettings(settingsDir_); }
    void init()
    {
        frame_ = std::make_unique<CMainFrame>();
        QVERIFY(showActive(*frame_));
    }
    void cleanup() { frame_.reset(); }

    void copyFromAKeyboardOpenedEditMenu_data()
    {
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<QList<bool>>("states");  // undo, cut, copy, paste
        QTest::addColumn<QString>("copied");
        // The result table's copy starts with this tab-separated heading line.
        const QString heading = QStringLiteral("No.\ttime[sec]\tamplitude[linear]\n");
        QTest::newRow("graph data rows, Alt+E")
            << Selection::GraphDataRows << Opening::AltE << QList<bool>{false, false, true, false} << heading;
        QTest::newRow("graph data rows, Alt then Down")
            << Selection::GraphDataRows << Opening::AltThenDown << QList<bool>{false, false, true, false} << heading;
        QTest::newRow("editor text, Alt+E")
            << Selection::EditorText << Opening::AltE << QList<bool>{false, true, true, true} << QString("H(s)");
        QTest::newRow("editor text, Alt then Down")
            << Selection::EditorText << Opening::AltThenDown << QList<bool>{false, true, true, true} << QString("H(s)");
        QTest::newRow("graph data rows, F10 then Right")
            << Selection::GraphDataRows << Opening::F10ThenRight << QList<bool>{false, false, true, false} << heading;
        // select marks the first five characters of the compile output, which are expected on the
        // clipboard.
        QTest::newRow("compile output, Alt+E")
            << Selection::CompileText << Opening::AltE << QList<bool>{false, true, true, true} << QString("コンパイル");
    }

    // The states are those the mouse would see; C, the mnemonic of コピー, copies.
    void copyFromAKeyboardOpenedEditMenu()
    {
        QFETCH(Selection, selection);
        QFETCH(Opening, opening);
        QFETCH(QList<bool>, states);
        QFETCH(QString, copied);
        QWidget* focus = select(selection);
        QVERIFY(focus);
        // Focus moves through events, so the comparison is retried until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), focus);

        open(opening);
        QMenu* menu = editMenu(*frame_);
        QTRY_VERIFY(menu->isVisible());
        QList<bool> shown;
        // States are read from the frame's command actions, in the order of the states column:
        // undo, cut, copy, paste.
        for (int id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
            shown.append(frame_->commandAction(id)->isEnabled());
        QCOMPARE(shown, states);

        // Clearing first keeps a copy left from an earlier row from passing the check.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(menu, Qt::Key_C);
        QTRY_VERIFY(!menu->isVisible());
        if (selection == Selection::GraphDataRows) {
            const QString text = QGuiApplication::clipboard()->text();
            QVERIFY2(text.startsWith(copied), qPrintable(text));
            // Three newlines: the heading and the rows 0 and 1 that select marked.
            QCOMPARE(text.count('\n'), 3);  // the heading and two rows
        } else {
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        }
        // After the menu closes the focus must be back in the widget the keyboard was in.
        QTRY_COMPARE(QApplication::focusWidget(), focus);
    }

    // F6 and Shift+F6, a click into a pane, the view taking the focus, a click
    // on a caption; the menu bar holding the keyboard for a while leaves the
    // caption as it is.
    void captionFollowsTheFocus()
    {
        frame_->editTextWnd()->editor()->setFocus();
        QTRY_COMPARE(focusedPanes(), QStringList{"EditTextWnd"});

        // Compared at once, without retrying: from the editor pane Next reaches PropertiesWndFILT,
        // and two Prev steps pass the editor pane back to OutputWnd.
        frame_->commandAction(ID_NEXT_PANE)->trigger();
        QCOMPARE(focusedPanes(), QStringList{"PropertiesWndFILT"});
        frame_->commandAction(ID_PREV_PANE)->trigger();
        frame_->commandAction(ID_PREV_PANE)->trigger();
        QCOMPARE(focusedPanes(), QStringList{"OutputWnd"});

        QTreeWidget* bodeList = frame_->propertiesWndBode()->grid()->list();
        // A point 5 pixels in from the viewport's corner lies inside the Bode list.
        QTest::mouseClick(bodeList->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(focusedPanes(), QStringList{"PropertiesWndBODE"});

        // Alt alone gives the menu bar the focus; the caption must still mark the Bode pane, and
        // Escape then leaves the menu bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame_->menuBar()));
        QCOMPARE(focusedPanes(), QStringList{"PropertiesWndBODE"});
        QTest::keyClick(frame_->menuBar(), Qt::Key_Escape);

        // The view is not a pane, so no caption may show focus.
        frame_->view()->setFocus();
        QTRY_COMPARE(focusedPanes(), QStringList{});

        // Press and release are split so the checks run while the button is held: the press alone
        // must move the focus into the editor.
        QTest::mousePress(titleBar(frame_->editTextWnd()), Qt::LeftButton, {}, QPoint(30, 5));
        QTRY_COMPARE(focusedPanes(), QStringList{"EditTextWnd"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame_->editTextWnd()->editor()));
        QTest::mouseRelease(titleBar(frame_->editTextWnd()), Qt::LeftButton, {}, QPoint(30, 5));
    }

    // The focused caption stands apart from the others in every look.
    void everyLookDrawsTheFocusedCaptionApart()
    {
        PaneTitleBar* caption = titleBar(frame_->editTextWnd());
        for (int look : kAllLooks) {
            // For each look the caption is grabbed unfocused, then focused, and the two images
            // must differ; the look's id is printed on failure.
            frame_->ApplyLook(look);
            frame_->view()->setFocus();
            QTRY_VERIFY(!caption->showsFocus());
            const QImage unfocused = caption->grab().toImage();
            frame_->editTextWnd()->editor()->setFocus();
            QTRY_VERIFY(caption->showsFocus());
            QVERIFY2(caption->grab().toImage() != unfocused, qPrintable(QString::number(look)));
        }
        frame_->ApplyLook(ID_VIEW_APPLOOK_VS_2008);
    }

private:
    // Puts the keyboard focus where the selection is; null if it could not be made.
    QWidget* select(Selection selection)
    {
        switch (selection) {
        case Selection::GraphDataRows: {
            // The result rows exist only after a run, so a run that does not end returns null.
            frame_->commandAction(ID_FILT_ANALYSIS)->trigger();
            if (!runEnded(*frame_))
                return nullptr;
            QTableWidget* list = frame_->outputWnd()->resultList();
            frame_->outputWnd()->tabs()->setCurrentWidget(list);
            list->setFocus();
            // selectRow replaces the selection with row 0; row 1 is then added with Select and
            // Rows, giving two whole rows.
            list->selectRow(0);
            list->selectionModel()->select(list->model()->index(1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return list;
        }
        case Selection::EditorText: {
            QPlainTextEdit* editor = frame_->editTextWnd()->editor();
            editor->setFocus();
            selectStart(editor, 4);
            return editor;
        }
        case Selection::CompileText: {
            QPlainTextEdit* output = frame_->outputWnd()->compileEdit();
            frame_->outputWnd()->tabs()->setCurrentWidget(output);
            output->setFocus();
            selectStart(output, 5);
            return output;
        }
        }
        // Reached only for a value outside the enum.
        return nullptr;
    }

    void open(Opening opening)
    {
        if (opening == Opening::AltE) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
            return;
        }
        if (opening == Opening::F10ThenRight) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);  // ファイル to 編集
            return;
        }
        // Alt gives the menu bar the keyboard; Right moves one title along and Down opens that
        // menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QTest::keyClick(frame_->menuBar(), Qt::Key_Right);
        QTest::keyClick(frame_->menuBar(), Qt::Key_Down);
    }

    // Object names of the panes whose caption shows focus, in findChildren order; empty when none
    // does, as when the view has the focus.
    QStringList focusedPanes() const
    {
        QStringList panes;
        for (const QDockWidget* pane : frame_->findChildren<QDockWidget*>())
            if (titleBar(pane) && titleBar(pane)->showsFocus())
                panes << pane->objectName();
        return panes;
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(KeyboardUserTest)
#include "keyboard_user_test.moc"
