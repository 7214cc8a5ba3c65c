// Where an axis puts its ticks and what they read: decades on a logarithmic
// axis, round 1-2-5 steps on a linear one, round dB steps for gain, and
// multiples of 45 degrees or pi/4 for phase. Plain numbers, so the choices can
// be checked without drawing anything.
#pragma once
#include <string>
#include <vector>

// The round 1-2-5 step (…, 0.1, 0.2, 0.5, 1, 2, 5, 10, …) that cuts span into
// at most maxSteps parts.
double roundStep(double span, int maxSteps);
// Gain steps in dB that engineers read at a glance: 1, 2, 5, 10, 20, 40, 50, 100, 200, 400, 500 dB and up.
double decibelStep(double span, int maxSteps);
// Phase steps: multiples of 45 degrees (or pi/4 in radians) when the span holds
// at least two of them, otherwise a round 1-2-5 step.
double phaseStep(double span, bool radians, int maxSteps);

// True when step is a multiple of pi/4, so that ticks read as fractions of pi.
bool quarterPiStep(double step);

// Every multiple of step within [low, high].
std::vector<double> multiplesWithin(double low, double high, double step);
// The range widened to the multiples of step around it.
void widenToMultiples(double& low, double& high, double step);

// Powers of ten within [low, high] (low > 0), and the 2..9 multiples between them.
std::vector<double> decadesWithin(double low, double high);
std::vector<double> decadeMinorsWithin(double low, double high);

// Label texts, UTF-8 with a true minus sign: "10⁻²", "0.25", "−3π/4".
std::string decadeLabel(double power);
std::string stepLabel(double value, double step);
std::string piFractionLabel(double radians);
