// The program with its probe divided by s, whose time function is the step
// response of the probe's: the source edited as if the user had written the
// division, so that a run of it gives the numbers that program gives.
#pragma once

struct WorkAreas;

// probe: the compiled program's probe, an identifier number or the anonymous
// result (-1). A named probe is divided in a statement added after the last
// one the compile reads (NAME/s;); the anonymous result's statement is
// enclosed, (...)/s;. false, with the source as it was, when the edited
// program would not fit the source buffer or there is no such statement.
// Leaves the compiler reset, ready to compile the edited source.
bool divideProbeByS(WorkAreas& w, int probe);
