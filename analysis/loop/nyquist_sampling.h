// The curve of the probed H(s) for the Nyquist and Nichols plots. Its samples
// start from the sweep's points and are refined until neighbours differ by
// about 5 degrees in phase and 5 percent in gain, or lie within a pixel of
// each other, so that a delay's spiral and a narrow resonance are drawn
// smooth. The samples reach down to omega = 0 below the sweep's range, since
// the encirclements of -1 are counted over the whole contour.
#pragma once
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/bode/frequency_search.h"
#include "lang/result_points.h"

struct RunProgress;
struct WorkAreas;

// The curve holds at most this many samples.
constexpr int kNyquistSampleCap = 100000;

struct NyquistCurve {
    // Increasing in omega, finite values only, phases unwrapped from the first.
    std::vector<FrequencySample> samples;
    // samples[firstInRange] is the first within the sweep's range; those
    // before it lie below the range, down to omega = 0.
    size_t firstInRange = 0;
    // The samples are H(shift + j omega). Above 0 when H is not finite on the
    // imaginary axis (an integrator): the contour passes such poles on their right.
    double shift = 0;
    bool complete = true;    // false: the cap on samples stopped the refinement
    bool finite = true;      // false: H was not finite at some frequencies, left out
    // false: somewhere neighbours still turn a quarter turn or more apart
    // where their interval is too narrow to halve (a pole or a zero on the contour).
    bool continuous = true;
};

// 1 + H at a sample, with the slope of its logarithm: the encirclements of -1
// are counted from its angle.
FrequencySample aroundMinusOne(const FrequencySample& sample);

// sweep: the run's points, increasing in omega, count at least 2; arithmetic:
// intervals are halved in equal steps rather than equal ratios. The values
// are evaluated in the engine's batches, beside the run (the value cells and
// the division count stay as the run left them), for a program whose value
// depends on s alone. Nothing when progress asked to stop. largestShift:
// the contour passes poles on the axis no farther right than this (the
// clearance the search for the loop's poles leaves), else at a small share
// of the sweep's lowest frequency.
std::optional<NyquistCurve> sampleNyquistCurve(WorkAreas& w, int probe, const FrequencyPoint* sweep, int count,
                                               bool arithmetic, RunProgress* progress,
                                               double largestShift = INFINITY);
