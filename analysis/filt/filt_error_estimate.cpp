#include "analysis/filt/filt_error_estimate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/filt/filt_inverse.h"

namespace {

// What the second inversion's own discretisation error leaves of the difference.
const double kDifferenceScale = 1 / (1 - std::exp(-2 * kSecondInversionShiftOfA));
constexpr double kSafety = 2.5;
// The window around a time, in the method's resolution t / terms.
constexpr double kWindowInResolutions = 3;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// Second levels this many times the first ones: the line is not right of F's singularities.
constexpr double kGrowthBeyondTheLine = 2;
// At so many points in a row: a kink or a jump that the two inversions
// smooth differently outgrows at one point or two.
constexpr int kOutgrownInARow = 3;

// The second sum's magnitude is above the first's: it bounds the rounding of both.
double roundingOf(const FiltLevel& second) { return 2 * kEpsilon * second.magnitude; }

// The largest differences and levels among the points near one time.
struct Nearby {
    double difference = 0;
    double firstLevel = 0;
    double secondLevel = 0;
    double secondNoise = 0;  // the second level's truncation and rounding
};

// Second levels well above the first ones, and above their own noise: the
// line is not right of F's singularities.
bool outgrown(const Nearby& nearby)
{
    return nearby.secondLevel > kGrowthBeyondTheLine * nearby.firstLevel &&
           nearby.secondLevel > kSafety * nearby.secondNoise;
}

class EstimateInputs {
public:
    EstimateInputs(const TimePoint* points, int count, const SecondInversionLevel* second)
        : points_(points), count_(count), second_(second), differences_(count)
    {
        for (int i = 0; i < count; ++i) {
            const FiltLevel& reference = second[i].level;
            differences_[i] = std::abs(points[i].level - reference.level) * kDifferenceScale + reference.truncation;
        }
    }

    Nearby around(int i, double halfWidth) const
    {
        Nearby nearby;
        take(nearby, i);
        for (int j = i - 1; j >= 0 && (j == i - 1 || std::abs(points_[j].t - points_[i].t) <= halfWidth); --j)
            take(nearby, j);
        for (int j = i + 1; j < count_ && (j == i + 1 || std::abs(points_[j].t - points_[i].t) <= halfWidth); ++j)
            take(nearby, j);
        return nearby;
    }

private:
    void take(Nearby& nearby, int j) const
    {
        nearby.difference = std::max(nearby.difference, differences_[j]);
        nearby.firstLevel = std::max(nearby.firstLevel, std::abs(points_[j].level));
        const FiltLevel& level = second_[j].level;
        nearby.secondLevel = std::max(nearby.secondLevel, std::abs(level.level));
        nearby.secondNoise = std::max(nearby.secondNoise, level.truncation + roundingOf(level));
    }

    const TimePoint* points_;
    int count_;
    const SecondInversionLevel* second_;
    std::vector<double> differences_;
};

}  // namespace

double levelErrorWindowHalfWidth(double t, const AnalysisSettings& s)
{
    const FiltPoint point = filtPointAt(t, s.filtA, s.filtB, s.filtK1, s.filtK2);
    return kWindowInResolutions * std::abs(t) / filtTermCount(point);
}

void estimateLevelErrors(const TimePoint* points, int count, const AnalysisSettings& settings,
                         const SecondInversionLevel* second, double* errors)
{
    const EstimateInputs inputs(points, count, second);
    auto lineAt = [&settings](double t) { return filtPointAt(t, settings.filtA, settings.filtB, 0, 0).sigma; };
    // The rightmost line found at or left of a singularity: every line at or
    // left of it is too, wherever the levels no longer show it.
    double blockedLine = -INFINITY;
    int outgrownInARow = 0;
    for (int i = 0; i < count; ++i) {
        const Nearby nearby = inputs.around(i, levelErrorWindowHalfWidth(points[i].t, settings));
        outgrownInARow = outgrown(nearby) ? outgrownInARow + 1 : 0;
        if (outgrownInARow >= kOutgrownInARow)
            for (int j = i + 1 - outgrownInARow; j <= i; ++j)
                blockedLine = std::max(blockedLine, lineAt(points[j].t));
        errors[i] = kSafety * nearby.difference + roundingOf(second[i].level);
    }
    for (int i = 0; i < count; ++i) {
        const bool beyondTheLine = lineAt(points[i].t) <= blockedLine;
        const bool unreached = kSafety * second[i].unreached > errors[i];
        if (beyondTheLine || unreached)
            errors[i] = INFINITY;
    }
}
