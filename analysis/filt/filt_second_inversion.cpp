#include "analysis/filt/filt_second_inversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "lang/workareas.h"

namespace {

constexpr double kTermFactor = 2;
constexpr double kExtraPairs = 2;

// The look beyond the reach, on the run's own line: frequencies from the
// second inversion's last term on, each this much above the one before, up
// to 16 times the reach or to the reach at the run's earliest time, whichever
// is higher (what no time of the run resolves), in this many at most.
constexpr double kReachScanRatio = 1.05;
constexpr double kReachScanSpan = 16;
constexpr int kReachScanMostPoints = 400;

// A capped point's terms, its five tail terms and the scan fit one unit.
static_assert(2 * kFiltTermCap + 5 + kReachScanMostPoints <= kPointEvaluationCapacity,
              "a capped point fits one unit");

// Where one time's evaluations lie: the second inversion's terms, then the scan.
struct SecondInversionTerms {
    FiltPoint second;
    double runSigma;
    int scanPoints;

    SecondInversionTerms(double t, const FiltParameters& run, const FiltParameters& second, double earliest)
        : second(filtPointAt(t, second.a, second.b, second.k1, second.k2)),
          runSigma(filtPointAt(t, run.a, run.b, run.k1, run.k2).sigma),
          scanPoints(scanPointsFrom(reach(this->second), reach(filtPointAt(earliest, second.a, second.b, second.k1,
                                                                             second.k2))))
    {
    }

    // The last term's frequency.
    static double reach(const FiltPoint& point) { return (filtTermCount(point) - 0.5) * point.d; }

    static int scanPointsFrom(double reach, double earliestReach)
    {
        const double top = std::max(kReachScanSpan * reach, earliestReach);
        const double steps = std::ceil(std::log(top / reach) / std::log(kReachScanRatio));
        return std::isfinite(steps) ? static_cast<int>(std::clamp(steps + 1, 3.0, double(kReachScanMostPoints)))
                                    : kReachScanMostPoints;
    }

    int count() const { return filtTermCount(second) + scanPoints; }

    void valuesOfS(double* sRe, double* sIm) const
    {
        filtTermValuesOfS(second, sRe, sIm);
        const int terms = filtTermCount(second);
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
        return SecondInversionLevel{filtLevelOf(second, im), 2 * runSigma * highestPeak(re + terms, im + terms)};
    }

    // The largest local maximum of |F| along the scan; 0 when there is none.
    // The values are ordered by their squared magnitudes, each made once and
    // far cheaper than hypot, which is taken at the peaks only; should a
    // finite value be too large to square, by hypot throughout.
    double highestPeak(const double* re, const double* im) const
    {
        double order[kReachScanMostPoints];
        bool overflowed = false;
        for (int k = 0; k < scanPoints; ++k) {
            order[k] = re[k] * re[k] + im[k] * im[k];
            overflowed |= order[k] > kLargest && std::fabs(re[k]) <= kLargest && std::fabs(im[k]) <= kLargest;
        }
        if (overflowed) {
            for (int k = 0; k < scanPoints; ++k)
                order[k] = std::hypot(re[k], im[k]);
        }
        double highest = 0;
        for (int k = 1; k + 1 < scanPoints; ++k) {
            const double here = order[k];
            if (here > order[k - 1] && here >= order[k + 1] && std::isfinite(here))
                highest = std::max(highest, std::hypot(re[k], im[k]));
        }
        return highest;
    }

    static constexpr double kLargest = std::numeric_limits<double>::max();
};

FiltParameters runParameters(const AnalysisSettings& s) { return FiltParameters{s.filtA, s.filtB, s.filtK1, s.filtK2}; }

// The earliest time of the run, as the engine takes it.
double earliestTime(const AnalysisSettings& s)
{
    return std::max(std::min(s.timeStart, s.timeEnd), kFiltMinimumTime);
}

}  // namespace

FiltParameters secondInversionParameters(const AnalysisSettings& s)
{
    return FiltParameters{s.filtA + kSecondInversionShiftOfA, s.filtB, kTermFactor * s.filtK1 + kExtraPairs,
                          kTermFactor * s.filtK2};
}

SecondInversionPlan::SecondInversionPlan(const TimePoint* times, int points, const AnalysisSettings& settings,
                                         SecondInversionLevel* levels)
    : times_(times),
      points_(points), run_(runParameters(settings)), second_(secondInversionParameters(settings)),
      earliest_(earliestTime(settings)), levels_(levels)
{
}

int SecondInversionPlan::evaluationsOf(int point) const
{
    return SecondInversionTerms(times_[point].t, run_, second_, earliest_).count();
}

void SecondInversionPlan::pointsOf(int first, int end, double* sRe, double* sIm) const
{
    for (int point = first; point < end; ++point) {
        const SecondInversionTerms terms(times_[point].t, run_, second_, earliest_);
        terms.valuesOfS(sRe, sIm);
        sRe += terms.count();
        sIm += terms.count();
    }
}

void SecondInversionPlan::takeValues(int first, int end, const double* re, const double* im)
{
    for (int point = first; point < end; ++point) {
        const SecondInversionTerms terms(times_[point].t, run_, second_, earliest_);
        levels_[point] = terms.take(re, im);
        re += terms.count();
        im += terms.count();
    }
}

SecondInversionLevel secondInversionAt(ProbedFunction& h, double t, const AnalysisSettings& settings)
{
    const SecondInversionTerms terms(t, runParameters(settings), secondInversionParameters(settings),
                                     earliestTime(settings));
    std::vector<double> re(terms.count());
    std::vector<double> im(terms.count());
    terms.valuesOfS(re.data(), im.data());
    for (int k = 0; k < terms.count(); ++k) {
        const q_complex value = h.at(q_complex(re[k], im[k]));
        re[k] = value.re;
        im[k] = value.im;
    }
    return terms.take(re.data(), im.data());
}
