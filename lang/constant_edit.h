// The constant a parameter study varies: where the program assigns it its
// number, and the program with another number written in that place.
#pragma once
#include <string>
#include <vector>

struct WorkAreas;

enum ConstantAssignment {
    CONSTANT_NUMBER,      // assigned a plain number, once
    CONSTANT_UNASSIGNED,  // the program assigns nothing to the name
    CONSTANT_EXPRESSION,  // assigned anything but a plain number
    CONSTANT_FUNCTION,    // the name is a function of s
    CONSTANT_REASSIGNED,  // assigned more than once
};

struct ConstantPlace {
    ConstantAssignment assignment = CONSTANT_UNASSIGNED;
    int start = 0;  // CONSTANT_NUMBER: the number's bytes in the source buffer
    int end = 0;
};

// Scans the source buffer statement by statement, as far as the compile
// reads it (up to END). Leaves the compiler reset, ready to compile.
ConstantPlace findConstantNumber(WorkAreas& w, const char* name);

// Every name findConstantNumber finds assigned a plain number once, in the
// order of their assignments. Leaves the compiler reset.
std::vector<std::string> constantNames(WorkAreas& w);

// Writes text over the source bytes start .. end - 1; false, with the source
// as it was, when the program would no longer fit the source buffer.
bool replaceSourceBytes(WorkAreas& w, int start, int end, const char* text);
