// The shared numeric vocabulary: pi, the turn, degrees, decibels and the
// finiteness of a complex value, defined once for every room. The constants
// are the nearest doubles, so every formula that takes them gives the same
// bits wherever it is written.
#pragma once
#include <cmath>

#include "lang/complex.h"

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;
constexpr double kDegreesPerRadian = 180 / kPi;

// A linear gain in dB.
inline double decibels(double gain) { return 20 * std::log10(gain); }

// Both parts finite: neither infinite nor NaN.
inline bool isFinite(const q_complex& z) { return std::isfinite(z.re) && std::isfinite(z.im); }
