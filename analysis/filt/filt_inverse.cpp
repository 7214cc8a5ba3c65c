/*
 * Computes the FILT inverse at a run's time points. placeFiltTimes spreads the times, FiltPlan
 * turns each time into its FiltPoint and lists its terms' s values for the evaluation engine, and
 * filtLevel folds Im F at those terms back into a level. filtInverse fixes the order of calls:
 * times are placed before the plan is built, because the plan reads them to size each point, and
 * any aside plan is evaluated before the points. The per-time helpers also serve single-time
 * readers, so both get the same terms.
 */
#include "analysis/filt/filt_inverse.h"

#include <algorithm>
#include <cmath>

#include "analysis/engine/evaluation_engine.h"
#include "common/numeric/angles.h"
#include "lang/workareas.h"

namespace {

constexpr int kTailTerms = 5;

static_assert(2 * kFiltTermCap + kTailTerms <= kPointEvaluationCapacity, "a capped point fits one unit");

// The times start + i h of the points, and their terms.
class FiltPlan : public EvaluationPlan {
public:
    // The points' times are placed.
    FiltPlan(TimePoint* points, int count, double a, double b, double k1, double k2)
        : points_(points), count_(count), a_(a), b_(b), k1_(k1), k2_(k2)
    {
        // Caches each point's pair count so evaluationsOf needs no exp or division. The loop
        // writes count entries, so count must not exceed kResultCapacity; filtInverse passes
        // filtStoredPoints' result, which keeps to that.
        for (int i = 0; i < count; ++i)
            pairs_[i] = filtPointAt(points[i].t, a, b, k1, k2).pairs;
    }

    int pointCount() const override { return count_; }
    int evaluationsOf(int point) const override { return 2 * pairs_[point] + kTailTerms; }

    void pointsOf(int first, int end, double* sRe, double* sIm) const override
    {
        for (int point = first; point < end; ++point) {
            // Each point's terms are written back to back, so the pointers advance by that point's
            // term count; takeValues reads the values back in the same order.
            const FiltPoint p = at(point);
            filtTermValuesOfS(p, sRe, sIm);
            sRe += filtTermCount(p);
            sIm += filtTermCount(p);
        }
    }

    // Only the imaginary parts of F enter a level, so the real parts are ignored.
    void takeValues(int first, int end, const double*, const double* im) override
    {
        for (int point = first; point < end; ++point) {
            const FiltPoint p = at(point);
            points_[point].level = filtLevel(p, im);
            im += filtTermCount(p);
        }
    }

private:
    FiltPoint at(int point) const { return filtPointAt(points_[point].t, a_, b_, k1_, k2_); }

    TimePoint* const points_;
    const int count_;
    const double a_, b_, k1_, k2_;
    int pairs_[kResultCapacity];
};

}  // namespace

int filtStoredPoints(int count)
{
    return std::min(std::max(count, 2), kResultCapacity);
}

FiltPoint filtPointAt(double t, double a, double b, double k1, double k2)
{
    FiltPoint point;
    point.d = kPi / t;
    point.sigma = a / t + b;
    point.scale = std::exp(t * b + a) / t;
    // As many pairs as k with M >= k for k = 1, 2, ...: none for a NaN M.
    const double m = t * k2 + k1;
    // Example: t = 2, K1 = 16, K2 = 0.5 gives M = 17 and so 17 pairs and 39 terms. M = 0.7 gives
    // no pairs, which leaves only the five tail terms.
    point.pairs = m >= kFiltTermCap ? kFiltTermCap : m >= 1 ? static_cast<int>(m) : 0;
    return point;
}

int filtTermCount(const FiltPoint& point)
{
    return 2 * point.pairs + kTailTerms;
}

void filtTermOmegas(const FiltPoint& point, double* y)
{
    // Starting half a step below zero puts term k at (k + 0.5) d. For t = 1, d = pi, so the terms
    // sit at pi/2, 3pi/2, 5pi/2 and so on.
    double omega = -0.5 * point.d;
    for (int k = 0; k < filtTermCount(point); ++k) {
        omega = omega + point.d;
        y[k] = omega;
    }
}

void filtTermValuesOfS(const FiltPoint& point, double* sRe, double* sIm)
{
    std::fill(sRe, sRe + filtTermCount(point), point.sigma);
    filtTermOmegas(point, sIm);
}

// The plain terms alternate from a minus sign; the Euler tail of order 4 takes
// the weights 31, 26, 16, 6, 1 over 32 on the five terms after them.
double filtLevel(const FiltPoint& point, const double* imF)
{
    double sum = 0.0;
    // Each pair adds its even-indexed term and subtracts its odd one, so term 0 enters with a plus
    // before the final negation.
    for (int k = 0; k < point.pairs; ++k)
        sum = (imF[2 * k] + sum) - imF[2 * k + 1];
    const double* w = imF + 2 * point.pairs;
    // The tail starts at an even index, so its signs carry on the plain terms' alternation.
    // 0.03125 is the 1/32 applied to the weights.
    const double tail = ((((31 * w[0] - 26 * w[1]) + 16 * w[2]) - 6 * w[3]) + w[4]) * 0.03125;
    return -(tail + sum) * point.scale;
}

int placeFiltTimes(TimePoint* points, double start, double end, int count)
{
    if (start <= 0)
        start = kFiltMinimumTime;
    if (end <= 0)
        end = kFiltMinimumTime;
    // Example: start 0, end 1, count 4 gives start 1e-6 and h = (1 - 1e-6)/4, so the times are
    // 1e-6 and about 0.25, 0.5 and 0.75. A count above kResultCapacity keeps the full count's step
    // but stores only the first kResultCapacity times.
    const int n = std::max(count, 2);
    const int stored = filtStoredPoints(count);
    // The divisor is n, not n - 1: the last time lies one step before the end.
    const double h = (end - start) / n;
    for (int i = 0; i < stored; ++i)
        points[i].t = start + i * h;
    return stored;
}

int filtInverse(WorkAreas& w, int probe, double start, double end, int count, double a, double b, double k1,
                double k2, RunProgress* progress, EvaluationTally* tally, AsidePlan* aside)
{
    w.divZeroCount = 0;
    const int stored = placeFiltTimes(w.filtPoints, start, end, count);
    FiltPlan plan(w.filtPoints, stored, a, b, k1, k2);
    // When evaluateAside reports false, the points are not evaluated and their levels keep what
    // they held, yet the stored count is still returned.
    if (aside != nullptr && !evaluateAside(w, *aside, probe, progress, evaluationCount(plan)))
        return stored;
    evaluatePlan(w, plan, probe, progress, tally);
    return stored;
}
