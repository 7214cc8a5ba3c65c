// What the Nyquist curve says about the closed loop, as brenno-cli prints it:
// the encirclements, the least distance from -1 and, given the open loop's
// unstable poles P or with those the search for poles found, the closed
// loop's Z = N + P with the verdict. The search's own count of the closed
// loop's unstable poles checks Z, and the P found checks a P given.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/loop/closed_loop_stability.h"
#include "analysis/loop/encirclements.h"
#include "analysis/output/readings_listing.h"

struct NyquistSummary {
    Encirclements encirclements;
    std::optional<int> openLoopUnstablePoles;  // P: as given, else as found, else nothing
    std::optional<int> givenOpenLoopUnstablePoles;
    Reading unstableClosedLoopPoles;  // Z = N + P
    double shift = 0;                 // the contour's distance right of the imaginary axis
    // The search for the closed loop's poles, when it was made.
    std::optional<ClosedLoopStability> stability;
    Reading foundOpenLoopUnstablePoles;  // P as the search found it, or why it could not
};

// openLoopUnstablePoles: P, or nothing when it is not known. stability: the
// search for the loop's poles, or null when none was made.
NyquistSummary summarizeNyquist(const NyquistCurve& curve, ProbedFunction& h, std::optional<int> openLoopUnstablePoles,
                                const ClosedLoopStability* stability = nullptr);

// The "name, value" lines; the P found only when the search was made, Z's
// only when P is known.
std::vector<ReadingLine> nyquistSummaryLines(const NyquistSummary& summary);

// For standard error: the shifted contour, why a value is empty, the verdict,
// and where the search disagrees with the P given or with Z.
std::vector<std::string> nyquistSummaryNotes(const NyquistSummary& summary);

// Where the search for poles disagrees with the P given or with Z, or finds
// what Z cannot say: sentences for standard error and for the output pane.
struct SearchNote {
    std::string english;
    std::string japanese;
};
std::vector<SearchNote> searchNotes(const NyquistSummary& summary);

// For the heading of the curve's data: how the contour leaves the imaginary axis, or nothing.
std::string shiftedContourText(double shift);
// The contour's distance right of the axis as that text gives it: 1.000000E-003.
std::string contourShiftNumber(double shift);
// The same as a note for standard error, or nothing.
std::string shiftedContourNote(double shift);
