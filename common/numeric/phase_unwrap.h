// The phase followed along a sweep: each point takes the turn that keeps it
// nearest its neighbour, so the curve has no jumps of a full turn.
#pragma once
#include <vector>

// fullTurn: 360 for degrees, 2*pi for radians. NaN points are kept and skipped.
std::vector<double> unwrappedPhase(const std::vector<double>& wrapped, double fullTurn);
