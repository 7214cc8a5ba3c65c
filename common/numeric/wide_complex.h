// Complex numbers in double-double precision (about 32 digits), on the qd
// library's dd_real: the quotient-difference algorithm of the Fourier series
// inversion loses more digits than extended precision holds when the
// response oscillates many times over a period.
#pragma once
#include <qd/dd_real.h>

struct WideComplex {
    dd_real re, im;

    WideComplex() : re(0.0), im(0.0) {}
    WideComplex(const dd_real& real, const dd_real& imaginary) : re(real), im(imaginary) {}
    WideComplex(double real, double imaginary) : re(real), im(imaginary) {}
};

inline WideComplex operator+(const WideComplex& x, const WideComplex& y) { return {x.re + y.re, x.im + y.im}; }
inline WideComplex operator-(const WideComplex& x, const WideComplex& y) { return {x.re - y.re, x.im - y.im}; }
inline WideComplex operator-(const WideComplex& x) { return {-x.re, -x.im}; }
inline WideComplex operator*(const WideComplex& x, const WideComplex& y)
{
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}
inline WideComplex operator*(const dd_real& x, const WideComplex& y) { return {x * y.re, x * y.im}; }
inline WideComplex operator/(const WideComplex& x, const dd_real& y) { return {x.re / y, x.im / y}; }
inline WideComplex operator/(const WideComplex& x, const WideComplex& y)
{
    const dd_real norm = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / norm, (x.im * y.re - x.re * y.im) / norm};
}

// |re| + |im|: a size that needs no root.
inline dd_real sizeOf(const WideComplex& z) { return abs(z.re) + abs(z.im); }

// The principal square root.
WideComplex squareRoot(const WideComplex& z);

// e^(i angle).
WideComplex unitAt(const dd_real& angle);
