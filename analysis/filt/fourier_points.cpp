#include "analysis/filt/fourier_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/filt/filt_inverse.h"
#include "analysis/filt/fourier_inverse.h"
#include "analysis/filt/fourier_strip_check.h"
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
// quotient-difference algorithm loses the level to rounding even in
// double-double precision, where the estimate may not see it: such times
// are unknown.
constexpr double kMostRadians = 60;
// Where the highest peak turns by more than so many radians over a time's
// period 2τ (or where there is no peak: never), the period's continued
// fraction is summed in double-double precision; below, extended precision
// keeps every digit the levels need, several times faster.
constexpr double kMostRadiansExtended = 4;
// Each shared period this much longer than the one before; a time takes the
// first period at least this many times itself as 2t (a longer period
// magnifies the rounding less).
constexpr double kPeriodRatio = 1.25;
constexpr double kLeastPeriodOverTime = 1.1;
constexpr double kImageSafety = 2;
constexpr double kLevelRounding = 4 * std::numeric_limits<double>::epsilon();
// Rounds of doubled terms for a tolerance, the first included.
constexpr int kMostRounds = 4;

static_assert(2 * kFourierMostOrder + 1 <= kPointEvaluationCapacity, "a period's terms fit one unit");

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

// The periods' terms: one plan point a period, its values kept for the fractions.
class PeriodPlan : public EvaluationPlan {
public:
    PeriodPlan(const std::vector<int>& periods, const std::vector<FourierPoint>& points,
               std::vector<std::vector<double>>& re, std::vector<std::vector<double>>& im)
        : periods_(periods), points_(points), re_(re), im_(im)
    {
        for (int j : periods) {
            re_[j].assign(fourierTermCount(points[j]), 0.0);
            im_[j].assign(fourierTermCount(points[j]), 0.0);
        }
    }

    int pointCount() const override { return int(periods_.size()); }
    int evaluationsOf(int point) const override { return fourierTermCount(points_[periods_[point]]); }

    void pointsOf(int first, int end, double* sRe, double* sIm) const override
    {
        for (int point = first; point < end; ++point) {
            const FourierPoint& p = points_[periods_[point]];
            fourierValuesOfS(p, sRe, sIm);
            sRe += fourierTermCount(p);
            sIm += fourierTermCount(p);
        }
    }

    void takeValues(int first, int end, const double* re, const double* im) override
    {
        for (int point = first; point < end; ++point) {
            const int j = periods_[point];
            const int terms = fourierTermCount(points_[j]);
            std::copy(re, re + terms, re_[j].begin());
            std::copy(im, im + terms, im_[j].begin());
            re += terms;
            im += terms;
        }
    }

private:
    const std::vector<int>& periods_;
    const std::vector<FourierPoint>& points_;
    std::vector<std::vector<double>>& re_;
    std::vector<std::vector<double>>& im_;
};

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
    // The leftmost line any time's periods take: the check of the latest.
    PeakScanPlan scan(fourierPointAt(kPeriodRatio * kPeriodRatio * kLeastPeriodOverTime * latest, 1, kFourierRunSet).gamma,
                      from, to);
    EvaluationTally met;
    if (!evaluatePlan(w, scan, probe, progress, &met))
        return false;
    tally += met;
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

namespace {

// The periods the run shares out: period j is 2 τ_j with τ_j = τ_0 r^j
// from the earliest time on. A time t takes its level from the first τ at
// or above it, and its check from the next (periods between 2t and 3.1t).
class Periods {
public:
    Periods(double earliest, double latest) : earliest_(earliest)
    {
        const int count = indexOf(latest) + 2;
        for (int j = 0; j < count; ++j)
            points_.push_back(fourierPointAt(tau(j), 0, kFourierRunSet));
        re_.resize(count);
        im_.resize(count);
        fractions_.resize(count);
    }

    int count() const { return int(points_.size()); }
    double tau(int j) const { return earliest_ * std::pow(kPeriodRatio, j); }
    int indexOf(double t) const
    {
        int j = std::max(0, int(std::floor(std::log(t / earliest_) / std::log(kPeriodRatio))));
        while (tau(j) < t)
            ++j;
        while (j > 0 && tau(j - 1) >= t)
            --j;
        return j;
    }
    int order(int j) const { return points_[j].order; }
    void setOrder(int j, int order) { points_[j].order = order; }
    void setWide(int j, bool wide) { points_[j].wide = wide; }

    // Evaluates those of the listed periods whose fractions are not made
    // with their order yet, and makes them; false when stopped.
    bool evaluate(WorkAreas& w, int probe, const std::vector<int>& listed, RunProgress* progress,
                  EvaluationTally& tally)
    {
        std::vector<int> periods;
        for (int j : listed)
            if (!fractions_[j].made() || fractions_[j].point.order != points_[j].order)
                periods.push_back(j);
        PeriodPlan plan(periods, points_, re_, im_);
        EvaluationTally met;
        if (!evaluatePlan(w, plan, probe, progress, &met))
            return false;
        tally += met;
        FractionWork fractions(*this, periods);
        runOnProgramThreads(w, int(periods.size()), fractions);
        return true;
    }

    const FourierFraction& fraction(int j) const { return fractions_[j]; }

private:
    // The listed periods' fractions, one a unit: the quotient-difference
    // algorithm in double-double precision costs far more than the values of F.
    class FractionWork : public UnitWork {
    public:
        FractionWork(Periods& periods, const std::vector<int>& listed) : periods_(periods), listed_(listed) {}
        void runUnit(int unit, int) override
        {
            const int j = listed_[unit];
            periods_.fractions_[j] = fourierFractionOf(periods_.points_[j], periods_.re_[j].data(), periods_.im_[j].data());
        }

    private:
        Periods& periods_;
        const std::vector<int>& listed_;
    };

    double earliest_;
    std::vector<FourierPoint> points_;
    std::vector<std::vector<double>> re_, im_;
    std::vector<FourierFraction> fractions_;
};

// The largest level of the times whose estimates are known (and so their levels).
double largestKnownLevel(const TimePoint* points, int count, const double* errors)
{
    double largest = 0;
    for (int i = 0; i < count; ++i)
        if (std::isfinite(errors[i]))
            largest = std::max(largest, std::abs(points[i].level));
    return largest;
}

// What the periodic images add, their weight times the response a period
// later, which the check period's images repeat: bounded by the largest level
// (a response that grows shows in the check, whose images lie later);
// and the rounding of the level itself.
void addImagesAndRounding(const TimePoint* points, int count, double* errors)
{
    const double largest = largestKnownLevel(points, count, errors);
    for (int i = 0; i < count; ++i)
        errors[i] += kImageSafety * kFourierRunSet.imageWeight * largest + kLevelRounding * std::abs(points[i].level);
}

// The periods that the listed times take, each once, in order.
std::vector<int> periodsOf(const std::vector<int>& times, const std::vector<int>& periodOfTime)
{
    std::vector<int> periods;
    for (int i : times) {
        periods.push_back(periodOfTime[i]);
        periods.push_back(periodOfTime[i] + 1);
    }
    std::sort(periods.begin(), periods.end());
    periods.erase(std::unique(periods.begin(), periods.end()), periods.end());
    return periods;
}

// Makes unknown the times whose run or check period lies in another strip
// of F than the shortest period's.
void dropOtherStrips(const Periods& periods, const std::vector<int>& periodOfTime, const TimePoint* points, int count,
                     double* errors)
{
    std::vector<int> made;
    std::vector<const FourierFraction*> fractions;
    for (int j = 0; j < periods.count(); ++j)
        if (periods.fraction(j).made()) {
            made.push_back(j);
            fractions.push_back(&periods.fraction(j));
        }
    const size_t first = firstOtherStrip(fractions, largestKnownLevel(points, count, errors));
    if (first == fractions.size())
        return;
    for (int i = 0; i < count; ++i)
        if (periodOfTime[i] + 1 >= made[first])
            errors[i] = INFINITY;
}

}  // namespace

int fourierInverse(WorkAreas& w, int probe, const AnalysisSettings& settings, RunProgress* progress,
                   EvaluationTally& tally, double* errors, FourierChoice& choice)
{
    w.divZeroCount = 0;
    choice = FourierChoice();
    TimePoint* points = w.filtPoints;
    const int count = placeFiltTimes(points, settings.timeStart, settings.timeEnd, settings.timeCount);
    for (int i = 0; i < count; ++i)
        points[i].level = 0;
    double peak = 0;
    if (!findPeak(w, probe, points, count, progress, tally, peak))
        return 0;

    const double earliest = std::min(points[0].t, points[count - 1].t);
    const double latest = std::max(points[0].t, points[count - 1].t);
    Periods periods(kLeastPeriodOverTime * earliest, kLeastPeriodOverTime * latest);
    for (int j = 0; j < periods.count(); ++j) {
        periods.setOrder(j, fourierOrderReaching(periods.tau(j), kReachOverPeak * peak));
        periods.setWide(j, peak * periods.tau(j) > kMostRadiansExtended);
    }
    std::vector<int> periodOfTime(count);
    std::vector<int> active;
    for (int i = 0; i < count; ++i) {
        periodOfTime[i] = periods.indexOf(kLeastPeriodOverTime * points[i].t);
        errors[i] = INFINITY;
        const int j = periodOfTime[i];
        const bool resolved = peak * points[i].t <= kMostRadians && periods.order(j) <= kFourierMostOrder &&
                              periods.order(j + 1) <= kFourierMostOrder;
        if (resolved)
            active.push_back(i);
    }
    const double tolerance = settings.filtTolerance;
    for (int round = 0; round < kMostRounds && !active.empty(); ++round) {
        const std::vector<int> evaluated = periodsOf(active, periodOfTime);
        if (!periods.evaluate(w, probe, evaluated, progress, tally))
            return 0;
        std::vector<int> again;
        for (int i : active) {
            const int j = periodOfTime[i];
            const FourierLevel run = fourierLevelOf(periods.fraction(j), points[i].t);
            const FourierLevel check = fourierLevelOf(periods.fraction(j + 1), points[i].t);
            points[i].level = run.level;
            errors[i] = fourierLevelError(run, check);
            const bool doubles = 2 * periods.order(j) <= kFourierMostOrder &&
                                 2 * periods.order(j + 1) <= kFourierMostOrder;
            if (tolerance > 0 && !(errors[i] < tolerance) && doubles)
                again.push_back(i);
        }
        for (int j : periodsOf(again, periodOfTime))
            periods.setOrder(j, 2 * periods.order(j));
        // Every time whose period doubled is inverted again.
        std::vector<int> touched;
        const std::vector<int> doubled = periodsOf(again, periodOfTime);
        for (int i : active)
            if (std::binary_search(doubled.begin(), doubled.end(), periodOfTime[i]) ||
                std::binary_search(doubled.begin(), doubled.end(), periodOfTime[i] + 1))
                touched.push_back(i);
        active = touched;
    }

    dropOtherStrips(periods, periodOfTime, points, count, errors);
    addImagesAndRounding(points, count, errors);
    choice.evaluations = tally.values;
    choice.leastOrder = kFourierMostOrder;
    for (int i = 0; i < count; ++i) {
        if (std::isfinite(errors[i])) {
            const int order = periods.order(periodOfTime[i]);
            choice.leastOrder = std::min(choice.leastOrder, order);
            choice.mostOrder = std::max(choice.mostOrder, order);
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
                " terms a period";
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
