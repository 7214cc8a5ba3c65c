// A curve cut to a rectangle of axis ranges. SVG files from Qt carry no clip
// paths, so lines that leave the axes must end at their edges before drawing.
#pragma once
#include "plot/plot_series.h"

struct ClipBox {
    double left;
    double right;
    double bottom;
    double top;
};

// The parts of the curve's line inside box; a NaN level separates the parts.
Curve clippedCurve(const Curve& curve, const ClipBox& box);
