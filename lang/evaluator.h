// The stack machine that runs the compiled program for one value of s.
#pragma once
#include "lang/complex.h"

struct WorkAreas;

// probe -1: the anonymous result; 0 or more: that identifier's value cell.
q_complex evaluateProgram(WorkAreas& w, q_complex s, int probe);
q_complex evaluateAtOmega(WorkAreas& w, double omega, int probe);
