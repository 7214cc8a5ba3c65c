/*
 * Evaluates the probed function at s = j omega over a sweep of omegas held in w.sweepPoints.
 * frequencySweep spaces the omegas evenly, either arithmetically or in log10, and hands a
 * SweepPlan over those points to evaluatePlan. The plan gives one s per point and takes back one
 * value per point, in the same order.
 */
#include "analysis/bode/frequency_sweep.h"

#include <algorithm>
#include <cmath>

#include "analysis/engine/evaluation_engine.h"
#include "lang/workareas.h"

namespace {

// One evaluation a point, at s = j omega.
class SweepPlan : public EvaluationPlan {
public:
    SweepPlan(FrequencyPoint* points, int count) : points_(points), count_(count) {}

    int pointCount() const override { return count_; }
    int evaluationsOf(int) const override { return 1; }

    void pointsOf(int first, int end, double* sRe, double* sIm) const override
    {
        for (int point = first; point < end; ++point) {
            *sRe++ = 0;
            *sIm++ = points_[point].omega;
        }
    }

    void takeValues(int first, int end, const double* re, const double* im) override
    {
        // Values arrive in the order pointsOf gave the points, one re/im pair per point.
        for (int point = first; point < end; ++point)
            points_[point].value = q_complex(*re++, *im++);
    }

private:
    FrequencyPoint* const points_;
    const int count_;
};

}  // namespace

int frequencySweep(WorkAreas& w, int probe, double start, double end, int count, int16_t arithmetic,
                   RunProgress* progress, EvaluationTally* tally)
{
    w.divZeroCount = 0;
    start = std::max(start, 0.0);
    end = std::max(end, 0.0);
    // At least 2 points, so the step's divisor n - 1 is never 0.
    const int n = std::max(count, 2);
    // The step is still taken over n points, so when n exceeds kResultCapacity only the first
    // stored points are written and the last lies below end.
    const int stored = std::min(n, kResultCapacity);

    // Each frequency is computed from its index, never accumulated, so the
    // last point lands on the end of the range up to one rounding.
    const double logStart = std::log(start) / std::log(10.0);
    const double logEnd = std::log(end) / std::log(10.0);
    // For a log sweep with start 1, end 1000 and n 4, the step is 1 decade, giving omegas 1, 10,
    // 100 and 1000.
    const double step = arithmetic ? (end - start) / (n - 1) : (logEnd - logStart) / (n - 1);
    for (int i = 0; i < stored; ++i)
        w.sweepPoints[i].omega = arithmetic ? start + i * step : std::pow(10.0, logStart + i * step);
    SweepPlan plan(w.sweepPoints, stored);
    evaluatePlan(w, plan, probe, progress, tally);
    return stored;
}
