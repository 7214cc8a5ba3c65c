// The phase of a Bode sweep as H turns between its points: H itself is
// sampled between neighbouring points wherever the phase may turn by more
// than a quarter turn, as the readings' search samples it, and the phase is
// followed along those samples. The points' own phases (the listings, the
// CSV) stay as the run computed them; the graph draws these.
#pragma once
#include <string>
#include <vector>

#include "lang/result_points.h"

class ProbedFunction;

struct SweepPhase {
    // Radians, one for each point, continuous from the first point's
    // argument; NaN where H is not finite or zero. Empty when the program's
    // value does not depend on s alone, so that H cannot be sampled after the run.
    std::vector<double> radians;
    // Neighbouring points between which the phase turns by more than half a
    // turn: there the sweep is too coarse to show the curve's shape.
    int coarseSteps = 0;
};

SweepPhase followSweepPhase(ProbedFunction& h, const FrequencyPoint* points, int count);

// The run's note when the sweep is too coarse somewhere, else empty.
std::string coarseSweepNote(const SweepPhase& phase);
