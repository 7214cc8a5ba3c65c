// A run's time points by the Fourier series inversion, evaluated through the
// engine: first a look along the line of the latest time for peaks of |F|
// (resonances whose frequency every period's terms must reach twice over),
// then the terms of shared periods 2τ, τ = t_0 1.25^j from the earliest time
// t_0 on: a time t takes its level from the first τ at or above it and checks
// it with the next; for a tolerance, rounds double the terms of the periods
// of the times whose estimate is still at or above it. Last, the times whose
// periods' lines have passed a singularity of F (see fourier_strip_check.h)
// are unknown.
#pragma once
#include <string>
#include <vector>

#include "analysis/model/analysis_settings.h"
#include "lang/result_points.h"
#include "lang/workareas.h"

struct EvaluationTally;
struct RunProgress;

struct FourierChoice {
    bool reached = false;        // every estimate below the tolerance
    long long evaluations = 0;   // of the program, the look for peaks included
    int leastOrder = 0, mostOrder = 0;  // M over the points the inversion reached
    int pointsAbove = 0;         // at or above the tolerance, or unknown
    double firstTimeAbove = 0, lastTimeAbove = 0;
};

// What a run that tries the Fourier series inversion keeps while it computes.
struct FourierRun {
    FourierChoice choice;
    std::vector<double> errors = std::vector<double>(kResultCapacity);
    bool fellBack = false;  // the run kept FILT, where the inversion could not vouch for every level
};

// Writes w.filtPoints and errors (one a point, kResultCapacity long) for
// settings' time range and returns the number of points, 0 when progress
// asked to stop. Without a tolerance, every point keeps its first terms.
// tally adds up what the evaluations met.
int fourierInverse(WorkAreas& w, int probe, const AnalysisSettings& settings, RunProgress* progress,
                   EvaluationTally& tally, double* errors, FourierChoice& choice);

// The note below the run's message, and the CSV's first line: what the
// inversion reached, and whether the run kept its levels or FILT's.
std::string fourierChoiceNote(const FourierChoice& choice, double tolerance, bool kept);
