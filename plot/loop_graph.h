// The loop's graphs, Nyquist or Nichols, drawn from the sampled curve in the
// Bode pane's look, on screen or off-screen into picture bytes.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <vector>

#include "analysis/model/display_settings.h"
#include "analysis/loop/nyquist_sampling.h"
#include "plot/curve_family.h"
#include "plot/nichols_graph.h"
#include "plot/plot_look.h"
#include "plot/plot_series.h"

class QCustomPlot;

enum class LoopGraphKind { Nyquist, Nichols };

struct LoopGraphRequest {
    LoopGraphKind kind = LoopGraphKind::Nyquist;
    BodeDisplaySettings bode;
    bool closedLoopCircles = false;  // Nyquist only
    NicholsPhaseView nicholsView = NicholsPhaseView::Auto;
};

// A family's curve and its legend's name; the first curve of a family, or a
// single run's curve with an empty name, takes the Bode pane's look.
struct NamedLoopCurve {
    CurveLabel label;
    const NyquistCurve* curve = nullptr;
};

// The points the graph draws the curve through, in the order of omega.
Curve loopGraphPoints(const NyquistCurve& curve, LoopGraphKind kind);

// Several curves: each in its colour and dash pattern, named in a legend.
void drawLoopGraph(QCustomPlot& plot, const std::vector<NamedLoopCurve>& curves, const LoopGraphRequest& request,
                   const PlotLook& look);

// size: pixels for raster formats, points for PDF and SVG; the extension of
// path chooses the format. false with reason set on failure.
bool encodeLoopGraph(const QString& path, const std::vector<NamedLoopCurve>& curves, const LoopGraphRequest& request,
                     QSizeF size, QByteArray& bytes, QString& reason);
