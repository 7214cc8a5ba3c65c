// The samples of H(j omega) that the Bode readings are read from: a search of
// H itself over the swept range, whatever points the display sweep has. It
// samples until neighbouring samples differ little in phase and gain, and
// more finely near every level a reading looks for, so that no crossing or
// peak hides between two samples.
#pragma once
#include <vector>

#include "analysis/engine/probed_function.h"
#include "common/numeric/frequency_sample.h"

struct FrequencySearch {
    std::vector<FrequencySample> samples;  // finite values only, increasing in omega
    bool complete = true;                  // false when the cap on samples stopped it
};

// At most this many samples: H turning faster than that over the range is not followed.
constexpr int kFrequencySampleCap = 1 << 18;

// The slope at a sample whose omega and value are set, from one evaluation a
// small step above it (relative to omega, or to scale at omega = 0); false
// where the value is not finite or zero.
bool withSlope(ProbedFunction& h, double scale, FrequencySample& sample);
// The value and the slope at omega.
bool sampleFrequency(ProbedFunction& h, double omega, double scale, FrequencySample& sample);
// Halfway between two samples: in ratio, or in steps from omega = 0.
double middleOmega(const FrequencySample& a, const FrequencySample& b);
// How far the phase may turn between two samples: the larger of the turn
// their values show and the turn their slopes foresee, in radians.
double phaseTurnBetween(const FrequencySample& a, const FrequencySample& b);

// first, last: the swept range in rad/s. bandwidthGain: the linear gain the
// bandwidth looks for, or 0 for none.
FrequencySearch searchFrequencies(ProbedFunction& h, double first, double last, double bandwidthGain);
