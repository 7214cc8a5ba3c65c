// The Fourier series inversion: f(t) as the Fourier series of e^(-γt) f(t)
// over the period 2T, whose coefficients are F on the line Re s = γ at
// s = γ + i k π/T, its power series in z = e^(iπt/T) summed as a continued
// fraction that the quotient-difference algorithm builds from the first 2M + 1
// coefficients (de Hoog, Knight and Stokes), with the remainder of the
// fraction estimated from its last two coefficients. The algorithm runs in
// double-double precision where the response oscillates over the period:
// there it loses more digits than extended precision holds, which serves,
// several times faster, elsewhere.
//
// The period 2T is a few times the time, and γ such that what the periodic
// repetition adds, about e^(-2γT) f(t + 2T), is far below the levels. One
// period's fraction gives the level at every time within it, so a run shares
// its periods among its times (see fourier_points.h). A level is made twice,
// from two periods, its continued fraction summed twice: as
// it is and from the values of F nudged as their rounding may have moved
// them: the estimate of its error compares them (see fourierLevelError).
#pragma once
#include <vector>

#include "common/numeric/wide_complex.h"

class ProbedFunction;

// One pair of the period's multiple of t and the weight e^(-2γT) that the
// repetition's images carry.
struct FourierSet {
    double periodPerTime;
    double imageWeight;
};

constexpr FourierSet kFourierRunSet{2.0, 1e-14};

// The terms a time needs at least, and at most, as M in 2M + 1.
constexpr int kFourierLeastOrder = 16;
constexpr int kFourierMostOrder = 512;

// Where one time's terms of one set lie.
struct FourierPoint {
    double t;
    double period;  // T
    double gamma;   // the real part of every s
    int order;      // M: 2M + 1 terms
    // The continued fraction in double-double precision, else in extended:
    // see fourier_points.cpp for which.
    bool wide = true;
};

FourierPoint fourierPointAt(double t, int order, const FourierSet& set);
int fourierTermCount(const FourierPoint& point);
// The highest frequency the point's terms reach.
double fourierReach(const FourierPoint& point);
// The order whose terms reach frequency at time t with the run's set.
int fourierOrderReaching(double t, double frequency);
void fourierValuesOfS(const FourierPoint& point, double* sRe, double* sIm);

// The continued fraction of one period's terms, as they are and nudged,
// whose sum gives the level at any time within the period.
template <typename Complex>
struct FractionCoefficients {
    std::vector<Complex> d, nudged;
};

struct FourierFraction {
    FourierPoint point;
    FractionCoefficients<WideComplex> wide;        // for a wide point
    FractionCoefficients<LongComplex> extended;    // for the others
    double mean;  // |a_0|, half F at γ: the size of the terms' mean

    bool made() const { return !wide.d.empty() || !extended.d.empty(); }
};

FourierFraction fourierFractionOf(const FourierPoint& point, const double* re, const double* im);

// The level at time t from a fraction.
struct FourierLevel {
    double level;       // the continued fraction
    double lowerOrder;  // the same with the fraction two coefficients shorter
    double perturbed;   // the same from the values of F nudged by their rounding
    double rounding;    // what rounding leaves of the terms' mean
};

FourierLevel fourierLevelOf(const FourierFraction& fraction, double t);

// What a level's own fraction says of its error: 4 times the change that
// the fraction's last two coefficients make and 4 times the change that the
// nudged values of F make (the quotient-difference algorithm can magnify
// their rounding strongly), with the rounding of the terms' mean.
double fourierOwnError(const FourierLevel& level);

// The error estimate of a level: 4 times its difference from the check
// period's, its own error and the check's rounding; infinite where a level
// is not a number.
double fourierLevelError(const FourierLevel& run, const FourierLevel& check);

// The run set's level at any time with order M, through the plain evaluator:
// the readings refine crossings between the run's points with it.
double fourierLevelAt(ProbedFunction& h, double t, int order);
