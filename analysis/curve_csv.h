// The Nyquist and Nichols curves as CSV files, written like the graph's CSV:
// "%E" numbers, CR LF line ends with a space before them. Only the samples
// within the sweep's range; a contour right of the imaginary axis is named in
// the heading.
#pragma once
#include <string>

#include "analysis/nyquist_sampling.h"

// omega[rad/sec], re, im
std::string nyquistCsvText(const NyquistCurve& curve);
// omega[rad/sec], phase[deg], gain[dB], the phase unwrapped along the curve.
std::string nicholsCsvText(const NyquistCurve& curve);
