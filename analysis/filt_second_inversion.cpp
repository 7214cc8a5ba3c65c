/*
 * Computes the error estimate's second inversion for each time point: the FILT level with A raised
 * and more terms, together with a size taken from the highest peak of |F| in a scan along the
 * run's own line beyond the last term, times 2σ of the run. SecondInversionTerms lays out one
 * time's evaluation points, terms first and then the scan, and reads the level and the peak back
 * in that same order. SecondInversionPlan hands these blocks to the engine point after point,
 * reading the times from workAreas.filtPoints, while secondInversionAt handles one time alone by
 * calling h directly.
 */
#include "analysis/filt_second_inversion.h"

#include <cmath>
#include <vector>

#include "lang/workareas.h"

namespace {

constexpr double kTermFactor = 2;
constexpr double kExtraPairs = 2;

// The look beyond the reach: this many frequencies from the second
// inversion's last term on, each this much above the one before (up to 16
// times the reach), on the run's own line.
constexpr int kReachScanPoints = 58;
constexpr double kReachScanRatio = 1.05;

// A capped point's terms, its five tail terms and the scan fit one unit.
static_assert(2 * kFiltTermCap + 5 + kReachScanPoints <= kPointEvaluationCapacity, "a capped point fits one unit");

// Where one time's evaluations lie: the second inversion's terms, then the scan.
struct SecondInversionTerms {
    FiltPoint second;
    double runSigma;

    SecondInversionTerms(double t, const FiltParameters& run, const FiltParameters& second)
        : second(filtPointAt(t, second.a, second.b, second.k1, second.k2)),
          runSigma(filtPointAt(t, run.a, run.b, run.k1, run.k2).sigma)
    {
    }

    int count() const { return filtTermCount(second) + kReachScanPoints; }

    void valuesOfS(double* sRe, double* sIm) const
    {
        filtTermValuesOfS(second, sRe, sIm);
        const int terms = filtTermCount(second);
        // The scan starts from the last term's frequency and stays at the run's σ, not the second
        // inversion's. With that frequency at 100, the scan runs 105, 110.25 and so on.
        double omega = sIm[terms - 1];
        for (int k = terms; k < count(); ++k) {
            omega *= kReachScanRatio;
            sRe[k] = runSigma;
            sIm[k] = omega;
        }
    }

    SecondInversionLevel take(const double* re, const double* im) const
    {
        const int terms = filtTermCount(second);
        // Only the imaginary parts of the term values go into the level. The scan values start
        // right after the terms, so this offset must match the layout that valuesOfS writes.
        return SecondInversionLevel{filtLevelOf(second, im), 2 * runSigma * highestPeak(re + terms, im + terms)};
    }

    // The largest local maximum of |F| along the scan; 0 when there is none.
    static double highestPeak(const double* re, const double* im)
    {
        double highest = 0;
        // The scan's first and last values have one neighbour each, so they can never be peaks. A
        // peak must be strictly above the value before it and at least the value after it, so a
        // flat top counts once, at its first point.
        for (int k = 1; k + 1 < kReachScanPoints; ++k) {
            const double here = std::hypot(re[k], im[k]);
            if (here > std::hypot(re[k - 1], im[k - 1]) && here >= std::hypot(re[k + 1], im[k + 1]) &&
                std::isfinite(here))
                highest = std::max(highest, here);
        }
        return highest;
    }
};

FiltParameters runParameters(const AnalysisSettings& s) { return FiltParameters{s.filtA, s.filtB, s.filtK1, s.filtK2}; }

}  // namespace

FiltParameters secondInversionParameters(const AnalysisSettings& s)
{
    // For example, A = 5, K1 = 20, K2 = 10 give the second inversion A = 7, K1 = 42, K2 = 20.
    return FiltParameters{s.filtA + kSecondInversionShiftOfA, s.filtB, kTermFactor * s.filtK1 + kExtraPairs,
                          kTermFactor * s.filtK2};
}

SecondInversionPlan::SecondInversionPlan(int points, const AnalysisSettings& settings, SecondInversionLevel* levels)
    : points_(points), run_(runParameters(settings)), second_(secondInversionParameters(settings)), levels_(levels)
{
}

int SecondInversionPlan::evaluationsOf(int point) const
{
    // The terms are rebuilt from the time on every call. pointsOf and takeValues rebuild the same
    // terms, so the block sizes they step by match this count.
    return SecondInversionTerms(workAreas.filtPoints[point].t, run_, second_).count();
}

void SecondInversionPlan::pointsOf(int first, int end, double* sRe, double* sIm) const
{
    for (int point = first; point < end; ++point) {
        const SecondInversionTerms terms(workAreas.filtPoints[point].t, run_, second_);
        terms.valuesOfS(sRe, sIm);
        // Blocks sit back to back, point after point, in the same order that takeValues reads
        // them.
        sRe += terms.count();
        sIm += terms.count();
    }
}

void SecondInversionPlan::takeValues(int first, int end, const double* re, const double* im)
{
    for (int point = first; point < end; ++point) {
        const SecondInversionTerms terms(workAreas.filtPoints[point].t, run_, second_);
        levels_[point] = terms.take(re, im);
        re += terms.count();
        im += terms.count();
    }
}

SecondInversionLevel secondInversionAt(ProbedFunction& h, double t, const AnalysisSettings& settings)
{
    const SecondInversionTerms terms(t, runParameters(settings), secondInversionParameters(settings));
    std::vector<double> re(terms.count());
    std::vector<double> im(terms.count());
    terms.valuesOfS(re.data(), im.data());
    for (int k = 0; k < terms.count(); ++k) {
        // Each value is evaluated through h rather than the engine, for a single time outside a
        // run.
        const q_complex value = h.at(q_complex(re[k], im[k]));
        re[k] = value.re;
        im[k] = value.im;
    }
    return terms.take(re.data(), im.data());
}
