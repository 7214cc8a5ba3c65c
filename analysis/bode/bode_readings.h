// Stability margins, bandwidth and peak of the probed H(j omega), read off a
// search of H over the swept range (not the sweep's points, so a coarse and a
// fine sweep read alike): every crossing located between its samples, then
// refined on H itself to full precision.
#pragma once
#include "analysis/engine/probed_function.h"
#include "analysis/model/readings.h"
#include "lang/result_points.h"

// points: the run's sweep, increasing in omega; its first and last omegas are
// the range. Where the gain or the phase crosses its level more than once,
// the margin nearest zero is kept, with its frequency.
BodeReadings bodeReadings(const FrequencyPoint* points, int count, ProbedFunction& h);
