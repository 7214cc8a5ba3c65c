// The Nyquist and Nichols curves as CSV files, written like the graph's CSV:
// "%E" numbers, CR LF line ends with a space before them. Only the samples
// within the sweep's range; a contour right of the imaginary axis is named in
// the heading.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/nyquist_sampling.h"

// omega[rad/sec], re, im; with a tag, every heading followed by " (" + tag + ")".
std::string nyquistCsvText(const NyquistCurve& curve, const std::string& tag = std::string());
// omega[rad/sec], phase[deg], gain[dB], the phase unwrapped along the curve.
std::string nicholsCsvText(const NyquistCurve& curve, const std::string& tag = std::string());

struct TaggedLoopCurve {
    const NyquistCurve* curve;
    std::string tag;  // "K=2", or the function's name
};

// A family's curves, whose frequencies differ from curve to curve: one block
// a curve, each with its own heading line and tagged columns, the blocks
// apart by an empty line. A single untagged curve is its own CSV.
std::string loopFamilyCsvText(const std::vector<TaggedLoopCurve>& curves, bool nichols);
