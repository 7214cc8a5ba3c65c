// A family of curves: the program run for several of its functions, or for
// several numbers of one of its constants, every run a curve of its own.
// Each curve is exactly the run of the program edited to its number (or
// probing its function).
#pragma once
#include <string>
#include <vector>

#include "analysis/family/curve_choice.h"

constexpr int kMostCurves = 64;

struct FamilyRequest {
    // Functions to probe, the first instead of the program's probe (an empty
    // name: the program's probe). Several of them do not combine with a
    // varied constant.
    std::vector<std::string> functions;
    std::string constant;  // the constant to vary; empty: none
    std::vector<double> values;
};

// count values from from to to, both included: geometric (both ends must be
// positive) or arithmetic; one value is from.
std::vector<double> rangeValues(double from, double to, int count, bool geometric);

// The shortest text that reads back as value, as the program and the legends write it.
std::string shortestNumberText(double value);

// Why the request cannot be run (too many curves, several functions with a
// constant); empty when it can.
std::string familyRequestProblem(const FamilyRequest& request);

// The curves of a request, the first the one a single run draws; one curve
// that changes nothing when the request asks for nothing.
std::vector<CurveChoice> familyCurves(const FamilyRequest& request);
