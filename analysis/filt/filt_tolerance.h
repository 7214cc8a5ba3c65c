// A FILT run that chooses its own A, K1 and K2 for an error tolerance: it
// tries parameters of growing cost, estimating every level's error each
// time, and keeps the first whose estimate is below the tolerance at every
// point, or else the one that left the fewest points above it.
#pragma once
#include <functional>
#include <string>

#include "analysis/model/analysis_settings.h"
#include "lang/result_points.h"

struct FiltChoice {
    double a = 0, b = 0, k1 = 0, k2 = 0;
    bool reached = false;
    int trials = 0;
    long long evaluations = 0;  // of the program, over every trial
    int pointsAbove = 0;        // points whose estimate is at or above the tolerance, or unknown
    double firstTimeAbove = 0, lastTimeAbove = 0;
};

// What one trial does: computes the run's points with the settings' FILT
// parameters and every level's error estimate into errors; returns the
// number of points (0 when the run was stopped) and adds its evaluations.
using FiltTrial = std::function<int(const AnalysisSettings& settings, double* errors, long long& evaluations)>;

// settings.filtTolerance above 0; each trial leaves its points' times in
// trialPoints. The last trial run is the chosen one's, so its points are
// those the chosen parameters give.
FiltChoice chooseFiltParameters(const AnalysisSettings& settings, const TimePoint* trialPoints,
                                const FiltTrial& trial);

// The line the run adds below its message about the choice.
std::string filtChoiceNote(const FiltChoice& choice, double tolerance);

// Settings with the chosen parameters in place of the FILT ones.
void applyFiltChoice(const FiltChoice& choice, AnalysisSettings& settings);
