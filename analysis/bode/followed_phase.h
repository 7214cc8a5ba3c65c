// The phase of a Bode sweep followed as H turns between its points: H itself
// is sampled between neighbouring points wherever the phase may turn by more
// than a quarter turn, as the readings' search samples it, and the phase is
// followed along those samples.
#pragma once
#include <string>

#include "analysis/model/sweep_phase.h"
#include "lang/result_points.h"

class ProbedFunction;

SweepPhase followSweepPhase(ProbedFunction& h, const FrequencyPoint* points, int count);

// The run's note when the sweep is too coarse somewhere, else empty.
std::string coarseSweepNote(const SweepPhase& phase);
