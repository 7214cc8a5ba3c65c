// The rows that turn a run into a family of curves, the same in both
// settings panes: further functions to draw, and a constant's numbers.
#pragma once
#include <vector>

#include "analysis/family/family_text.h"
#include "panes/property_grid_rows.h"

template <class Record>
std::vector<GridRow<Record>> familyRows()
{
    using Row = GridRow<Record>;
    return {
        Row::group(QT_TRANSLATE_NOOP("PaneRows", "曲線の比較")),
        Row::text(
            QT_TRANSLATE_NOOP("PaneRows", "比較する関数"),
            QT_TRANSLATE_NOOP("PaneRows", "プローブの関数と並べて描く関数名(カンマ区切り、凡例では PROBE と名前)"),
            &Record::compareFunctions),
        Row::text(
            QT_TRANSLATE_NOOP("PaneRows", "パラメータ変化"),
            QT_TRANSLATE_NOOP("PaneRows", "定数を変えて曲線ごとに解析:K=1,2,5 または K=1..10:5(1 から 10 までの 5 値)"),
            &Record::varyText),
        Row::choice(QT_TRANSLATE_NOOP("PaneRows", "パラメータ間隔"), QT_TRANSLATE_NOOP("PaneRows", "等差"),
                    {{QT_TRANSLATE_NOOP("PaneRows", "等比"), 1}, {QT_TRANSLATE_NOOP("PaneRows", "等差"), 0}},
                    QT_TRANSLATE_NOOP("PaneRows", "FROM..TO:N の値の間隔(等比は両端が正のとき)"),
                    &Record::varyGeometric),
    };
}

// The family the pane asks for, as the view keeps it.
template <class Record>
FamilyText familyTextOf(const Record& values)
{
    return FamilyText{values.compareFunctions.toStdString(), values.varyText.toStdString(), values.varyGeometric != 0};
}
