// How the modern graph draws its text, chosen for the picture it goes into.
#pragma once
#include <QString>

struct PlotLook {
    // Text height in pixels; points when drawn at 72 dpi (PDF, SVG).
    double fontPixels = 9;
    // The family of every text on the graph; empty for the application's default.
    QString fontFamily;
};
