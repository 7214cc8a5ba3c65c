/*
 * Describes the rows of a FILT settings pane as a table and builds its toolbar, grid and pane from
 * it. Each row ties a name, a default, a description line and either a FiltPaneValues field or an
 * apply function. The grid is built from that table and two command ids. SetAnalysisValues and
 * SetGraphValues show values the program computed and copy them into values_, finding each row by
 * the same untranslated name the table gives it. The window only forwards these calls to its grid.
 */
#include "panes/properties_wnd_filt.h"

#include "gui/commands/command_ids.h"
#include "analysis/model/analysis_settings.h"
#include "panes/family_rows.h"

namespace {

using Row = GridRow<FiltPaneValues>;

// Rows are returned in display order: the analysis group, then the graph display group, then the
// family rows. Each name here is the key that later lookups must repeat character for character.
std::vector<Row> filtRows()
{
    // Choice rows give their default as a shown label and map each label to the integer stored in
    // the field: 0 and 1 for the two switches, the INVERSION_ constants for the inversion method.
    // The data display row applies its choice through applyDataDisplay rather than a single field.
    std::vector<Row> rows = {
        Row::group(QT_TRANSLATE_NOOP("PaneRows", "解析設定")),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "解析開始時間"), 0.1f, QT_TRANSLATE_NOOP("PaneRows", "解析 開始時間"),
                    &FiltPaneValues::timeStart),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "解析終了時間"), 4.0f, QT_TRANSLATE_NOOP("PaneRows", "解析 終了時間"),
                    &FiltPaneValues::timeEnd),
        Row::integer(QT_TRANSLATE_NOOP("PaneRows", "解析データ数"), 40, QT_TRANSLATE_NOOP("PaneRows", "解析 データ数"),
                     &FiltPaneValues::timeCount),
        Row::number("FILT A", 4.0f, QT_TRANSLATE_NOOP("PaneRows", "FILT パラメータ A"), &FiltPaneValues::filtA),
        Row::number("FILT B", 0.0f, QT_TRANSLATE_NOOP("PaneRows", "FILT パラメータ B"), &FiltPaneValues::filtB),
        Row::number("FILT K1", 4.0f, QT_TRANSLATE_NOOP("PaneRows", "FILT パラメータ K1"), &FiltPaneValues::filtK1),
        Row::number("FILT K2", 0.2f, QT_TRANSLATE_NOOP("PaneRows", "FILT パラメータ K2"), &FiltPaneValues::filtK2),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "ソース内指定"), QT_TRANSLATE_NOOP("PaneRows", "無効"),
                    {{QT_TRANSLATE_NOOP("PaneRows", "無効"), 0}, {QT_TRANSLATE_NOOP("PaneRows", "有効"), 1}},
                    QT_TRANSLATE_NOOP("PaneRows", "プログラムソース内のTIME、FILTによる指定:無効／有効"),
                    &FiltPaneValues::useProgramTime),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "誤差推定"), QT_TRANSLATE_NOOP("PaneRows", "無効"),
                    {{QT_TRANSLATE_NOOP("PaneRows", "無効"), 0}, {QT_TRANSLATE_NOOP("PaneRows", "有効"), 1}},
                    QT_TRANSLATE_NOOP(
                        "PaneRows",
                        "各点の誤差を A をずらした2回目の逆変換で推定し、誤差帯とグラフデータの列に表示(次の解析から):"
                        "無効／有効"),
                    &FiltPaneValues::filtErrorEstimate),
        Row::number(
            QT_TRANSLATE_NOOP("PaneRows", "目標精度"), 0.0f,
            QT_TRANSLATE_NOOP("PaneRows",
                              "0 より大きいとき、各点の誤差推定がこの値を下回るよう解析し(FILT では A、K1、K2 を選び)、"
                              "選んだ値をここに表示(0:指定の値で解析)"),
            &FiltPaneValues::filtTolerance),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "逆変換法"), QT_TRANSLATE_NOOP("PaneRows", "自動"),
                    {{QT_TRANSLATE_NOOP("PaneRows", "自動"), INVERSION_AUTO},
                     {"FILT", INVERSION_FILT},
                     {QT_TRANSLATE_NOOP("PaneRows", "フーリエ級数"), INVERSION_FOURIER}},
                    QT_TRANSLATE_NOOP("PaneRows",
                                      "自動:目標精度があればフーリエ級数法を先に試し、誤差を保証できない所があれば FILT／FILT／"
                                      "フーリエ級数法(de Hoog の加速、独自の誤差推定)"),
                    &FiltPaneValues::inversionMethod),

        Row::group(QT_TRANSLATE_NOOP("PaneRows", "グラフ表示設定")),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "最小時間"), 1.0f, QT_TRANSLATE_NOOP("PaneRows", "FILT 最小時間"),
                    &FiltPaneValues::timeAxisMin),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "最大時間"), 4.0f, QT_TRANSLATE_NOOP("PaneRows", "FILT 最大時間"),
                    &FiltPaneValues::timeAxisMax),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "レベル最小"), 0.0f, QT_TRANSLATE_NOOP("PaneRows", "レベル軸 最小"),
                    &FiltPaneValues::levelMin),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "レベル最大"), 20.0f, QT_TRANSLATE_NOOP("PaneRows", "レベル軸 最大"),
                    &FiltPaneValues::levelMax),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "データ表示"), QT_TRANSLATE_NOOP("PaneRows", "点 + 線"),
                    dataDisplayChoices(), QT_TRANSLATE_NOOP("PaneRows", "グラフ内 データ点、線 表示設定"),
                    applyDataDisplay<FiltPaneValues>),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "線幅"), "2", lineWidthChoices(), "1 ... 5",
                    &FiltPaneValues::lineWidth),
        Row::colour(QT_TRANSLATE_NOOP("PaneRows", "グラフ表示色"), 0x000000,
                    QT_TRANSLATE_NOOP("PaneRows", "グラフの色を指定します"), &FiltPaneValues::curveColor),
        Row::font(QT_TRANSLATE_NOOP("PaneRows", "フォント"),
                  QT_TRANSLATE_NOOP("PaneRows", "グラフ内のフォントを指定します")),
        Row::choice(kGraphStyleRow, QT_TRANSLATE_NOOP("PaneRows", "クラシック"), graphStyleChoices(),
                    QT_TRANSLATE_NOOP("PaneRows", "グラフのスタイル:クラシック／モダン"), &FiltPaneValues::graphStyle),
    };
    // The temporary returned by familyRows lives until the loop ends, so moving each of its rows
    // out is allowed. The family rows always come after both groups.
    for (Row& row : familyRows<FiltPaneValues>())
        rows.push_back(std::move(row));
    return rows;
}

}  // namespace

// The toolbar shows the FILT icon from the resources, with the run text as its label.
CPropertiesToolBarFILT::CPropertiesToolBarFILT(QWidget* parent)
    : PropertiesToolBar(QIcon(QStringLiteral(":/icons/filt.svg")), tr("数値ラプラス逆変換 実行"), parent)
{
}

// The grid receives a fresh row table and the two command ids it reports for an edited row and for
// a changed font.
CMFCPropertyGridPlusCtrlFILT::CMFCPropertyGridPlusCtrlFILT(QWidget* parent)
    : RecordGrid(filtRows(), ID_PROPERTY_FILT_ITEM_CHANGED, ID_PROPERTY_FILT_ITEM_FONT_CHANGED, parent)
{
}

// Each value is shown in its row and also written to values_, so the stored record and the display
// agree. The lookup names must match the filtRows names exactly; with a misspelt name the value is
// still stored but shown nowhere. The table's defaults are floats, and these fields take doubles.
void CMFCPropertyGridPlusCtrlFILT::SetAnalysisValues(double timeStart, double timeEnd, int timeCount, double filtA,
                                                     double filtB, double filtK1, double filtK2)
{
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "解析開始時間"), timeStart);
    values_.timeStart = timeStart;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "解析終了時間"), timeEnd);
    values_.timeEnd = timeEnd;
    showInteger(QT_TRANSLATE_NOOP("PaneRows", "解析データ数"), timeCount);
    values_.timeCount = timeCount;
    showNumber("FILT A", filtA);
    values_.filtA = filtA;
    showNumber("FILT B", filtB);
    values_.filtB = filtB;
    showNumber("FILT K1", filtK1);
    values_.filtK1 = filtK1;
    showNumber("FILT K2", filtK2);
    values_.filtK2 = filtK2;
}

// This follows the same pattern as SetAnalysisValues, for the four graph axis rows only. Line
// width, colour, font and style are left as they are.
void CMFCPropertyGridPlusCtrlFILT::SetGraphValues(double timeAxisMin, double timeAxisMax, double levelMin,
                                                  double levelMax)
{
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "最小時間"), timeAxisMin);
    values_.timeAxisMin = timeAxisMin;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "最大時間"), timeAxisMax);
    values_.timeAxisMax = timeAxisMax;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "レベル最小"), levelMin);
    values_.levelMin = levelMin;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "レベル最大"), levelMax);
    values_.levelMax = levelMax;
}

// The pane's title is the FILT settings text, and ID_FILT_ANALYSIS is the command it is tied to.
CPropertiesWndFILT::CPropertiesWndFILT(QWidget* parent) : RecordPane(tr("FILT 設定"), ID_FILT_ANALYSIS, parent) {}

// This only forwards the call; the grid shows and stores the values.
void CPropertiesWndFILT::SetAnalysisValues(double start, double end, int count, double a, double b, double k1,
                                           double k2)
{
    grid_->SetAnalysisValues(start, end, count, a, b, k1, k2);
}

// This only forwards the call to the grid's SetGraphValues.
void CPropertiesWndFILT::SetGraphValues(double timeAxisMin, double timeAxisMax, double levelMin, double levelMax)
{
    grid_->SetGraphValues(timeAxisMin, timeAxisMax, levelMin, levelMax);
}
