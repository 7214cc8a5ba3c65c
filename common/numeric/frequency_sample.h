// Samples of H(j omega) with the slope of ln H, shared by the adaptive
// searches (the Bode readings' and the loop curves'): how a slope is taken
// and how far an interval's ends turn apart. Their phase is unwrapped in
// phase_unwrap.h.
#pragma once
#include "lang/complex.h"

struct FrequencySample {
    double omega;
    q_complex value;
    q_complex slope;  // d ln H / d omega: the rate of the log gain (re) and of the phase (im)
    double phase;     // radians, unwrapped along the samples
};

// A relative step small enough for the slope, large enough to keep its rounding small.
constexpr double kSlopeStep = 1e-7;

// The step above omega the slope is taken over; at omega = 0 it is relative
// to scaleAtZero instead.
double slopeStep(double omega, double scaleAtZero);

// d ln H / d omega from H at omega (value) and at omega + step (above); 0
// where their ratio is not finite or is 0.
q_complex slopeAt(const q_complex& value, const q_complex& above, double step);

// The phase of z, and an angle brought into (-pi, pi].
double argumentOf(const q_complex& z);
double wrappedAngle(double angle);

// How far an interval's ends turn apart: the larger of what their values show
// and what their slopes foresee.
struct Change {
    double phase;  // radians
    double gain;   // nepers (the Bode readings' search counts it in dB)
};

// The turn between the ends' values, in [0, pi].
double seenTurn(const FrequencySample& a, const FrequencySample& b);
// The change the ends' slopes foresee over the interval, the steeper end's.
Change foreseenChange(const FrequencySample& a, const FrequencySample& b);
// The larger of the seen and the foreseen change, in phase and in log gain.
Change changeOf(const FrequencySample& a, const FrequencySample& b);
