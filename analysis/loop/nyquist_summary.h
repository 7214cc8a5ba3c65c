// What the Nyquist curve says about the closed loop, as brenno-cli prints it:
// the encirclements, the least distance from -1 and, given the open loop's
// unstable poles P, the closed loop's Z = N + P with the verdict.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/loop/encirclements.h"
#include "analysis/output/readings_listing.h"

struct NyquistSummary {
    Encirclements encirclements;
    std::optional<int> openLoopUnstablePoles;  // P, when it was given
    Reading unstableClosedLoopPoles;           // Z = N + P
    double shift = 0;                          // the contour's distance right of the imaginary axis
};

// openLoopUnstablePoles: P, or nothing when it is not known.
NyquistSummary summarizeNyquist(const NyquistCurve& curve, ProbedFunction& h, std::optional<int> openLoopUnstablePoles);

// The "name, value" lines; Z's only when P was given.
std::vector<ReadingLine> nyquistSummaryLines(const NyquistSummary& summary);

// For standard error: the shifted contour, why a value is empty, the verdict.
std::vector<std::string> nyquistSummaryNotes(const NyquistSummary& summary);

// For the heading of the curve's data: how the contour leaves the imaginary axis, or nothing.
std::string shiftedContourText(double shift);
// The same as a note for standard error, or nothing.
std::string shiftedContourNote(double shift);
