// A constant's slider: the range it sweeps, linear or logarithmic, and the
// number at each of its positions.
#pragma once

// The slider's positions run from 0 to kTuningSteps.
constexpr int kTuningSteps = 1000;

struct TuningRange {
    double from = 0;
    double to = 0;
    bool logarithmic = false;
};

// A positive value: a decade below to a decade above, logarithmic. Zero or
// a negative value: a span either side of zero, linear.
TuningRange defaultTuningRange(double value);
// Only a range of positive ends has a logarithmic scale.
bool allowsLogarithmicScale(const TuningRange& range);
// The number at a position: the range's ends exactly, between them rounded to
// a few significant digits, so that the program reads well once it takes one.
double tuningValueAt(const TuningRange& range, int position);
// The nearest position, the ends for a value beyond them.
int tuningPositionOf(const TuningRange& range, double value);
