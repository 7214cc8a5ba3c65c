// An estimate of the error of every level of a FILT run. The method's error
// has two parts that move apart with a = A + Bt: the discretisation error,
// about -e^(-2a) f(3t), shrinks as a grows, while the truncated series'
// error grows about like e^a. A second inversion with A raised by 2 and
// twice the terms is the more accurate one as to discretisation, so the
// difference of the two levels, divided by 1 - e^(-4) for what remains of
// the second one's discretisation error, is close to the first one's error;
// the second one's own truncation error, which A raised by 2 can make larger
// than the first one's, is added as the change of its level when its series
// stops one pair earlier. The estimate takes 2.5 times the largest such sum
// within the method's resolution around the time (3 t over its number of
// terms, at least the neighbouring points), since the truncation error
// oscillates and the two inversions oscillate differently, and adds the
// rounding of both sums.
//
// The estimate is unknown (infinite) where the inversions cannot resolve the
// function, rather than a small number that would vouch for the level:
// - where the second inversion's levels grow to more than twice the first's
//   near the time, and above their own truncation and rounding, as they do when the line Re s = a/t lies at or left of a
//   singularity of F (the function grows faster than the line allows);
// - where F holds a peak beyond the frequencies the second inversion
//   reaches at that time whose share of f(t), times 2.5, exceeds the
//   estimate (a resonance that neither series sees).
#pragma once
#include "analysis/model/analysis_settings.h"
#include "analysis/filt/filt_second_inversion.h"
#include "lang/result_points.h"

// errors[i] for points[i]; the points are the run's, with settings' FILT
// parameters, and second[i] the second inversion at the same time.
void estimateLevelErrors(const TimePoint* points, int count, const AnalysisSettings& settings,
                         const SecondInversionLevel* second, double* errors);

// Half the width of the window around a time: beyond the neighbouring
// points, every point this close takes part in its estimate.
double levelErrorWindowHalfWidth(double t, const AnalysisSettings& settings);
