/*
 * Forms e^(i pi t / period) in each wide type's own precision: double-double through the qd
 * library's sincos and pi, and extended precision through std::cos and std::sin.
 */
#include "common/numeric/wide_complex.h"

template <>
WideComplex unitAtFraction<dd_real>(double t, double period)
{
    dd_real sine, cosine;
    sincos(dd_real::_pi * t / period, sine, cosine);
    return {cosine, sine};
}

template <>
LongComplex unitAtFraction<long double>(double t, double period)
{
    // π to extended precision.
    constexpr long double kPiLong = 3.141592653589793238462643383279502884L;
    const long double angle = kPiLong * t / period;
    return {std::cos(angle), std::sin(angle)};
}
