// The phase followed along a sweep, without jumps of a full turn. Samples
// that carry the slope of ln H take each step's turn from the slopes; plain
// wrapped values, as the graphs get them, take the turn nearest the previous
// point. The two give different bits, and each result is fixed, so both stay.
#pragma once
#include <vector>

#include "common/numeric/frequency_sample.h"

// Sets every sample's phase, from the first sample's argument on: each step's
// turn is what the slopes foresee, corrected by the values to the nearest
// whole turn.
void unwrapPhases(std::vector<FrequencySample>& samples);

// Each point takes the turn that keeps it nearest its neighbour. fullTurn:
// 360 for degrees, 2*pi for radians. NaN points are kept and skipped.
std::vector<double> unwrappedPhase(const std::vector<double>& wrapped, double fullTurn);
