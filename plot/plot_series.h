// The curves of a finished run as the modern graph draws them, in the units
// the display settings choose. A level that cannot be drawn (a gain of zero in
// dB) is NaN, which breaks the line; a frequency of zero on a logarithmic axis
// is left out.
#pragma once
#include <vector>

#include "analysis/model/view_data.h"

struct Curve {
    std::vector<double> x;
    std::vector<double> y;
};

struct BodeCurves {
    Curve gain;
    Curve phase;  // continuous: followed between the points, or unwrapped along them
    // The phase turns by more than half a turn between some neighbouring
    // points: the curve through them cannot show its shape there.
    bool coarsePhase = false;
};

BodeCurves bodeCurves(const ViewData& view);
Curve timeCurve(const ViewData& view);

// The smallest and largest finite values; false when there are none.
bool finiteExtent(const std::vector<double>& values, double& low, double& high);
