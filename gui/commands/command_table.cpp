/*
 * Holds each command's text, shortcuts, status tip, tool tip and icon in one table, and makes
 * QActions from it. The strings are Japanese source text marked with QT_TRANSLATE_NOOP and
 * translated only when read, in the same "Commands" context. Because translation happens at read
 * time, the language installed before an action is made decides its labels. makeCommandAction
 * stores the id in the action's data, which commandIdOf reads back.
 */
#include "gui/commands/command_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include "gui/commands/command_ids.h"

namespace {

// Each entry has an id, a menu text with its mnemonic, and shortcuts separated by "; ". Its prompt
// holds a status tip and a tool tip separated by a newline, and its icon is a resource name or
// nullptr. findCommand returns the first entry with a given id, so an id listed twice would only
// ever yield its first entry.
const CommandInfo kCommands[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("Commands", "新規作成(&N)"), "Ctrl+N",
     QT_TRANSLATE_NOOP("Commands", "新規にファイルを作成\n新規ファイル"), "new"},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Commands", "プログラム ソースを開く(&O)..."), "Ctrl+O",
     QT_TRANSLATE_NOOP("Commands", "既存のファイルを開く\n開く"), "open"},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Commands", "プログラム ソースを保存(&S)"), "Ctrl+S",
     QT_TRANSLATE_NOOP("Commands", "作業中のソースプログラムを保存\n保存"), "save"},
    {ID_SAVE_GRAPH_IMAGE, QT_TRANSLATE_NOOP("Commands", "表示グラフを保存 ..."), "",
     QT_TRANSLATE_NOOP("Commands", "表示グラフをファイル保存\n表示グラフを保存"), nullptr},
    {ID_IMAGE_SIZE, QT_TRANSLATE_NOOP("Commands", "画像サイズ変更 ..."), "",
     QT_TRANSLATE_NOOP("Commands", "保存画像サイズを変更します。\n画像サイズ変更"), nullptr},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Commands", "アプリケーションの終了(&X)"), "",
     QT_TRANSLATE_NOOP("Commands", "アプリケーションを終了し、ファイルの保存を指示\n終了"), nullptr},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Commands", "元に戻す(&U)"), "Ctrl+Z; Alt+Backspace",
     QT_TRANSLATE_NOOP("Commands", "直前に行った動作を元に戻す\n元に戻す"), nullptr},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("Commands", "切り取り(&T)"), "Ctrl+X; Shift+Del",
     QT_TRANSLATE_NOOP("Commands", "選択範囲を切り取ってクリップボードに移動\n切り取り"), "cut"},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("Commands", "コピー(&C)"), "Ctrl+C; Ctrl+Ins",
     QT_TRANSLATE_NOOP("Commands", "選択範囲をコピーしてクリップボードに保存\nコピー"), "copy"},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Commands", "貼り付け(&P)"), "Ctrl+V; Shift+Ins",
     QT_TRANSLATE_NOOP("Commands", "クリップボードの内容を挿入\n貼り付け"), "paste"},
    {ID_COPY_GRAPH, QT_TRANSLATE_NOOP("Commands", "グラフをコピー"), "Ctrl+Shift+C",
     QT_TRANSLATE_NOOP("Commands", "表示中のグラフを画像と SVG でクリップボードにコピー\nグラフをコピー"), nullptr},
    {ID_KEEP_PREVIOUS_RUN, QT_TRANSLATE_NOOP("Commands", "前回の結果を重ねる"), "",
     QT_TRANSLATE_NOOP("Commands",
                       "次の解析の曲線の下に今の曲線を薄く残して比べる(モダンのスタイル)\n前回の結果を重ねる"),
     nullptr},
    {ID_GRAPH_STYLE_CLASSIC, QT_TRANSLATE_NOOP("Commands", "クラシック"), "",
     QT_TRANSLATE_NOOP("Commands", "グラフを従来の線画で表示\nクラシック"), nullptr},
    {ID_GRAPH_STYLE_MODERN, QT_TRANSLATE_NOOP("Commands", "モダン"), "",
     QT_TRANSLATE_NOOP("Commands", "グラフをビューいっぱいにレポート向けの軸で表示\nモダン"), nullptr},
    {ID_BODE_ANALYSIS, QT_TRANSLATE_NOOP("Commands", "ソース → ボード線図"), "",
     QT_TRANSLATE_NOOP("Commands", "ソースをコンパイルしボード線図を作成\nボード線図 作成"), "bode"},
    {ID_FILT_ANALYSIS, QT_TRANSLATE_NOOP("Commands", "ソース → 数値ラプラス逆変換"), "",
     QT_TRANSLATE_NOOP("Commands", "ソースをコンパイルし数値ラプラス逆変換を実行\n数値ラプラス逆変換 実行"), "filt"},
    {ID_NYQUIST_ANALYSIS, QT_TRANSLATE_NOOP("Commands", "ソース → ナイキスト線図"), "",
     QT_TRANSLATE_NOOP(
         "Commands",
         "ソースをコンパイルしナイキスト線図を作成、-1 の周回数から閉ループの安定性を判定\nナイキスト線図 作成"),
     "nyquist"},
    {ID_NICHOLS_ANALYSIS, QT_TRANSLATE_NOOP("Commands", "ソース → ニコルス線図"), "",
     QT_TRANSLATE_NOOP("Commands", "ソースをコンパイルしニコルス線図を作成\nニコルス線図 作成"), "nichols"},
    {ID_POLE_ZERO_MAP, QT_TRANSLATE_NOOP("Commands", "極・零点配置 ..."), "",
     QT_TRANSLATE_NOOP("Commands", "プローブの極と零点を s 平面の領域に描く\n極・零点配置"), nullptr},
    {ID_CLOSED_LOOP_POLES, QT_TRANSLATE_NOOP("Commands", "閉ループ極 ..."), "",
     QT_TRANSLATE_NOOP("Commands",
                       "プローブをループ L とした閉ループの極 (1 + L の零点) を描き安定性を判定、パラメータ変化があれば根軌跡を描く\n"
                       "閉ループ極"),
     nullptr},
    {ID_PHASE_UNIT_PAIRED, QT_TRANSLATE_NOOP("Commands", "周波数の単位に合わせる"), "",
     QT_TRANSLATE_NOOP("Commands",
                       "モダンのグラフの位相を rad/s では rad、Hz では度で表示\n位相の単位: 周波数に合わせる"),
     nullptr},
    {ID_PHASE_UNIT_DEGREES, QT_TRANSLATE_NOOP("Commands", "度"), "",
     QT_TRANSLATE_NOOP("Commands", "モダンのグラフの位相をいつも度で表示\n位相の単位: 度"), nullptr},
    {ID_PHASE_UNIT_RADIANS, QT_TRANSLATE_NOOP("Commands", "ラジアン (π の倍数)"), "",
     QT_TRANSLATE_NOOP("Commands", "モダンのグラフの位相をいつもラジアン (π の倍数) で表示\n位相の単位: ラジアン"),
     nullptr},
    {ID_NICHOLS_VIEW_AUTO, QT_TRANSLATE_NOOP("Commands", "自動"), "",
     QT_TRANSLATE_NOOP("Commands", "2 回転を超える曲線だけ位相を -360°…0° に折り返して表示\nニコルス線図の位相: 自動"),
     nullptr},
    {ID_NICHOLS_VIEW_WRAPPED, QT_TRANSLATE_NOOP("Commands", "-360°…0° に折り返す"), "",
     QT_TRANSLATE_NOOP("Commands",
                       "ニコルス線図の位相をいつも -360°…0° に折り返して表示\nニコルス線図の位相: 折り返す"),
     nullptr},
    {ID_NICHOLS_VIEW_UNWRAPPED, QT_TRANSLATE_NOOP("Commands", "連続のまま"), "",
     QT_TRANSLATE_NOOP("Commands", "ニコルス線図の位相を折り返さず連続で表示\nニコルス線図の位相: 連続"), nullptr},
    {ID_ZOOM_ABOUT_MINUS_ONE, QT_TRANSLATE_NOOP("Commands", "-1 の付近を拡大"), "",
     QT_TRANSLATE_NOOP("Commands", "ナイキスト線図の -1 の付近を拡大表示\n-1 の付近を拡大"), nullptr},
    {ID_CLOSED_LOOP_CIRCLES, QT_TRANSLATE_NOOP("Commands", "M 円を表示"), "",
     QT_TRANSLATE_NOOP("Commands", "ナイキスト線図に閉ループゲイン一定の円 (M 円) を表示\nM 円を表示"), nullptr},
    {ID_EDITOR_FONT, QT_TRANSLATE_NOOP("Commands", "ソースエディタ フォント ..."), "",
     QT_TRANSLATE_NOOP("Commands", "ソースエディタ内のフォントを変更\nソースエディタ フォント"), "font"},
    {ID_SAVE_GRAPH_CSV, QT_TRANSLATE_NOOP("Commands", "グラフデータ ファイル (CSV) 保存 ..."), "",
     QT_TRANSLATE_NOOP("Commands", "表示中のグラフデータをファイル保存\nグラフデータ ファイル保存"), "csv"},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Commands", "ツール バーとドッキング ウィンドウ(&T)"), "",
     QT_TRANSLATE_NOOP("Commands", "ツール バーの表示/非表示\nツール バーの表示切り替え"), nullptr},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Commands", "ステータス バー(&S)"), "",
     QT_TRANSLATE_NOOP("Commands", "ステータス バーの表示/非表示\nステータス バーの表示切り替え"), nullptr},
    {ID_VIEW_CUSTOMIZE, QT_TRANSLATE_NOOP("Commands", "カスタマイズ..."), "", "", nullptr},
    {ID_VIEW_APPLOOK_WIN_2000, QT_TRANSLATE_NOOP("Commands", "Windows 2000(&2)"), "", "", nullptr},
    {ID_VIEW_APPLOOK_OFF_XP, QT_TRANSLATE_NOOP("Commands", "Office XP(&X)"), "", "", nullptr},
    {ID_VIEW_APPLOOK_WIN_XP, QT_TRANSLATE_NOOP("Commands", "Windows XP(&W)"), "", "", nullptr},
    {ID_VIEW_APPLOOK_OFF_2003, QT_TRANSLATE_NOOP("Commands", "Office 2003(&3)"), "", "", nullptr},
    {ID_VIEW_APPLOOK_VS_2005, QT_TRANSLATE_NOOP("Commands", "Visual Studio 200&5"), "", "", nullptr},
    {ID_VIEW_APPLOOK_VS_2008, QT_TRANSLATE_NOOP("Commands", "Visual Studio 200&8"), "", "", nullptr},
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, QT_TRANSLATE_NOOP("Commands", "ブルー スタイル(&B)"), "", "", nullptr},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, QT_TRANSLATE_NOOP("Commands", "ブラック スタイル(&L)"), "", "", nullptr},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, QT_TRANSLATE_NOOP("Commands", "シルバー スタイル(&S)"), "", "", nullptr},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, QT_TRANSLATE_NOOP("Commands", "アクア スタイル(&A)"), "", "", nullptr},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Commands", "バージョン情報 Brenno(&A)..."), "",
     QT_TRANSLATE_NOOP("Commands", "プログラム情報、バージョン、著作権を表示します。\nバージョン情報"), "about"},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "印刷(&P)..."), "Ctrl+P",
     QT_TRANSLATE_NOOP("Commands", "作業中のドキュメントを印刷\n印刷"), "print"},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "印刷プレビュー(&V)"), "",
     QT_TRANSLATE_NOOP("Commands", "印刷イメージを表示\n印刷プレビュー"), nullptr},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("Commands", "次のペイン"), "F6",
     QT_TRANSLATE_NOOP("Commands", "次のウィンドウ ペインに切り替え\n次のペイン"), nullptr},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("Commands", "前のペイン"), "Shift+F6",
     QT_TRANSLATE_NOOP("Commands", "前のウィンドウ ペインに切り替え\n前のペイン"), nullptr},
};

QString promptPart(const CommandInfo& command, int part)
{
    // The prompt is translated whole and then split, so a translation must keep the newline: part
    // 0 is the status tip and part 1 the tool tip. A prompt without a newline has an empty part 1.
    return QCoreApplication::translate("Commands", command.prompt).section(QLatin1Char('\n'), part, part);
}

QList<QKeySequence> shortcutsOf(const CommandInfo& command)
{
    QList<QKeySequence> keys;
    // Only "; " with the space separates keys. An empty keys string yields no shortcuts, and
    // PortableText reads names such as "Ctrl+Shift+C" the same in every locale.
    for (const QString& key : QString::fromUtf8(command.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts))
        keys.append(QKeySequence(key, QKeySequence::PortableText));
    return keys;
}

}  // namespace

const CommandInfo* findCommand(int id)
{
    // A linear scan over the table.
    for (const CommandInfo& command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

QList<int> allCommandIds()
{
    // The ids are returned in table order, which is the order in which the commands are declared
    // above.
    QList<int> ids;
    for (const CommandInfo& command : kCommands)
        ids.append(command.id);
    return ids;
}

// The source text is the lookup key, so any change to a table string drops its existing
// translation until the translation files are updated.
QString commandText(const CommandInfo& command) { return QCoreApplication::translate("Commands", command.text); }

QString commandStatusTip(const CommandInfo& command) { return promptPart(command, 0); }

QString commandToolTip(const CommandInfo& command) { return promptPart(command, 1); }

QIcon commandIcon(int id)
{
    const CommandInfo* command = findCommand(id);
    // Commands without an icon name, and ids not in the table, get a null QIcon.
    if (!command || !command->icon)
        return QIcon();
    // The name maps to an SVG in the Qt resources, so "save" loads ":/icons/save.svg".
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(command->icon)));
}

QAction* makeCommandAction(int id, QObject* parent, WithShortcuts withShortcuts)
{
    const CommandInfo* command = findCommand(id);
    // The id must be in the table.
    Q_ASSERT(command);
    auto* action = new QAction(commandText(*command), parent);
    // The id stored here is what commandIdOf and the command catalog use to identify the action.
    action->setData(id);
    action->setStatusTip(commandStatusTip(*command));
    const QString toolTip = commandToolTip(*command);
    // With no tool-tip part the action keeps the tool tip Qt derives from its text.
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setIcon(commandIcon(id));
    // The icon appears on toolbars but not beside the menu entry.
    action->setIconVisibleInMenu(false);
    // Qt treats one key held by two enabled actions as ambiguous and fires neither, so only one
    // action per command should carry the keys.
    if (withShortcuts == WithShortcuts::Yes)
        action->setShortcuts(shortcutsOf(*command));
    return action;
}

// Returns 0 for an action that has no int data, such as one not made by makeCommandAction.
int commandIdOf(const QAction* action) { return action->data().toInt(); }
