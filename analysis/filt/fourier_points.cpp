#include "analysis/filt/fourier_points.h"

#include <algorithm>
#include <cmath>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/filt/filt_inverse.h"
#include "analysis/filt/fourier_inverse.h"
#include "analysis/output/number_format.h"
#include "lang/workareas.h"

namespace {

// The look for peaks: from a quarter of the latest time's reach, each
// frequency this much above the one before, up to 16 times that reach or the
// earliest time's reach, whichever is higher, in this many at most.
constexpr double kScanRatio = 1.05;
constexpr double kScanFromReach = 0.25;
constexpr double kScanSpan = 16;
constexpr int kScanMostPoints = 400;
// Every time's terms reach this many times the highest peak's frequency.
constexpr double kReachOverPeak = 2;
// Beyond so many radians of the highest peak's oscillation over a time, the
// quotient-difference algorithm loses the level to rounding, in extended
// precision as in double: such times are unknown.
constexpr double kMostRadians = 60;
// Rounds of doubled terms for a tolerance, the first included.
constexpr int kMostRounds = 4;

static_assert(2 * (2 * kFourierMostOrder + 1) <= kPointEvaluationCapacity, "a point's two sets fit one unit");

// The look along one line: one plan point of geometric frequencies.
class PeakScanPlan : public EvaluationPlan {
public:
    PeakScanPlan(double sigma, double from, double to) : sigma_(sigma), from_(from)
    {
        const double steps = std::ceil(std::log(to / from) / std::log(kScanRatio));
        count_ = std::isfinite(steps) ? int(std::clamp(steps + 1, 3.0, double(kScanMostPoints))) : kScanMostPoints;
    }

    int pointCount() const override { return 1; }
    int evaluationsOf(int) const override { return count_; }
    void pointsOf(int, int, double* sRe, double* sIm) const override
    {
        double omega = from_;
        for (int k = 0; k < count_; ++k) {
            sRe[k] = sigma_;
            sIm[k] = omega;
            omega *= kScanRatio;
        }
    }
    void takeValues(int, int, const double* re, const double* im) override
    {
        double previous = 0, here = 0;
        for (int k = 0; k < count_; ++k) {
            const double next = std::hypot(re[k], im[k]);
            if (k >= 2 && here > previous && here >= next && std::isfinite(here))
                highestPeak_ = from_ * std::pow(kScanRatio, k - 1);
            previous = here;
            here = next;
        }
    }

    // The frequency of the highest-lying local maximum of |F|; 0 for none.
    double highestPeak() const { return highestPeak_; }

private:
    double sigma_, from_;
    int count_;
    double highestPeak_ = 0;
};

// Every listed point's terms of both sets, its level and error estimate.
class FourierPlan : public EvaluationPlan {
public:
    FourierPlan(const std::vector<int>& indices, const TimePoint* points, const int* orders, double* levels,
                double* errors)
        : indices_(indices), points_(points), orders_(orders), levels_(levels), errors_(errors)
    {
    }

    int pointCount() const override { return int(indices_.size()); }
    int evaluationsOf(int point) const override { return 2 * (2 * orders_[indices_[point]] + 1); }

    void pointsOf(int first, int end, double* sRe, double* sIm) const override
    {
        for (int point = first; point < end; ++point)
            for (const FourierSet& set : {kFourierRunSet, kFourierCheckSet}) {
                const FourierPoint p = at(point, set);
                fourierValuesOfS(p, sRe, sIm);
                sRe += fourierTermCount(p);
                sIm += fourierTermCount(p);
            }
    }

    void takeValues(int first, int end, const double* re, const double* im) override
    {
        for (int point = first; point < end; ++point) {
            const FourierPoint run = at(point, kFourierRunSet);
            const FourierLevel runLevel = fourierLevelOf(run, re, im);
            re += fourierTermCount(run);
            im += fourierTermCount(run);
            const FourierPoint check = at(point, kFourierCheckSet);
            const FourierLevel checkLevel = fourierLevelOf(check, re, im);
            re += fourierTermCount(check);
            im += fourierTermCount(check);
            levels_[indices_[point]] = runLevel.level;
            errors_[indices_[point]] = fourierLevelError(runLevel, checkLevel);
        }
    }

private:
    FourierPoint at(int point, const FourierSet& set) const
    {
        const int i = indices_[point];
        return fourierPointAt(points_[i].t, orders_[i], set);
    }

    const std::vector<int>& indices_;
    const TimePoint* points_;
    const int* orders_;
    double* levels_;
    double* errors_;
};

void addTally(EvaluationTally& sum, const EvaluationTally& part)
{
    sum.values += part.values;
    sum.notFinite += part.notFinite;
    sum.nearZero += part.nearZero;
}

// The times as a FILT run of the same range takes them.
int placeTimes(TimePoint* points, const AnalysisSettings& s)
{
    const double start = s.timeStart <= 0 ? kFiltMinimumTime : s.timeStart;
    const double end = s.timeEnd <= 0 ? kFiltMinimumTime : s.timeEnd;
    const int n = std::max(s.timeCount, 2);
    const int stored = filtStoredPoints(s.timeCount);
    const double h = (end - start) / n;
    for (int i = 0; i < stored; ++i)
        points[i] = TimePoint{start + i * h, 0.0};
    return stored;
}

// The frequency of the highest peak of |F| that some time does not reach with
// the least terms, looked for on the line of the latest time; 0 for none.
bool findPeak(WorkAreas& w, int probe, const TimePoint* points, int count, RunProgress* progress,
              EvaluationTally& tally, double& peak)
{
    const double earliest = std::min(points[0].t, points[count - 1].t);
    const double latest = std::max(points[0].t, points[count - 1].t);
    const FourierPoint last = fourierPointAt(latest, kFourierLeastOrder, kFourierRunSet);
    const double from = kScanFromReach * fourierReach(last);
    const double to = std::max(kScanSpan * fourierReach(last),
                               fourierReach(fourierPointAt(earliest, kFourierLeastOrder, kFourierRunSet)));
    PeakScanPlan scan(std::min(last.gamma, fourierPointAt(latest, 1, kFourierCheckSet).gamma), from, to);
    EvaluationTally met;
    if (!evaluatePlan(w, scan, probe, progress, &met))
        return false;
    addTally(tally, met);
    peak = scan.highestPeak();
    return true;
}

void noteUnreached(FourierChoice& choice, double t)
{
    if (choice.pointsAbove++ == 0)
        choice.firstTimeAbove = t;
    choice.lastTimeAbove = t;
}

}  // namespace

int fourierInverse(WorkAreas& w, int probe, const AnalysisSettings& settings, RunProgress* progress,
                   EvaluationTally& tally, double* errors, FourierChoice& choice)
{
    w.divZeroCount = 0;
    choice = FourierChoice();
    TimePoint* points = w.filtPoints;
    const int count = placeTimes(points, settings);
    double peak = 0;
    if (!findPeak(w, probe, points, count, progress, tally, peak))
        return 0;

    std::vector<int> orders(count);
    std::vector<double> levels(count, 0.0);
    std::vector<int> active;
    for (int i = 0; i < count; ++i) {
        const bool resolved = peak * points[i].t <= kMostRadians;
        orders[i] = resolved ? fourierOrderReaching(points[i].t, kReachOverPeak * peak) : kFourierMostOrder + 1;
        errors[i] = INFINITY;
        if (orders[i] <= kFourierMostOrder)
            active.push_back(i);
    }
    const double tolerance = settings.filtTolerance;
    for (int round = 0; round < kMostRounds && !active.empty(); ++round) {
        FourierPlan plan(active, points, orders.data(), levels.data(), errors);
        EvaluationTally met;
        if (!evaluatePlan(w, plan, probe, progress, &met))
            return 0;
        addTally(tally, met);
        std::vector<int> again;
        for (int i : active)
            if (tolerance > 0 && !(errors[i] < tolerance) && 2 * orders[i] <= kFourierMostOrder)
                again.push_back(i);
        for (int i : again)
            orders[i] *= 2;
        active = again;
    }

    choice.evaluations = tally.values;
    choice.leastOrder = kFourierMostOrder;
    for (int i = 0; i < count; ++i) {
        points[i].level = levels[i];
        if (orders[i] <= kFourierMostOrder) {
            choice.leastOrder = std::min(choice.leastOrder, orders[i]);
            choice.mostOrder = std::max(choice.mostOrder, orders[i]);
        }
        const bool above = tolerance > 0 ? !(errors[i] < tolerance) : !std::isfinite(errors[i]);
        if (above)
            noteUnreached(choice, points[i].t);
    }
    choice.reached = choice.pointsAbove == 0;
    return count;
}

std::string fourierChoiceNote(const FourierChoice& choice, double tolerance, bool kept)
{
    std::string note = "note: ";
    if (tolerance > 0)
        note += "for the error tolerance " + formatDouble("%G", tolerance) + " ";
    note += kept ? "the run chose the Fourier series inversion" : "the Fourier series inversion was tried";
    if (choice.mostOrder > 0)
        note += " with " + std::to_string(2 * choice.leastOrder + 1) +
                (choice.mostOrder > choice.leastOrder ? " to " + std::to_string(2 * choice.mostOrder + 1) : "") +
                " terms a time";
    note += " (" + std::to_string(choice.evaluations) + " evaluations)";
    if (!choice.reached)
        note += std::string("; its error estimate is ") + (tolerance > 0 ? "at or above the tolerance, or " : "") +
                "unknown, " +
                (choice.pointsAbove == 1 ? "at t = " + formatDouble("%G", choice.firstTimeAbove)
                                         : "at " + std::to_string(choice.pointsAbove) + " times from t = " +
                                               formatDouble("%G", choice.firstTimeAbove) + " to " +
                                               formatDouble("%G", choice.lastTimeAbove));
    if (!kept)
        note += "; the run kept FILT";
    return note + " \r\n";
}
