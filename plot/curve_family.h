// Several curves on one graph: functions side by side, a parameter varied,
// the previous run kept lighter. Each curve carries what its legend says and
// how it stands out from the others.
#pragma once
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/model/display_settings.h"
#include "plot/plot_series.h"

struct CurveLabel {
    QString name;
    // None: the first curve takes the pane's colour, the others the family's colour cycle.
    std::optional<Colorref> color;
    // Drawn lighter and thinner, without point marks, as a previous run is.
    bool lighter = false;
};

struct NamedBodeCurves {
    CurveLabel label;
    BodeCurves curves;
};

struct NamedTimeCurve {
    CurveLabel label;
    Curve curve;
};

// The name the legend gives a previous run kept on the graph.
inline QString previousRunName() { return QCoreApplication::translate("Graph", "前回"); }
