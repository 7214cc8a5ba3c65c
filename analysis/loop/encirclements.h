// Stability read off the Nyquist curve of a loop L: the clockwise
// encirclements of -1 over the whole contour, omega from -end to end (the
// negative half is the mirror of the positive one), counted from the unwrapped
// angle of 1 + L; and the least distance of L(j omega) from -1 (1 / Ms).
#pragma once
#include "analysis/loop/nyquist_sampling.h"
#include "analysis/engine/probed_function.h"
#include "analysis/model/readings.h"

struct Encirclements {
    Reading clockwise;           // N; empty with the reason when the count is not reliable
    Reading leastDistance;       // the least |1 + L| over the contour
    Reading leastDistanceOmega;  // rad/s, where it lies
};

// A curve passing nearer -1 than this gives no count: the least error in the model could change it.
constexpr double kNearestCountedDistance = 1e-3;
// The count is a whole number within this many turns, or it is not reliable.
constexpr double kWholeTurnTolerance = 0.05;

// h: the loop the curve was sampled from, for the least distance to full precision.
Encirclements countEncirclements(const NyquistCurve& curve, ProbedFunction& h);
