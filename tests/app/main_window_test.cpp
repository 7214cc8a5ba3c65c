// The main window as the user first sees it, and the commands it routes to the view.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "gui/commands/toolbar_commands.h"
#include "app_test_support.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/properties_wnd_filt.h"
#include "tests/panes/pane_test_support.h"
#include "tests/support/run_end.h"
#include "view/brenno_view.h"

namespace {

// Qt Test cases that build a fresh CMainFrame for each test and check two things: what a first
// look shows, and what running commands does. The first look covers title, size, menus, toolbar,
// shortcuts, prompts, panes and the empty output pane. Running commands changes the output lists,
// the view's graph data and which save and edit commands are enabled. init creates the frame and
// cleanup destroys it, so the only thing passed between tests is what frames write to the
// temporary settings folder chosen once in initTestCase. The look and layout tests rebuild the
// frame inside one test to read their changes back from there. kSample is the program the editor
// holds at start, with CRLF line ends, and several tests compare against it after an undo or a
// declined New.
const QString kSample = QStringLiteral(
    "H(s) = (1-exp(-s*1.2))/s;\r\nFREQ 0.1, 10, 80, GEO;\r\nTIME 0.01, 5, 80;\r\nFILT 4.0, 0.0, 4.0, 0.2;\r\n"
    "PROBE H(s);\r\n/* 0-order Hold (sampling period 1.2sec) */\r\n");

// Entry texts of a menu in order as shown; a separator is "-", a submenu its title.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    // Hidden actions are skipped so the list matches what the user sees; a submenu appears as one
    // entry, its action text being the submenu title.
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

// Matches the menu bar action text exactly, mnemonic ampersand included, and returns null when no
// title matches, which menus() checks before use.
QMenu* menuTitled(const CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Column header texts from left to right, including the empty trailing heading some lists carry.
QStringList headingsOf(const QTableWidget* list)
{
    QStringList headings;
    for (int c = 0; c < list->columnCount(); ++c)
        headings.append(list->horizontalHeaderItem(c)->text());
    return headings;
}

}  // namespace

// Slots ending in _data supply rows that the slot of the same name reads with QFETCH, running once
// per row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test; settingsDir_ lives as long as the test object, so settings
    // written by one test are still there for later ones.
    void initTestCase() { useTemporarySettings(settingsDir_); }
    // A new frame per test gives each test the first-run window, apart from whatever earlier tests
    // left in the settings.
    void init() { frame_ = std::make_unique<CMainFrame>(); }
    void cleanup() { frame_.reset(); }

    void freshWindowIsUntitled()
    {
        // While untitled, nothing stands before the separator and the application name.
        QCOMPARE(frame_->windowTitle(), QStringLiteral(" - Brenno"));
        QCOMPARE(frame_->size(), QSize(800, 600));
        // The minimum size equals the start size, so the window cannot shrink below its first
        // size.
        QCOMPARE(frame_->minimumSize(), QSize(800, 600));
    }

    // One row per top-level menu: its title with mnemonic, and its visible entries in order, with
    // "-" for each separator.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("file") << "ファイル(&F)"
                              << QStringList{"新規作成(&N)", "プログラム ソースを開く(&O)...", "サンプルを開く(&E)",
                                             "プログラム ソースを保存(&S)", "-", "表示グラフを保存 ...",
                                             "画像サイズ変更 ...", "-", "印刷(&P)...", "印刷プレビュー(&V)", "-",
                                             "アプリケーションの終了(&X)"};
        QTest::newRow("edit") << "編集(&E)"
                              << QStringList{"元に戻す(&U)", "-", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "-",
                                             "グラフをコピー"};
        QTest::newRow("analysis") << "解析"
                                  << QStringList{"ソース → ボード線図", "ソース → 数値ラプラス逆変換",
                                                 "ソース → ナイキスト線図", "ソース → ニコルス線図",
                                                 "極・零点配置 ...", "閉ループ極 ...", "-1 の付近を拡大",
                                                 "M 円を表示", "ソースエディタ フォント ...", "-",
                                                 "グラフデータ ファイル (CSV) 保存 ..."};
        QTest::newRow("view") << "表示(&V)"
                              << QStringList{"ツール バーとドッキング ウィンドウ(&T)", "ステータス バー(&S)",
                                             "アプリケーションの外観(&A)", "グラフのスタイル(&G)",
                                             "前回の結果を重ねる", "位相の単位 (モダン)(&P)",
                                             "ニコルス線図の位相(&N)", "言語(&L)"};
        QTest::newRow("help") << "ヘルプ(&H)" << QStringList{"言語リファレンス(&L)...", "バージョン情報 Brenno(&A)..."};
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        QMenu* found = menuTitled(*frame_, menu);
        QVERIFY(found);
        QCOMPARE(entriesOf(found), entries);
    }

    // menus() looks menus up by title, so only this test catches a reordered or extra top-level
    // menu.
    void menuBarOrder()
    {
        QStringList titles;
        for (const QAction* action : frame_->menuBar()->actions())
            titles.append(action->text());
        QCOMPARE(titles, (QStringList{"ファイル(&F)", "編集(&E)", "解析", "表示(&V)", "ヘルプ(&H)"}));
    }

    void lookMenu()
    {
        // The look submenu is reached by position, as the third entry of the view menu, so
        // reordering that menu breaks this lookup.
        QMenu* looks = menuTitled(*frame_, "表示(&V)")->actions().at(2)->menu();
        QCOMPARE(entriesOf(looks), (QStringList{"Windows 2000(&2)", "Office XP(&X)", "Windows XP(&W)",
                                                "Office 2003(&3)", "Visual Studio 200&5", "Visual Studio 200&8",
                                                "Office 2007(&7)"}));
        // The last look entry is itself a submenu holding the style choices.
        QCOMPARE(entriesOf(looks->actions().last()->menu()),
                 (QStringList{"ブルー スタイル(&B)", "ブラック スタイル(&L)", "シルバー スタイル(&S)",
                              "アクア スタイル(&A)"}));
    }

    void paneListMenuListsToolbarAndPanes()
    {
        QMenu* paneList = menuTitled(*frame_, "表示(&V)")->actions().at(0)->menu();
        // The signal is emitted by hand so the list is read in the state it has when the user
        // opens the menu.
        emit paneList->aboutToShow();
        QCOMPARE(entriesOf(paneList), (QStringList{"標準", "出力", "BODE 設定", "FILT 設定", "プログラム ソース",
                                                   "チューニング", "-", "カスタマイズ..."}));
    }

    // Expected shortcuts in PortableText, in the order the action holds them, joined by ", "; an
    // empty string means the command has no shortcut, as for the Bode run.
    void shortcuts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("keys");
        QTest::newRow("new") << int(ID_FILE_NEW) << "Ctrl+N";
        QTest::newRow("open") << int(ID_FILE_OPEN) << "Ctrl+O";
        QTest::newRow("save") << int(ID_FILE_SAVE) << "Ctrl+S";
        QTest::newRow("undo") << int(ID_EDIT_UNDO) << "Ctrl+Z, Alt+Backspace";
        QTest::newRow("cut") << int(ID_EDIT_CUT) << "Ctrl+X, Shift+Del";
        QTest::newRow("copy") << int(ID_EDIT_COPY) << "Ctrl+C, Ctrl+Ins";
        QTest::newRow("paste") << int(ID_EDIT_PASTE) << "Ctrl+V, Shift+Ins";
        QTest::newRow("print") << int(ID_FILE_PRINT) << "Ctrl+P";
        QTest::newRow("next pane") << int(ID_NEXT_PANE) << "F6";
        QTest::newRow("previous pane") << int(ID_PREV_PANE) << "Shift+F6";
        QTest::newRow("bode") << int(ID_BODE_ANALYSIS) << "";
    }

    void shortcuts()
    {
        QFETCH(int, id);
        QFETCH(QString, keys);
        QStringList shown;
        // PortableText gives the same key names on every platform, so the expected strings do not
        // depend on the system.
        for (const QKeySequence& key : frame_->commandAction(id)->shortcuts())
            shown.append(key.toString(QKeySequence::PortableText));
        QCOMPARE(shown.join(", "), keys);
    }

    void promptsAndTooltips_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("bode") << int(ID_BODE_ANALYSIS) << "ソースをコンパイルしボード線図を作成" << "ボード線図 作成";
        QTest::newRow("filt") << int(ID_FILT_ANALYSIS) << "ソースをコンパイルし数値ラプラス逆変換を実行"
                              << "数値ラプラス逆変換 実行";
        QTest::newRow("csv") << int(ID_SAVE_GRAPH_CSV) << "表示中のグラフデータをファイル保存"
                             << "グラフデータ ファイル保存";
        QTest::newRow("font") << int(ID_EDITOR_FONT) << "ソースエディタ内のフォントを変更" << "ソースエディタ フォント";
        QTest::newRow("image") << int(ID_SAVE_GRAPH_IMAGE) << "表示グラフをファイル保存" << "表示グラフを保存";
        QTest::newRow("size") << int(ID_IMAGE_SIZE) << "保存画像サイズを変更します。" << "画像サイズ変更";
        QTest::newRow("save") << int(ID_FILE_SAVE) << "作業中のソースプログラムを保存" << "保存";
        QTest::newRow("new") << int(ID_FILE_NEW) << "新規にファイルを作成" << "新規ファイル";
        QTest::newRow("about") << int(ID_APP_ABOUT) << "プログラム情報、バージョン、著作権を表示します。"
                               << "バージョン情報";
    }

    void promptsAndTooltips()
    {
        QFETCH(int, id);
        QFETCH(QString, prompt);
        QFETCH(QString, tooltip);
        // The status tip is the prompt shown in the status bar, and the tooltip is the shorter
        // hover text of the same action.
        QCOMPARE(frame_->commandAction(id)->statusTip(), prompt);
        QCOMPARE(frame_->commandAction(id)->toolTip(), tooltip);
    }

    void mainToolBarOrder()
    {
        QList<int> ids;
        // The customize button is left out, separators are recorded as 0 to mark group breaks, and
        // every other button contributes the command id kept in its data.
        for (const QAction* action : frame_->mainToolBar()->actions())
            if (!isCustomizeButton(action))
                ids.append(action->isSeparator() ? 0 : action->data().toInt());
        QCOMPARE(ids, (QList<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                  ID_EDIT_PASTE, 0, ID_BODE_ANALYSIS, ID_FILT_ANALYSIS, ID_NYQUIST_ANALYSIS,
                                  ID_NICHOLS_ANALYSIS, 0, ID_SAVE_GRAPH_CSV, ID_FILE_PRINT, 0, ID_APP_ABOUT}));
        QCOMPARE(frame_->mainToolBar()->windowTitle(), QStringLiteral("標準"));
        // Every real button must carry an icon; only separators and the customize button are
        // exempt.
        for (const QAction* action : frame_->mainToolBar()->actions())
            QVERIFY(action->isSeparator() || isCustomizeButton(action) || !action->icon().isNull());
    }

    void statusBarShowsReadyAndKeyIndicators()
    {
        QStringList texts;
        // Labels are read in findChildren order, which the expectation takes as the idle text
        // followed by the three key indicators.
        for (const QLabel* label : frame_->statusBar()->findChildren<QLabel*>())
            texts.append(label->text());
        QCOMPARE(texts, (QStringList{"レディ", "CAP", "NUM", "SCRL"}));
    }

    void panesAtTheirPlaces()
    {
        QCOMPARE(frame_->outputWnd()->windowTitle(), QStringLiteral("出力"));
        QCOMPARE(frame_->editTextWnd()->windowTitle(), QStringLiteral("プログラム ソース"));
        QCOMPARE(frame_->propertiesWndBode()->windowTitle(), QStringLiteral("BODE 設定"));
        QCOMPARE(frame_->propertiesWndFilt()->windowTitle(), QStringLiteral("FILT 設定"));
        QCOMPARE(frame_->dockWidgetArea(frame_->outputWnd()), Qt::BottomDockWidgetArea);
        QCOMPARE(frame_->dockWidgetArea(frame_->editTextWnd()), Qt::BottomDockWidgetArea);
        QCOMPARE(frame_->dockWidgetArea(frame_->propertiesWndFilt()), Qt::RightDockWidgetArea);
        QCOMPARE(frame_->dockWidgetArea(frame_->propertiesWndBode()), Qt::RightDockWidgetArea);
        // Relative positions need real geometry, so the window is shown and exposed first; along
        // the bottom the editor sits left of the output, and on the right FILT sits above BODE.
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        QVERIFY(frame_->editTextWnd()->x() < frame_->outputWnd()->x());
        QVERIFY(frame_->propertiesWndFilt()->y() < frame_->propertiesWndBode()->y());
    }

    void outputPaneStartsEmpty()
    {
        COutputWnd* output = frame_->outputWnd();
        QCOMPARE(output->tabs()->count(), 4);
        QCOMPARE(output->tabs()->tabText(0), QStringLiteral("コンパイル"));
        QCOMPARE(output->tabs()->tabText(1), QStringLiteral("内部コード"));
        QCOMPARE(output->tabs()->tabText(2), QStringLiteral("グラフデータ"));
        QCOMPARE(output->tabs()->tabText(3), QStringLiteral("読み取り値"));
        QCOMPARE(output->CompileOutput(), QStringLiteral("コンパイル出力がここに表示されます。"));
        QCOMPARE(headingsOf(output->codeList()), (QStringList{"NO.", "OP_CODE", "SUB_CODE", "IDENT_No.", ""}));
        QCOMPARE(output->codeList()->columnWidth(0), 40);
        QCOMPARE(output->codeList()->columnWidth(1), 80);
        // Before any run the result list has no columns; a failed run later leaves it with five.
        QCOMPARE(output->resultList()->columnCount(), 0);
        QVERIFY(output->codeList()->showGrid());
        QCOMPARE(output->codeList()->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // The editor returns the sample with its CRLF line ends, not converted to LF.
    void sampleProgramWithCrLf() { QCOMPARE(frame_->editTextWnd()->Text(), kSample); }

    void bodeRunFromMenu()
    {
        // Graph saving stays disabled until a run has produced data.
        QVERIFY(!frame_->commandAction(ID_SAVE_GRAPH_CSV)->isEnabled());
        QVERIFY(!frame_->commandAction(ID_SAVE_GRAPH_IMAGE)->isEnabled());
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        // Results are read only after runEnded reports that the triggered run finished.
        QVERIFY(runEnded(*frame_));
        COutputWnd* output = frame_->outputWnd();
        // The pane's own sweep, not the sample's FREQ, and the run says so.
        QCOMPARE(output->CompileOutput(),
                 QStringLiteral("syntax: OK\nプログラムの FREQ 文は使っていません(ソース内指定 が 無効)"));
        // The sample compiles to 22 code rows, numbered from 0; the FILT run of the same source
        // gives the same count.
        QCOMPARE(output->codeList()->rowCount(), 22);
        QCOMPARE(output->codeList()->item(0, 0)->text(), QStringLiteral("0"));
        // 80 result rows starting at omega 0.1, even though the pane's sweep replaces the sample's
        // FREQ, so the pane's own default sweep also gives 80 points from 0.1.
        QCOMPARE(output->resultList()->rowCount(), 80);
        QCOMPARE(headingsOf(output->resultList()),
                 (QStringList{"No.", "omega[rad/sec]", "gain[linear]", "phase[rad]", ""}));
        QCOMPARE(output->resultList()->item(0, 1)->text(), QStringLiteral("0.1"));
        // The sample's zero-order hold: 0 dB at 0 rad/s, falling below 3 dB down inside the sweep.
        QCOMPARE(output->readingsList()->rowCount(), 11);
        QCOMPARE(output->readingsList()->item(10, 1)->text(), QStringLiteral("安定"));
        QCOMPARE(output->readingsList()->item(4, 0)->text(), QStringLiteral("帯域幅 (-3dB) [rad/sec]"));
        QVERIFY(!output->readingsList()->item(4, 1)->text().isEmpty());
        // The view switches to Bode mode, and both graph save commands become enabled.
        QCOMPARE(frame_->view()->data().graphMode, int(GRAPH_BODE));
        QVERIFY(frame_->commandAction(ID_SAVE_GRAPH_CSV)->isEnabled());
        QVERIFY(frame_->commandAction(ID_SAVE_GRAPH_IMAGE)->isEnabled());
    }

    // The FILT run is started once from the menu command and once from the last button of the
    // editor's toolbar.
    void filtRun_data()
    {
        QTest::addColumn<bool>("fromEditor");
        QTest::newRow("menu") << false;
        QTest::newRow("editor button") << true;
    }

    void filtRun()
    {
        QFETCH(bool, fromEditor);
        QAction* command = fromEditor ? frame_->editTextWnd()->toolBar()->actions().last()
                                      : frame_->commandAction(ID_FILT_ANALYSIS);
        // The editor button must carry the same command id as the menu command.
        QCOMPARE(command->data().toInt(), int(ID_FILT_ANALYSIS));
        command->trigger();
        QVERIFY(runEnded(*frame_));
        COutputWnd* output = frame_->outputWnd();
        // Unlike the Bode message, this one has a space after OK and ends with a newline, and the
        // comparison is exact.
        QCOMPARE(output->CompileOutput(),
                 QStringLiteral("syntax: OK \nプログラムの TIME 文と FILT 文は使っていません(ソース内指定 が 無効)\n"));
        QCOMPARE(output->codeList()->rowCount(), 22);
        // 40 rows numbered from 1, so row index 39 shows 40.
        QCOMPARE(output->resultList()->rowCount(), 40);
        QCOMPARE(headingsOf(output->resultList()), (QStringList{"No.", "time[sec]", "amplitude[linear]", ""}));
        QCOMPARE(output->resultList()->item(39, 0)->text(), QStringLiteral("40"));
        QCOMPARE(frame_->view()->data().graphMode, int(GRAPH_FILT));
        QVERIFY(frame_->commandAction(ID_SAVE_GRAPH_CSV)->isEnabled());
    }

    void failedRunShowsItsMessage()
    {
        // An empty program fails to compile, and the message asks for f(s).
        frame_->editTextWnd()->SetText(QString());
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        QCOMPARE(frame_->outputWnd()->CompileOutput(), QStringLiteral("f(s) = ? \n"));
        QCOMPARE(frame_->outputWnd()->resultList()->rowCount(), 0);
        // The failed run empties the result list but leaves it with its five Bode column headings.
        QCOMPARE(frame_->outputWnd()->resultList()->columnCount(), 5);
        QVERIFY(!frame_->commandAction(ID_SAVE_GRAPH_CSV)->isEnabled());
    }

    // Each row gives a program, an optional BODE setting with the value to type into it, and a
    // part of the expected error message; an empty setting leaves the pane as it is.
    void failedRunBringsItsMessageForwardAndSaysSo_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no program") << "" << "" << "" << "f(s) = ?";
        // The pane's arithmetic sweep from 0 evaluates the integrator at s = 0.
        QTest::newRow("divided by zero") << "H(s) = 1/s; PROBE H(s);" << "解析開始周波数" << "0" << "divided with Zero";
        // Typing "K=" into the parameter variation setting makes the run fail with a message
        // containing "error: ".
        QTest::newRow("family the pane cannot make") << kSample << "パラメータ変化" << "K=" << "error: ";
    }

    // The tab a Nyquist run brings forward, in front when the next run fails.
    void failedRunBringsItsMessageForwardAndSaysSo()
    {
        QFETCH(QString, program);
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, message);
        COutputWnd* output = frame_->outputWnd();
        // The readings tab is put in front first, so the test can see the failure switch to the
        // compile tab.
        output->tabs()->setCurrentWidget(output->readingsList());
        frame_->editTextWnd()->SetText(program);
        // Only rows that name a setting type into the BODE property grid.
        if (!setting.isEmpty())
            QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), setting, value));
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        QCOMPARE(output->tabs()->currentWidget(), output->compileEdit());
        QVERIFY2(output->CompileOutput().contains(message), qPrintable(output->CompileOutput()));
        // After a failure the idle status text must mention an error.
        QVERIFY2(idleMessage().contains("エラー"), qPrintable(idleMessage()));

        // The sample is restored and the typed setting reset, to empty for parameter variation or
        // 0.1 otherwise, so that the next run succeeds.
        frame_->editTextWnd()->SetText(kSample);
        if (!setting.isEmpty())
            QVERIFY(typeInto(*frame_->propertiesWndBode()->grid(), setting, setting == "パラメータ変化" ? "" : "0.1"));
        output->tabs()->setCurrentWidget(output->readingsList());
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        // A success restores the idle text and leaves the readings tab in front instead of
        // switching to the compile output.
        QCOMPARE(idleMessage(), QStringLiteral("レディ"));
        QCOMPARE(output->tabs()->currentWidget(), output->readingsList());
    }

    // The file menu and the toolbar are checked with their entries above.
    void modernGraphPrintsFromItsMenuAndPreviewsItsPage()
    {
        // The context menu and the print preview need a shown, active window.
        showActive();
        frame_->view()->ShowGraphStyle(GRAPH_STYLE_MODERN);
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        QStringList graphMenu;
        // Queued before the event is sent, so that once a popup is active the timer records its
        // entries and closes it; with no popup active, graphMenu stays empty and the check below
        // fails.
        QTimer::singleShot(0, [&graphMenu] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu) {
                graphMenu = entriesOf(menu);
                menu->close();
            }
        });
        const QPoint at(20, 20);
        // A keyboard-reason context menu event at (20, 20) in view coordinates, with the matching
        // global point.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, frame_->view()->mapToGlobal(at));
        QCoreApplication::sendEvent(frame_->view(), &menuKey);
        QVERIFY2(graphMenu.contains("印刷(&P)..."), qPrintable(graphMenu.join(", ")));

        int pages = -1;
        // The preview dialog's page count is recorded and the dialog rejected, so the triggered
        // command can return.
        onNextDialog<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* preview) {
            pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            preview->reject();
        });
        frame_->commandAction(ID_FILE_PRINT_PREVIEW)->trigger();
        // The Bode graph previews on exactly one page; pages stays -1 if no preview appeared.
        QCOMPARE(pages, 1);
    }

    void newAnsweredNoKeepsEverything()
    {
        frame_->commandAction(ID_FILT_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        // The question that New shows is answered with No, and the helper reports whether a box
        // was shown, its text and its icon.
        MessageBoxAnswer answer(QMessageBox::No);
        frame_->commandAction(ID_FILE_NEW)->trigger();
        QVERIFY(answer.shown());
        QCOMPARE(answer.text(), QStringLiteral("作業中のプログラムソースを破棄しますか."));
        QCOMPARE(answer.icon(), QMessageBox::Question);
        QCOMPARE(frame_->editTextWnd()->Text(), kSample);
        // The 40-point FILT graph, the sample source and the untitled title all survive the
        // declined New.
        QCOMPARE(frame_->view()->data().pointCount, 40);
        QCOMPARE(frame_->windowTitle(), QStringLiteral(" - Brenno"));
    }

    void newAnsweredYesEmptiesSourceAndGraph()
    {
        frame_->commandAction(ID_FILT_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        MessageBoxAnswer answer(QMessageBox::Yes);
        frame_->commandAction(ID_FILE_NEW)->trigger();
        QVERIFY(answer.shown());
        // Yes empties the source and the graph's points but keeps FILT as the graph mode, and
        // disables graph saving again.
        QCOMPARE(frame_->editTextWnd()->Text(), QString());
        QCOMPARE(frame_->view()->data().pointCount, 0);
        QCOMPARE(frame_->view()->data().graphMode, int(GRAPH_FILT));
        QVERIFY(!frame_->commandAction(ID_SAVE_GRAPH_CSV)->isEnabled());
        QVERIFY(!frame_->commandAction(ID_SAVE_GRAPH_IMAGE)->isEnabled());
    }

    void editCommandsFollowTheFocusedEditor()
    {
        showActive();
        QPlainTextEdit* editor = frame_->editTextWnd()->editor();
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        // With the caret placed and nothing selected or done, only paste is enabled.
        QCOMPARE(editStates(), (QList<bool>{false, false, false, true}));  // undo, cut, copy, paste

        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(0);
        // Selecting positions 0 to 4 covers "H(s)", which enables cut and copy.
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QCOMPARE(editStates(), (QList<bool>{false, true, true, true}));

        frame_->commandAction(ID_EDIT_CUT)->trigger();
        // Cutting the four characters leaves " = (1" at the start, enables undo and, with the
        // selection gone, disables cut and copy.
        QVERIFY(frame_->editTextWnd()->Text().startsWith(QStringLiteral(" = (1")));
        QCOMPARE(editStates(), (QList<bool>{true, false, false, true}));
        frame_->commandAction(ID_EDIT_UNDO)->trigger();
        QCOMPARE(frame_->editTextWnd()->Text(), kSample);

        // With focus on the view, all four edit commands are disabled.
        frame_->view()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), frame_->view());
        QCOMPARE(editStates(), (QList<bool>{false, false, false, false}));
    }

    // Edit → Copy takes the selected rows of an output list; nothing else edits it.
    void editCopyTakesTheSelectedRowsOfAnOutputList()
    {
        showActive();
        frame_->commandAction(ID_FILT_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        QTableWidget* list = frame_->outputWnd()->codeList();
        frame_->outputWnd()->tabs()->setCurrentWidget(list);
        list->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), list);
        list->clearSelection();
        // A focused list with nothing selected enables none of the edit commands.
        QCOMPARE(editStates(), (QList<bool>{false, false, false, false}));  // undo, cut, copy, paste
        list->selectRow(1);
        QVERIFY(frame_->commandAction(ID_EDIT_COPY)->isEnabled());  // the toolbar button follows the selection
        QCOMPARE(editStates(), (QList<bool>{false, false, true, false}));
        // The clipboard is cleared first, so the comparison can pass only on text that the copy
        // wrote.
        QGuiApplication::clipboard()->clear();
        frame_->commandAction(ID_EDIT_COPY)->trigger();
        QStringList cells;
        for (int column = 0; column < 4; ++column)  // the fifth, empty, column stays behind
            cells << list->item(1, column)->text();
        // The headings line comes first, then the selected row's first four cells, tab-separated
        // and with a newline after each line.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("NO.\tOP_CODE\tSUB_CODE\tIDENT_No.\n") + cells.join('\t') + '\n');
    }

    void tabGoesInAtTheCaretAndKeepsTheSelection()
    {
        showActive();
        QPlainTextEdit* editor = frame_->editTextWnd()->editor();
        editor->setFocus();
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(4);
        cursor.setPosition(1, QTextCursor::KeepAnchor);  // caret at 1, "(s)" selected
        editor->setTextCursor(cursor);
        // Tab is inserted at the caret, position 1, and does not replace the selection, so the
        // selected "(s)" stays after it.
        QTest::keyClick(editor, Qt::Key_Tab);
        QVERIFY(frame_->editTextWnd()->Text().startsWith(QStringLiteral("H\t(s) = ")));
        // A single undo step removes the tab and restores the sample exactly.
        editor->undo();
        QCOMPARE(frame_->editTextWnd()->Text(), kSample);
    }

    void f6MovesThroughThePanes()
    {
        // Starting from the view, next pane goes to the output pane and then to the source editor,
        // and two previous-pane steps return to the view.
        showActive();
        frame_->view()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), frame_->view());
        frame_->commandAction(ID_NEXT_PANE)->trigger();
        QVERIFY(frame_->outputWnd()->isAncestorOf(QApplication::focusWidget()));
        frame_->commandAction(ID_NEXT_PANE)->trigger();
        QCOMPARE(QApplication::focusWidget(), frame_->editTextWnd()->editor());
        frame_->commandAction(ID_PREV_PANE)->trigger();
        frame_->commandAction(ID_PREV_PANE)->trigger();
        QCOMPARE(QApplication::focusWidget(), frame_->view());
    }

    void applicationLookIsReadAndStored()
    {
        // With empty settings the stored look value is 210, and the action ID_VIEW_APPLOOK_VS_2008
        // is checked.
        QCOMPARE(frame_->appLook(), 210);
        QVERIFY(frame_->commandAction(ID_VIEW_APPLOOK_VS_2008)->isChecked());
        // ApplyLook stores the choice, and a new frame reads it back as 216 with the matching
        // action checked.
        frame_->ApplyLook(ID_VIEW_APPLOOK_OFF_2007_BLACK);
        frame_ = std::make_unique<CMainFrame>();
        QCOMPARE(frame_->appLook(), 216);
        QVERIFY(frame_->commandAction(ID_VIEW_APPLOOK_OFF_2007_BLACK)->isChecked());
        // The starting look is applied again so that later tests meet it in the shared settings.
        frame_->ApplyLook(ID_VIEW_APPLOOK_VS_2008);
    }

    void paneLayoutIsRestored()
    {
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        // Closing the frame saves the layout, and the new frame must restore FILT hidden while
        // BODE stays shown.
        frame_->propertiesWndFilt()->hide();
        frame_->close();
        frame_ = std::make_unique<CMainFrame>();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        QVERIFY(frame_->propertiesWndFilt()->isHidden());
        QVERIFY(frame_->propertiesWndBode()->isVisible());
        // FILT is shown and the frame closed again, so the saved layout goes back to all panes
        // shown for later tests.
        frame_->propertiesWndFilt()->show();
        frame_->close();
    }

private:
    // The first QLabel child of the status bar is taken as the idle message label, the same order
    // statusBarShowsReadyAndKeyIndicators relies on.
    QString idleMessage() const { return frame_->statusBar()->findChildren<QLabel*>().constFirst()->text(); }

    // Shows the frame and waits until it is the active window, which focus changes, key clicks and
    // popups need.
    void showActive()
    {
        frame_->show();
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    }

    QList<bool> editStates()
    {
        // UpdateCommandUI is called before reading, so the states reflect the current focus and
        // selection; the list order is undo, cut, copy, paste.
        frame_->UpdateCommandUI();
        QList<bool> states;
        for (int id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
            states.append(frame_->commandAction(id)->isEnabled());
        return states;
    }

    // Declared before frame_, so members are destroyed in reverse order and the frame goes while
    // its settings folder still exists.
    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
