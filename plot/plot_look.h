// How the modern graph draws its text and lines, chosen for the picture it goes into.
#pragma once
#include <QString>

struct PlotLook {
    // Text height in pixels; points when drawn at 72 dpi (PDF, SVG).
    double fontPixels = 9;
    // The family of every text on the graph; empty for the application's default.
    QString fontFamily;
    // Pixels (points in PDF and SVG) of a curve's pen for each unit of the
    // panes' line width: on screen one; in a report picture a half, so that
    // the panes' 2 draws lines about 1 pt wide at 160 mm.
    double penScale = 1;
};
