// The phase of a Bode sweep as H turns between its points, as a clean run
// followed it (analysis/bode/followed_phase.h). The points' own phases (the
// listings, the CSV) stay as the run computed them; the graph draws these.
#pragma once
#include <vector>

struct SweepPhase {
    // Radians, one for each point, continuous from the first point's
    // argument; NaN where H is not finite or zero. Empty when the program's
    // value does not depend on s alone, so that H cannot be sampled after the run.
    std::vector<double> radians;
    // Neighbouring points between which the phase turns by more than half a
    // turn: there the sweep is too coarse to show the curve's shape.
    int coarseSteps = 0;
};
