/*
 * Computes one FILT level with its rounding and truncation measures from Im F at a point's terms,
 * either from values already evaluated or by probing the function at each term's s.
 */
#include "analysis/filt/filt_level_at.h"

#include <cmath>
#include <vector>

#include "analysis/filt/filt_inverse.h"

FiltLevel filtLevelOf(const FiltPoint& point, const double* imF)
{
    double magnitude = 0;
    for (int k = 0; k < filtTermCount(point); ++k)
        magnitude += std::abs(imF[k]);
    const double level = filtLevel(point, imF);
    FiltLevel result{level, std::abs(point.scale) * magnitude, 0.0};
    if (point.pairs > 0) {
        FiltPoint shorter = point;
        --shorter.pairs;
        // The shorter sum also moves its tail two terms earlier, onto the last plain pair.
        result.truncation = std::abs(filtLevel(shorter, imF) - level);
    }
    return result;
}

FiltLevel filtLevelAt(ProbedFunction& h, double t, const FiltParameters& p)
{
    const FiltPoint point = filtPointAt(t, p.a, p.b, p.k1, p.k2);
    const int terms = filtTermCount(point);
    std::vector<double> omegas(terms);
    std::vector<double> imF(terms);
    filtTermOmegas(point, omegas.data());
    for (int k = 0; k < terms; ++k)
        imF[k] = h.at(q_complex(point.sigma, omegas[k])).im;
    return filtLevelOf(point, imF.data());
}
