/*
 * Tests the toolbar customize dialog and the about box by driving their widgets the way a user
 * would. Two helpers find a push button by its exact label and read a list's rows in order. Each
 * toolbar test builds a ToolbarFixtureWindow over an INI file in the shared temporary directory,
 * opens CToolbarCustomizeDlg on its toolbars, and finds the lists by object name. Every change
 * made in the dialog is checked both in the list and on the window's toolbars. Modal questions are
 * answered before the click that opens them, either by a zero-delay timer or by a MessageBoxAnswer
 * guard held in scope.
 */
#include "app/about_dlg.h"
#include "app/toolbar_customizer.h"
#include "app_test_support.h"
#include "toolbar_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Matches the label exactly, including its & mnemonic marker, and returns nullptr when no
// descendant button carries that text.
QPushButton* buttonTitled(const QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Keeps the rows in list order, so a comparison checks the order as well as the names.
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

class CustomizeDialogTest : public QObject {
    Q_OBJECT

private:
    // Shared by every slot of the object; each test names its own INI file inside it, so their
    // stored toolbars do not mix.
    QTemporaryDir directory_;

private slots:
    void toolbarPageShowsHidesAndManagesUserToolbars()
    {
        QSettings store(directory_.filePath(QStringLiteral("toolbars.ini")), QSettings::IniFormat);
        ToolbarFixtureWindow window(store);
        // The user toolbar exists before the dialog opens, so the list starts with the built-in
        // "標準" row followed by it.
        QVERIFY(window.toolbars->create(QStringLiteral("自作")));
        CToolbarCustomizeDlg dialog(window.toolbars, &window);
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("toolbarList"));
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("標準"), QStringLiteral("自作")}));

        // Unchecking a row hides its toolbar at once, with no OK or apply step, which is why the
        // check comes right after.
        list->item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(window.mainToolBar->isHidden());
        list->item(0)->setCheckState(Qt::Checked);
        QVERIFY(!window.mainToolBar->isHidden());

        QPushButton* rename = buttonTitled(&dialog, QStringLiteral("名前の変更(&M)..."));
        QPushButton* remove = buttonTitled(&dialog, QStringLiteral("削除(&D)"));
        QPushButton* reset = buttonTitled(&dialog, QStringLiteral("リセット(&R)"));
        // The built-in toolbar in row 0 can only be reset, while the user toolbar in row 1 can be
        // renamed and deleted but not reset.
        list->setCurrentRow(0);
        QVERIFY(!rename->isEnabled() && !remove->isEnabled() && reset->isEnabled());
        list->setCurrentRow(1);
        QVERIFY(rename->isEnabled() && remove->isEnabled() && !reset->isEnabled());

        // The click opens a modal QInputDialog and blocks in its event loop; this zero timer fires
        // inside that loop, so it must be queued before the click. The spaces around the name must
        // be trimmed away in the stored title.
        QTimer::singleShot(0, [] {
            auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(ask);
            ask->setTextValue(QStringLiteral("  改名 "));
            ask->accept();
        });
        rename->click();
        QCOMPARE(list->item(1)->text(), QStringLiteral("改名"));
        QCOMPARE(window.toolbars->userToolbars().first()->windowTitle(), QStringLiteral("改名"));
        {
            // Refusing the delete confirmation must leave the user toolbar in place; the guard's
            // scope ends before the next answer is set up.
            MessageBoxAnswer no(QMessageBox::No);
            remove->click();
            QVERIFY(no.shown());
        }
        QCOMPARE(window.toolbars->userToolbars().size(), 1);
        {
            MessageBoxAnswer yes(QMessageBox::Yes);
            // Row 1 is selected again, so the second delete does not depend on the selection
            // surviving the refused one.
            list->setCurrentRow(1);
            remove->click();
        }
        QVERIFY(window.toolbars->userToolbars().isEmpty());
        QCOMPARE(list->count(), 1);

        // Once the list is back to one row, the dialog's own createToolbar fills up to
        // kMaxUserToolbars. After that, the New button is disabled, one more create returns false,
        // and the row count stops at 1 + kMaxUserToolbars.
        for (int made = 0; made < kMaxUserToolbars; ++made)
            QVERIFY(dialog.createToolbar(QStringLiteral("追加 %1").arg(made)));
        QVERIFY(!buttonTitled(&dialog, QStringLiteral("新規作成(&N)..."))->isEnabled());
        QVERIFY(!dialog.createToolbar(QStringLiteral("多すぎる")));
        QCOMPARE(list->count(), 1 + kMaxUserToolbars);
    }

    void commandPageAddsMovesAndRemovesCommands()
    {
        QSettings store(directory_.filePath(QStringLiteral("commands.ini")), QSettings::IniFormat);
        ToolbarFixtureWindow window(store);
        QToolBar* user = window.toolbars->create(QStringLiteral("自作"));
        CToolbarCustomizeDlg dialog(window.toolbars, &window);
        // Points the command page at the user toolbar, so additions land there and not on the
        // built-in one.
        dialog.selectToolbar(user);
        auto* categories = dialog.findChild<QListWidget*>(QStringLiteral("categoryList"));
        auto* catalog = dialog.findChild<QListWidget*>(QStringLiteral("catalogList"));
        auto* commands = dialog.findChild<QListWidget*>(QStringLiteral("commandList"));
        QCOMPARE(itemTexts(categories), (QStringList{QStringLiteral("ファイル"), QStringLiteral("解析")}));

        categories->setCurrentRow(1);
        QCOMPARE(itemTexts(catalog).first(), QStringLiteral("ソース → ボード線図"));
        // Catalog rows 0 and 2 of "解析" and then a separator give three entries, and the second
        // added is the CSV save command.
        catalog->setCurrentRow(0);
        buttonTitled(&dialog, QStringLiteral("追加(&A) >>"))->click();
        catalog->setCurrentRow(2);
        buttonTitled(&dialog, QStringLiteral("追加(&A) >>"))->click();
        buttonTitled(&dialog, QStringLiteral("区切り線の追加(&S)"))->click();
        QCOMPARE(commands->count(), 3);
        QCOMPARE(toolbarCommands(user).at(1), window.command(ID_SAVE_GRAPH_CSV));
        QVERIFY(toolbarCommands(user).at(2)->isSeparator());

        // Tracing the order: [first, csv, separator]; Up on row 1 gives [csv, first, separator]
        // and the selection follows to row 0. Two Downs then give [first, separator, csv].
        commands->setCurrentRow(1);
        buttonTitled(&dialog, QStringLiteral("上へ(&U)"))->click();
        QCOMPARE(toolbarCommands(user).at(0), window.command(ID_SAVE_GRAPH_CSV));
        QCOMPARE(commands->currentRow(), 0);
        buttonTitled(&dialog, QStringLiteral("下へ(&W)"))->click();
        buttonTitled(&dialog, QStringLiteral("下へ(&W)"))->click();
        QCOMPARE(toolbarCommands(user).at(2), window.command(ID_SAVE_GRAPH_CSV));
        // The QPointer shows after removal that the action still lives, since taking it off the
        // toolbar must not delete it.
        const QPointer<QAction> csv = window.command(ID_SAVE_GRAPH_CSV);
        buttonTitled(&dialog, QStringLiteral("<< 削除(&V)"))->click();
        QCOMPARE(toolbarCommands(user).size(), 2);
        QVERIFY(!toolbarCommands(user).contains(csv));
        QVERIFY(csv); // the menu keeps the command
    }

    void aboutBoxShowsNameVersionAndOk()
    {
        // Set before the dialog is built, so the version label reads "バージョン 3.0.0".
        QApplication::setApplicationVersion(QStringLiteral("3.0.0"));
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("バージョン情報 Brenno"));
        QStringList texts;
        bool hasIcon = false;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            texts.append(label->text());
            // The icon counts as present when any label carries a non-null pixmap.
            hasIcon = hasIcon || !label->pixmap().isNull();
        }
        QVERIFY(texts.contains(QStringLiteral("Brenno")));
        QVERIFY(texts.contains(QStringLiteral("バージョン 3.0.0")));
        QVERIFY(hasIcon);
        QVERIFY(texts.join('\n').contains(QStringLiteral("GPL-3.0-or-later")));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Every line whole, and the caption with room for a title bar's buttons.
        for (const QLabel* label : about.findChildren<QLabel*>())
            QVERIFY(label->width() >= label->sizeHint().width());
        QFont captionFont = about.font();
        captionFont.setBold(true);
        // Title bar buttons are allowed four title-bar heights, so with a metric of 20 pixels the
        // dialog must be the bold title's width plus 80.
        const int buttons = 4 * about.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY(about.width() >= QFontMetrics(captionFont).horizontalAdvance(about.windowTitle()) + buttons);
        // Clicking OK in the button box must leave the dialog accepted.
        about.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(CustomizeDialogTest)
#include "customize_dialog_test.moc"
