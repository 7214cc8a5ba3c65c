// The loop's graphs, Nyquist or Nichols, drawn from the sampled curve in the
// Bode pane's look, on screen or off-screen into picture bytes.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>

#include "analysis/display_settings.h"
#include "analysis/nyquist_sampling.h"
#include "plot/plot_look.h"
#include "plot/plot_series.h"

class QCustomPlot;

enum class LoopGraphKind { Nyquist, Nichols };

struct LoopGraphRequest {
    LoopGraphKind kind = LoopGraphKind::Nyquist;
    BodeDisplaySettings bode;
    bool closedLoopCircles = false;  // Nyquist only
};

// The points the graph draws the curve through, in the order of omega.
Curve loopGraphPoints(const NyquistCurve& curve, LoopGraphKind kind);

void drawLoopGraph(QCustomPlot& plot, const NyquistCurve& curve, const LoopGraphRequest& request, const PlotLook& look);

// size: pixels for raster formats, points for PDF and SVG; the extension of
// path chooses the format. false with reason set on failure.
bool encodeLoopGraph(const QString& path, const NyquistCurve& curve, const LoopGraphRequest& request, QSizeF size,
                     QByteArray& bytes, QString& reason);
