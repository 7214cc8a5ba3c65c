/*
 * Computes step-response readings from FILT time points. The final value is the limit of s F(s) at
 * 0, and rise time, peak, overshoot and settling time are all measured on the response divided by
 * that value. NormalisedResponse gives values at the points and, by running the FILT inversion at
 * any t, between them. A crossing of a level is found by a bracketed root between two neighbouring
 * points. A reading that cannot be measured carries its reason string.
 */
#include "analysis/step_readings.h"

#include <cmath>
#include <optional>

#include "analysis/filt_level_at.h"
#include "analysis/limit_at_zero.h"
#include "analysis/root_finding.h"

namespace {

// The rise runs from 10 % to 90 % of the final value, and settling means staying within ±2 % of
// it.
constexpr double kRiseStart = 0.1;
constexpr double kRiseEnd = 0.9;
constexpr double kSettlingBand = 0.02;

// Why a reading is empty.
constexpr const char* kNoFinalValue = "s F(s) has no finite limit as s goes to 0";
constexpr const char* kNothingToMeasureAgainst = "there is no final value to measure the response against";
constexpr const char* kZeroFinalValue = "the final value is 0, so the response cannot be measured relative to it";
constexpr const char* kStartsAboveRiseStart = "the response starts at or above 10 % of the final value";
constexpr const char* kNeverReachesRiseStart = "the response does not reach 10 % of the final value in the time range";
constexpr const char* kNeverReachesRiseEnd = "the response does not reach 90 % of the final value in the time range";
constexpr const char* kNotSettled = "the response is outside 2 % of the final value at the end of the time range";

// The response divided by its final value, at the time points and between them.
class NormalisedResponse {
public:
    NormalisedResponse(const TimePoint* points, int count, const AnalysisSettings& s, ProbedFunction& h,
                       double finalValue)
        : points_(points), count_(count), h_(h), parameters_{s.filtA, s.filtB, s.filtK1, s.filtK2},
          finalValue_(finalValue)
    {
    }

    int count() const { return count_; }
    double time(int i) const { return points_[i].t; }
    // For example, a level of 1.8 with final value 2 gives 0.9, the end of the rise.
    double at(int i) const { return points_[i].level / finalValue_; }
    double between(double t) { return filtLevelAt(h_, t, parameters_).level / finalValue_; }

    // Where the response crosses level between points i - 1 and i.
    double crossing(int i, double level)
    {
        const RealFunction fromLevel = [this, level](double t) { return between(t) - level; };
        // The bracket comes from the two sampled values minus level. Callers pick an i whose
        // previous point lies on the other side of level.
        return bracketedRoot(fromLevel, time(i - 1), time(i), at(i - 1) - level, at(i) - level);
    }

private:
    const TimePoint* points_;
    int count_;
    ProbedFunction& h_;
    FiltParameters parameters_;
    double finalValue_;
};

// The first time the response reaches level from below; none when it never gets there.
Reading firstReaching(NormalisedResponse& y, double level, const char* never)
{
    // The loop starts at 1 so a crossing always has a previous point. riseTime has already checked
    // that point 0 is below 0.1.
    for (int i = 1; i < y.count(); ++i)
        if (y.at(i) >= level)
            return y.crossing(i, level);
    return Reading::none(never);
}

// None when the response starts at or above the rise's start.
Reading riseTime(NormalisedResponse& y)
{
    if (y.count() == 0 || y.at(0) >= kRiseStart)
        return Reading::none(kStartsAboveRiseStart);
    const Reading start = firstReaching(y, kRiseStart, kNeverReachesRiseStart);
    if (!start)
        return start;
    const Reading end = firstReaching(y, kRiseEnd, kNeverReachesRiseEnd);
    if (!end)
        return end;
    // For example, 10 % reached at 0.2 s and 90 % at 1.1 s gives a rise time of 0.9 s.
    return *end - *start;
}

// The largest value and its time, refined inside the range.
void findPeak(NormalisedResponse& y, StepReadings& readings)
{
    int top = 0;
    // Strict > keeps the first of equal maxima.
    for (int i = 1; i < y.count(); ++i)
        if (y.at(i) > y.at(top))
            top = i;
    double time = y.time(top);
    double peak = y.at(top);
    // The peak is refined only when it has points on both sides; at either end the sampled value
    // stands.
    if (top > 0 && top + 1 < y.count()) {
        const RealFunction value = [&y](double t) { return y.between(t); };
        const double refined = maximumInside(value, y.time(top - 1), y.time(top + 1));
        const double refinedPeak = y.between(refined);
        // The refined time is kept only when it gives a larger value than the sample.
        if (refinedPeak > peak) {
            time = refined;
            peak = refinedPeak;
        }
    }
    readings.peakTime = time;
    // For example, a peak of 1.25 gives an overshoot of 25; a peak at or below 1 gives 0.
    readings.overshoot = peak > 1 ? (peak - 1) * 100 : 0.0;
}

// From when the response stays within the band around 1; none when the last
// point is still outside it.
Reading settlingTime(NormalisedResponse& y)
{
    auto outside = [](double value) { return std::abs(value - 1) > kSettlingBand; };
    int last = y.count() - 1;
    if (last < 0 || outside(y.at(last)))
        return Reading::none(kNotSettled);
    // Walks back from the last point while the point before it is also within the band.
    while (last > 0 && !outside(y.at(last - 1)))
        --last;
    // Inside the band from the first point on, so the response settles at the first time.
    if (last == 0)
        return y.time(0);
    // The edge is on the side of the last point outside the band: above 1 gives 1.02, below gives
    // 0.98.
    const double edge = y.at(last - 1) > 1 ? 1 + kSettlingBand : 1 - kSettlingBand;
    return y.crossing(last, edge);
}

}  // namespace

StepReadings stepReadings(const TimePoint* points, int count, const AnalysisSettings& settings, ProbedFunction& h)
{
    StepReadings readings;
    // Without a finite limit nothing can be measured; every reading gets a reason, and the last
    // field is left as a default Reading.
    const std::optional<q_complex> limit = sTimesValueAtZero(h);
    if (!limit) {
        const Reading none = Reading::none(kNothingToMeasureAgainst);
        return StepReadings{Reading::none(kNoFinalValue), none, none, none, none, Reading()};
    }
    // A zero real part would make normalising divide by zero, so only the final value 0 is given.
    if (limit->re == 0) {
        const Reading none = Reading::none(kZeroFinalValue);
        return StepReadings{0.0, none, none, none, none, Reading()};
    }
    // Only the real part of the limit is used.
    readings.finalValue = limit->re;
    NormalisedResponse y(points, count, settings, h, limit->re);
    readings.riseTime = riseTime(y);
    findPeak(y, readings);
    readings.settlingTime = settlingTime(y);
    return readings;
}
