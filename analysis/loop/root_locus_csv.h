// The root locus as brenno-cli writes it: "K, re, im, branch" (the varied
// constant's name first), a line a point, branch by branch in increasing
// value, numbers as the poles' CSV writes them; and its crossings of the
// imaginary axis as notes.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/root_locus.h"

std::string rootLocusCsv(const RootLocus& locus, const std::string& constant);

// "imaginary-axis crossing: K = 6, omega = 1.41421356237310 (branch 2, entering)",
// one a crossing on the upper half-plane or the axis's origin.
std::vector<std::string> crossingNotes(const RootLocus& locus, const std::string& constant);
