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

// first, last: the swept range in rad/s. bandwidthGain: the linear gain the
// bandwidth looks for, or 0 for none.
FrequencySearch searchFrequencies(ProbedFunction& h, double first, double last, double bandwidthGain);
