/*
 * Defines the BODE settings pane: the rows of its property grid, the grid that keeps a
 * BodePaneValues copy, and the dock pane and toolbar that wrap it. bodeRows lists the run rows,
 * then the graph rows, then the shared family rows. Each row is bound to one field or to a
 * function that sets fields from a choice. When the view pushes values in through
 * SetAnalysisValues or SetGraphValues, the grid shows each value in the row named by the same
 * label text and also stores it in values_, so the shown text and the copy agree. A label passed
 * to a show call must therefore match its row's label exactly.
 */
#include "panes/properties_wnd_bode.h"

#include "gui/commands/command_ids.h"
#include "panes/family_rows.h"

namespace {

using Row = GridRow<BodePaneValues>;

// "周波数 vs ゲイン", "周波数 vs 位相", "周波数 vs ゲイン＆位相".
void applyCurves(BodePaneValues& values, int choice)
{
    // The choice must be 0, 1 or 2, the values kCurveChoices gives: gain only, phase only, or
    // both.
    static constexpr int kCurves[][2] = {{1, 0}, {0, 1}, {1, 1}};
    values.showGain = kCurves[choice][0];
    values.showPhase = kCurves[choice][1];
}

// Shared by the sweep-unit row and the axis-unit row; 0 stands for Hz and 1 for rad/sec.
const std::vector<GridChoice> kFrequencyUnits = {{"Hz", 0}, {"rad/sec", 1}};
// Each entry's value equals its index in the vector, which lets showCurves read
// kCurveChoices[choice].text directly.
const std::vector<GridChoice> kCurveChoices = {{QT_TRANSLATE_NOOP("PaneRows", "周波数 vs ゲイン"), 0},
                                               {QT_TRANSLATE_NOOP("PaneRows", "周波数 vs 位相"), 1},
                                               {QT_TRANSLATE_NOOP("PaneRows", "周波数 vs ゲイン＆位相"), 2}};

std::vector<Row> bodeRows()
{
    // Most rows are bound to a single member. The curve row writes through applyCurves and the
    // data-display row through applyDataDisplay, and the font row has no field. The sweep-spacing
    // row stores 0 for its first entry and 1 for its second because the field counts arithmetic
    // spacing, the reverse of the family row's varyGeometric.
    std::vector<Row> rows = {
        Row::group(QT_TRANSLATE_NOOP("PaneRows", "解析設定")),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "解析開始周波数"), 0.1f,
                    QT_TRANSLATE_NOOP("PaneRows", "解析 開始周波数"), &BodePaneValues::sweepStart),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "解析終了周波数"), 20.0f,
                    QT_TRANSLATE_NOOP("PaneRows", "解析 終了周波数"), &BodePaneValues::sweepEnd),
        Row::integer(QT_TRANSLATE_NOOP("PaneRows", "解析データ数"), 80, QT_TRANSLATE_NOOP("PaneRows", "解析 データ数"),
                     &BodePaneValues::sweepCount),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "解析周波数単位"), "rad/sec", kFrequencyUnits,
                    QT_TRANSLATE_NOOP("PaneRows", "解析 周波数単位"), &BodePaneValues::sweepInOmega),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "解析周波数間隔"), QT_TRANSLATE_NOOP("PaneRows", "等差"),
                    {{QT_TRANSLATE_NOOP("PaneRows", "等比"), 0}, {QT_TRANSLATE_NOOP("PaneRows", "等差"), 1}},
                    QT_TRANSLATE_NOOP("PaneRows", "解析 周波数間隔"), &BodePaneValues::sweepArithmetic),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "ソース内指定"), QT_TRANSLATE_NOOP("PaneRows", "無効"),
                    {{QT_TRANSLATE_NOOP("PaneRows", "無効"), 0}, {QT_TRANSLATE_NOOP("PaneRows", "有効"), 1}},
                    QT_TRANSLATE_NOOP("PaneRows", "プログラムソース内のFREQ、OMEGAによる指定:無効／有効"),
                    &BodePaneValues::useProgramFreq),

        Row::group(QT_TRANSLATE_NOOP("PaneRows", "グラフ表示設定")),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "グラフ表示選択"),
                    QT_TRANSLATE_NOOP("PaneRows", "周波数 vs ゲイン＆位相"), kCurveChoices,
                    QT_TRANSLATE_NOOP("PaneRows", "周波数 vs ゲイン,  周波数 vs 位相 表示選択設定"), applyCurves),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "最小周波数"), 0.1f,
                    QT_TRANSLATE_NOOP("PaneRows", "ボード線図 最小周波数"), &BodePaneValues::freqAxisMin),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "最大周波数"), 20.0f,
                    QT_TRANSLATE_NOOP("PaneRows", "ボード線図 最大周波数"), &BodePaneValues::freqAxisMax),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "周波数単位"), "rad/sec", kFrequencyUnits,
                    QT_TRANSLATE_NOOP("PaneRows", "ボード線図 周波数単位"), &BodePaneValues::radianUnits),
        Row::choice(
            QT_TRANSLATE_NOOP("PaneRows", "周波数軸"), QT_TRANSLATE_NOOP("PaneRows", "リニアスケール"),
            {{QT_TRANSLATE_NOOP("PaneRows", "LOGスケール"), 0}, {QT_TRANSLATE_NOOP("PaneRows", "リニアスケール"), 1}},
            QT_TRANSLATE_NOOP("PaneRows", "ボード線図 周波数間隔"), &BodePaneValues::linearFreqAxis),
        Row::choice(
            QT_TRANSLATE_NOOP("PaneRows", "ゲイン軸"), QT_TRANSLATE_NOOP("PaneRows", "リニアスケール"),
            {{QT_TRANSLATE_NOOP("PaneRows", "dBスケール"), 0}, {QT_TRANSLATE_NOOP("PaneRows", "リニアスケール"), 1}},
            QT_TRANSLATE_NOOP("PaneRows", "ボード線図 ゲイン軸"), &BodePaneValues::linearGain),
        Row::subgroup(QT_TRANSLATE_NOOP("PaneRows", "ゲイン dBスケール設定")),
        Row::number("REF", 0.0f, QT_TRANSLATE_NOOP("PaneRows", "dBスケール REF"), &BodePaneValues::dbRef).inSubgroup(),
        Row::number("DIV", 20.0f, QT_TRANSLATE_NOOP("PaneRows", "dBスケール DIV"), &BodePaneValues::dbDiv).inSubgroup(),
        Row::subgroup(QT_TRANSLATE_NOOP("PaneRows", "ゲイン リニアスケール設定")),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "最小"), 0.0f, QT_TRANSLATE_NOOP("PaneRows", "リニアスケール 最小"),
                    &BodePaneValues::linGainMin)
            .inSubgroup(),
        Row::number(QT_TRANSLATE_NOOP("PaneRows", "最大"), 20.0f, QT_TRANSLATE_NOOP("PaneRows", "dリニアスケール 最大"),
                    &BodePaneValues::linGainMax)
            .inSubgroup(),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "位相表示"), "-360...0deg",
                    {{"-180...+180deg", 1}, {"-360...0deg", 0}}, QT_TRANSLATE_NOOP("PaneRows", "位相表示"),
                    &BodePaneValues::phaseRange),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "データ表示"), QT_TRANSLATE_NOOP("PaneRows", "点 + 線"),
                    dataDisplayChoices(), QT_TRANSLATE_NOOP("PaneRows", "グラフ内 データ点、線 表示設定"),
                    applyDataDisplay<BodePaneValues>),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "線幅"), "2", lineWidthChoices(), "1 ... 5",
                    &BodePaneValues::lineWidth),
        Row::colour(QT_TRANSLATE_NOOP("PaneRows", "ゲイン表示色"), 0x0000FF,
                    QT_TRANSLATE_NOOP("PaneRows", "ゲイン表示色を指定します"), &BodePaneValues::gainColor),
        Row::colour(QT_TRANSLATE_NOOP("PaneRows", "位相表示色"), 0xFF0000,
                    QT_TRANSLATE_NOOP("PaneRows", "位相表示色を指定します"), &BodePaneValues::phaseColor),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "読み取り値表示"), QT_TRANSLATE_NOOP("PaneRows", "無効"),
                    {{QT_TRANSLATE_NOOP("PaneRows", "無効"), 0}, {QT_TRANSLATE_NOOP("PaneRows", "有効"), 1}},
                    QT_TRANSLATE_NOOP("PaneRows", "ゲイン余裕、位相余裕、帯域幅、ピークをグラフに記入:無効／有効"),
                    &BodePaneValues::showReadings),
        Row::font(QT_TRANSLATE_NOOP("PaneRows", "フォント"),
                  QT_TRANSLATE_NOOP("PaneRows", "グラフ内のフォントを指定します")),
        Row::choice(kGraphStyleRow, QT_TRANSLATE_NOOP("PaneRows", "クラシック"), graphStyleChoices(),
                    QT_TRANSLATE_NOOP("PaneRows", "グラフのスタイル:クラシック／モダン"), &BodePaneValues::graphStyle),
        Row::integer(QT_TRANSLATE_NOOP("PaneRows", "開ループ不安定極の数 P"), 0,
                     QT_TRANSLATE_NOOP("PaneRows", "ナイキスト線図の安定判定に使う開ループの不安定極の数"),
                     &BodePaneValues::openLoopUnstablePoles),
    };
    // The family rows are appended last, so they sit at the bottom of the grid. They are moved out
    // of the temporary vector, which is discarded afterwards.
    for (Row& row : familyRows<BodePaneValues>())
        rows.push_back(std::move(row));
    return rows;
}

}  // namespace

// The icon is loaded from the Qt resource path, so the SVG must be compiled into the application's
// resources.
CPropertiesToolBarBODE::CPropertiesToolBarBODE(QWidget* parent)
    : PropertiesToolBar(QIcon(QStringLiteral(":/icons/bode.svg")), tr("ボード線図 作成"), parent)
{
}

// The grid gets two command ids, one for ordinary row edits and one for font changes, so the font
// is reported apart from the values copyBodePaneValues takes.
CMFCPropertyGridPlusCtrlBODE::CMFCPropertyGridPlusCtrlBODE(QWidget* parent)
    : RecordGrid(bodeRows(), ID_PROPERTY_BODE_ITEM_CHANGED, ID_PROPERTY_BODE_ITEM_FONT_CHANGED, parent)
{
}

// Only the five sweep rows are set. useProgramFreq and every graph value keep what the grid
// already held.
void CMFCPropertyGridPlusCtrlBODE::SetAnalysisValues(double sweepStart, double sweepEnd, int sweepCount,
                                                     int sweepInOmega, int sweepArithmetic)
{
    // Each value is shown first and then stored, so values_ matches what the grid displays.
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "解析開始周波数"), sweepStart);
    values_.sweepStart = sweepStart;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "解析終了周波数"), sweepEnd);
    values_.sweepEnd = sweepEnd;
    showInteger(QT_TRANSLATE_NOOP("PaneRows", "解析データ数"), sweepCount);
    values_.sweepCount = sweepCount;
    // The two-entry choice rows are set by their stored int rather than by entry text.
    showSwitch(QT_TRANSLATE_NOOP("PaneRows", "解析周波数単位"), sweepInOmega);
    values_.sweepInOmega = sweepInOmega;
    showSwitch(QT_TRANSLATE_NOOP("PaneRows", "解析周波数間隔"), sweepArithmetic);
    values_.sweepArithmetic = sweepArithmetic;
}

// Only the axis and curve settings are pushed. Line width, colours, markers, numbers, readings and
// phase range are left as they are.
void CMFCPropertyGridPlusCtrlBODE::SetGraphValues(int showGain, int showPhase, double freqAxisMin,
                                                  double freqAxisMax, int radianUnits, int linearFreqAxis,
                                                  double dbRef, double dbDiv, double linGainMin, double linGainMax,
                                                  int linearGain)
{
    // Turns the gain and phase flags into one of the three curve choices and stores it back
    // through applyCurves.
    showCurves(showGain, showPhase);
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "最小周波数"), freqAxisMin);
    values_.freqAxisMin = freqAxisMin;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "最大周波数"), freqAxisMax);
    values_.freqAxisMax = freqAxisMax;
    showSwitch(QT_TRANSLATE_NOOP("PaneRows", "周波数単位"), radianUnits);
    values_.radianUnits = radianUnits;
    showSwitch(QT_TRANSLATE_NOOP("PaneRows", "周波数軸"), linearFreqAxis);
    values_.linearFreqAxis = linearFreqAxis;
    showSwitch(QT_TRANSLATE_NOOP("PaneRows", "ゲイン軸"), linearGain);
    values_.linearGain = linearGain;
    // REF and DIV are labels of the dB subgroup rows and are not marked for translation, so they
    // are matched as written.
    showNumber("REF", dbRef);
    values_.dbRef = dbRef;
    showNumber("DIV", dbDiv);
    values_.dbDiv = dbDiv;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "最小"), linGainMin);
    values_.linGainMin = linGainMin;
    showNumber(QT_TRANSLATE_NOOP("PaneRows", "最大"), linGainMax);
    values_.linGainMax = linGainMax;
}

// Only gain, only phase, or both for anything else.
void CMFCPropertyGridPlusCtrlBODE::showCurves(int showGain, int showPhase)
{
    // Flags 1/0 give choice 0, 0/1 give 1, and 1/1 give 2. An unexpected pair such as 0/0 also
    // gives 2, after which applyCurves stores 1/1, so values_ can differ from the flags passed in.
    int choice = 2;
    if (showGain == 1 && showPhase == 0)
        choice = 0;
    else if (showGain == 0 && showPhase == 1)
        choice = 1;
    // The choice is shown by its entry text, and the values are then stored from the same index.
    showChoice(QT_TRANSLATE_NOOP("PaneRows", "グラフ表示選択"), kCurveChoices[choice].text);
    applyCurves(values_, choice);
}

// ID_BODE_ANALYSIS is the same run command the editor's toolbar sends through commandSent.
CPropertiesWndBODE::CPropertiesWndBODE(QWidget* parent) : RecordPane(tr("BODE 設定"), ID_BODE_ANALYSIS, parent) {}

void CPropertiesWndBODE::SetAnalysisValues(double start, double end, int count, int inOmega, int arithmetic)
{
    // Only forwards to the grid, which does both the display and the stored copy.
    grid_->SetAnalysisValues(start, end, count, inOmega, arithmetic);
}

void CPropertiesWndBODE::SetGraphValues(int showGain, int showPhase, double freqAxisMin, double freqAxisMax,
                                        int radianUnits, int linearFreqAxis, double dbRef, double dbDiv,
                                        double linGainMin, double linGainMax, int linearGain)
{
    // The arguments go on in the same order the grid's SetGraphValues takes them.
    grid_->SetGraphValues(showGain, showPhase, freqAxisMin, freqAxisMax, radianUnits, linearFreqAxis, dbRef,
                          dbDiv, linGainMin, linGainMax, linearGain);
}
