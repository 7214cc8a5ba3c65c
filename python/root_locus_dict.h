// A root locus as Python gets it: every branch as two arrays, the varied
// constant's values and the closed-loop poles there; the imaginary-axis
// crossings; the open loop's poles and zeros in the region.
#pragma once
#include <pybind11/pybind11.h>

#include "analysis/loop/root_locus.h"

// Branches: a list of (values, poles) pairs of numpy arrays; Crossings: a
// list of (value, omega) pairs, omega the imaginary part (both halves of the
// plane); OpenLoopPoles and OpenLoopZeros: lists, each as often as its
// multiplicity; InsertedValues: how many values were added where branches jumped.
pybind11::dict rootLocusDict(const RootLocus& locus);
