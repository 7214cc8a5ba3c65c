// The pens of several curves on one graph. The first curve keeps the pane's
// colour and a solid line; the others take a colour and a dash pattern from
// two cycles, so that they stay apart on screen and in black-and-white print.
#pragma once
#include <cstddef>

#include "plot/curve_family.h"
#include "plot/graph_parts.h"

// Half way to white: a previous run, a Nyquist curve's mirror.
Colorref lighterColor(Colorref color);

// The look of the family's curve at index, given the pane's look for one curve.
CurveLook familyCurveLook(const CurveLook& paneLook, const CurveLabel& label, size_t index);
