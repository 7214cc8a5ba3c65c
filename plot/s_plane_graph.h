// The s-plane graph: poles (✕) and zeros (○) with their multiplicities, and a
// root locus's branches with arrows towards increasing value, its crossings
// of the imaginary axis labelled with the value and the frequency there. The
// imaginary axis is drawn, the right half-plane lightly shaded, and on
// request the lines of constant damping ratio and the arcs of constant
// natural frequency. Both axes keep one scale.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <vector>

#include "analysis/loop/root_locus.h"
#include "plot/plot_look.h"

class QCustomPlot;

struct SPlaneGraphContent {
    std::vector<ZeroOrPole> poles;
    std::vector<ZeroOrPole> zeros;
    const RootLocus* locus = nullptr;  // its open loop's poles and zeros are marked too
    QString constant;                  // the varied constant's name, in the crossings' labels
    // The region searched: a locus's view covers it; a map's view covers
    // what was found, or the region when nothing was.
    SRegion region{-10, 10, -10, 10};
    bool dampingGuides = false;
};

// The damping ratios whose lines the guides draw.
const std::vector<double>& dampingGuideRatios();

void drawSPlaneGraph(QCustomPlot& plot, const SPlaneGraphContent& content, const PlotLook& look);

// size: pixels for raster formats, points for PDF and SVG; the extension of
// path chooses the format. false with reason set on failure.
bool encodeSPlaneGraph(const QString& path, const SPlaneGraphContent& content, QSizeF size, QByteArray& bytes,
                       QString& reason);

// The names the graph gives its parts, for the readout.
QString poleMarkName();
QString zeroMarkName();
QString crossingMarkName();

// "K = 6, ω = 1.414": a crossing's label.
QString crossingLabel(const QString& constant, const AxisCrossing& crossing);

// The readout of a pole or zero: its value, damping ratio and natural frequency.
QString sPlanePointReading(double re, double im);
