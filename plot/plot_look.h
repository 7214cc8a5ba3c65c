// How large the modern graph draws its text, chosen for the picture it goes into.
#pragma once

struct PlotLook {
    // Text height in pixels; points when drawn at 72 dpi (PDF, SVG).
    double fontPixels = 9;
};
