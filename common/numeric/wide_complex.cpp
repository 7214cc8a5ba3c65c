#include "common/numeric/wide_complex.h"

WideComplex squareRoot(const WideComplex& z)
{
    if (z.re.is_zero() && z.im.is_zero())
        return z;
    const dd_real radius = sqrt(z.re * z.re + z.im * z.im);
    // The larger of the root's parts from the sum of like signs, the other by
    // division, so that neither comes from a difference that cancels.
    if (z.re >= 0.0) {
        const dd_real real = sqrt((radius + z.re) / 2.0);
        return {real, z.im / (2.0 * real)};
    }
    dd_real imaginary = sqrt((radius - z.re) / 2.0);
    if (z.im < 0.0)
        imaginary = -imaginary;
    return {z.im / (2.0 * imaginary), imaginary};
}

WideComplex unitAt(const dd_real& angle)
{
    dd_real sine, cosine;
    sincos(angle, sine, cosine);
    return {cosine, sine};
}
