// Complex numbers on a real type of more digits than double: long double
// (extended precision, about 19 digits) and the qd library's dd_real
// (double-double, about 32). The quotient-difference algorithm of the Fourier
// series inversion loses more digits than extended precision holds when the
// response oscillates many times over a period; where it does not, extended
// precision is several times faster.
#pragma once
#include <cmath>
#include <qd/dd_real.h>

template <typename Real>
struct BasicComplex {
    Real re, im;

    BasicComplex() : re(0.0), im(0.0) {}
    BasicComplex(const Real& real, const Real& imaginary) : re(real), im(imaginary) {}
    BasicComplex(double real, double imaginary) : re(real), im(imaginary) {}
};

using WideComplex = BasicComplex<dd_real>;
using LongComplex = BasicComplex<long double>;

inline double toDouble(const dd_real& x) { return to_double(x); }
inline double toDouble(long double x) { return double(x); }

template <typename Real>
BasicComplex<Real> operator+(const BasicComplex<Real>& x, const BasicComplex<Real>& y)
{
    return {x.re + y.re, x.im + y.im};
}
template <typename Real>
BasicComplex<Real> operator-(const BasicComplex<Real>& x, const BasicComplex<Real>& y)
{
    return {x.re - y.re, x.im - y.im};
}
template <typename Real>
BasicComplex<Real> operator-(const BasicComplex<Real>& x)
{
    return {-x.re, -x.im};
}
// The plain formulas, without the library's checks for infinite parts: the
// values here are finite, or the level they give is lost anyway.
template <typename Real>
BasicComplex<Real> operator*(const BasicComplex<Real>& x, const BasicComplex<Real>& y)
{
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}
template <typename Real>
BasicComplex<Real> operator/(const BasicComplex<Real>& x, const BasicComplex<Real>& y)
{
    const Real norm = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / norm, (x.im * y.re - x.re * y.im) / norm};
}
template <typename Real>
BasicComplex<Real> scaled(const BasicComplex<Real>& x, const Real& factor)
{
    return {x.re * factor, x.im * factor};
}

// |re| + |im|: a size that needs no root.
template <typename Real>
Real sizeOf(const BasicComplex<Real>& z)
{
    using std::abs;
    return abs(z.re) + abs(z.im);
}

// The principal square root.
template <typename Real>
BasicComplex<Real> squareRoot(const BasicComplex<Real>& z)
{
    using std::sqrt;
    if (z.re == 0.0 && z.im == 0.0)
        return z;
    const Real radius = sqrt(z.re * z.re + z.im * z.im);
    // The larger of the root's parts from the sum of like signs, the other by
    // division, so that neither comes from a difference that cancels.
    if (z.re >= 0.0) {
        const Real real = sqrt((radius + z.re) / 2.0);
        return {real, z.im / (real * 2.0)};
    }
    Real imaginary = sqrt((radius - z.re) / 2.0);
    if (z.im < 0.0)
        imaginary = -imaginary;
    return {z.im / (imaginary * 2.0), imaginary};
}

// e^(i π t / period), its angle formed in the type's own precision.
template <typename Real>
BasicComplex<Real> unitAtFraction(double t, double period);
template <>
WideComplex unitAtFraction<dd_real>(double t, double period);
template <>
LongComplex unitAtFraction<long double>(double t, double period);
