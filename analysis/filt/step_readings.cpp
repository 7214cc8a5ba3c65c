#include "analysis/filt/step_readings.h"

#include <cmath>
#include <optional>

#include "analysis/filt/filt_level_at.h"
#include "analysis/filt/level_error_at.h"
#include "analysis/engine/limit_at_zero.h"
#include "common/numeric/root_finding.h"
#include "analysis/output/translatable.h"

namespace {

constexpr double kRiseStart = 0.1;
constexpr double kRiseEnd = 0.9;
constexpr double kSettlingBand = 0.02;

// Why a reading is empty.
constexpr EmptyReason kNoFinalValue{"s F(s) has no finite limit as s goes to 0",
                                    TRANSLATABLE("Readings", "s→0 で s F(s) が有限の値に収束しない")};
constexpr EmptyReason kNothingToMeasureAgainst{"there is no final value to measure the response against",
                                               TRANSLATABLE("Readings", "応答を測る基準となる最終値がない")};
constexpr EmptyReason kZeroFinalValue{"the final value is 0, so the response cannot be measured relative to it",
                                      TRANSLATABLE("Readings", "最終値が 0 のため、応答を最終値に対して測れない")};
constexpr EmptyReason kStartsAboveRiseStart{"the response starts at or above 10 % of the final value",
                                            TRANSLATABLE("Readings", "応答が最終値の 10 % 以上から始まる")};
constexpr EmptyReason kNeverReachesRiseStart{"the response does not reach 10 % of the final value in the time range",
                                             TRANSLATABLE("Readings", "時間範囲内で応答が最終値の 10 % に達しない")};
constexpr EmptyReason kNeverReachesRiseEnd{"the response does not reach 90 % of the final value in the time range",
                                           TRANSLATABLE("Readings", "時間範囲内で応答が最終値の 90 % に達しない")};
constexpr EmptyReason kNotSettled{"the response is outside 2 % of the final value at the end of the time range",
                                  TRANSLATABLE("Readings", "時間範囲の終わりで応答が最終値の 2 % の範囲外にある")};
constexpr EmptyReason kGrows{
    "the response grows away from s F(s) at 0 through the end of the time range, so it has no final value",
    TRANSLATABLE("Readings", "応答が時間範囲の終わりまで s = 0 での s F(s) から離れ続けるため、最終値がない")};
constexpr EmptyReason kUnresolvedAtEnd{
    "the inversion cannot resolve the response at the end of the time range (its error estimate is unknown there)",
    TRANSLATABLE("Readings", "時間範囲の終わりでは逆変換で応答を求めきれない（誤差推定が不明）")};
constexpr EmptyReason kPeakAtEnd{"the largest value lies at the end of the time range, so it is no peak",
                                 TRANSLATABLE("Readings", "最大値が時間範囲の終わりにあるため、ピークではない")};
constexpr EmptyReason kPeakWithinError{
    "the response does not rise above its final value by more than the error estimate",
    TRANSLATABLE("Readings", "応答が最終値を誤差推定より大きく上回らない")};
constexpr EmptyReason kLeavesBandWithinError{
    "where the response last leaves 2 % of the final value, the error estimate is 2 % of it or more",
    TRANSLATABLE("Readings", "応答が最終値の 2 % の範囲を最後に出る所で、誤差推定が最終値の 2 % 以上ある")};
constexpr EmptyReason kPeakUnresolved{"the inversion cannot resolve the response at its largest value",
                                      TRANSLATABLE("Readings", "最大値の所では逆変換で応答を求めきれない")};

// A response whose distance from the final value at the end is this many
// times the largest distance over the first half of the range grows away from it.
constexpr double kGrowthOverFirstHalf = 2;

// The response divided by its final value, at the time points and between them.
class NormalisedResponse {
public:
    NormalisedResponse(const TimePoint* points, int count, const AnalysisSettings& s, ProbedFunction& h,
                       double finalValue, const LevelAt& levelAt)
        : points_(points), count_(count), levelAt_(levelAt), finalValue_(finalValue)
    {
        if (!levelAt_) {
            const FiltParameters parameters{s.filtA, s.filtB, s.filtK1, s.filtK2};
            levelAt_ = [&h, parameters](double t) { return filtLevelAt(h, t, parameters).level; };
        }
    }

    int count() const { return count_; }
    double time(int i) const { return points_[i].t; }
    double at(int i) const { return points_[i].level / finalValue_; }
    double between(double t) { return levelAt_(t) / finalValue_; }

    // Where the response crosses level between points i - 1 and i.
    double crossing(int i, double level)
    {
        const RealFunction fromLevel = [this, level](double t) { return between(t) - level; };
        return bracketedRoot(fromLevel, time(i - 1), time(i), at(i - 1) - level, at(i) - level);
    }

private:
    const TimePoint* points_;
    int count_;
    LevelAt levelAt_;
    double finalValue_;
};

// The first time the response reaches level from below; none when it never gets there.
Reading firstReaching(NormalisedResponse& y, double level, const EmptyReason& never)
{
    for (int i = 1; i < y.count(); ++i)
        if (y.at(i) >= level)
            return y.crossing(i, level);
    return never.reading();
}

// None when the response starts at or above the rise's start.
Reading riseTime(NormalisedResponse& y)
{
    if (y.count() == 0 || y.at(0) >= kRiseStart)
        return kStartsAboveRiseStart.reading();
    const Reading start = firstReaching(y, kRiseStart, kNeverReachesRiseStart);
    if (!start)
        return start;
    const Reading end = firstReaching(y, kRiseEnd, kNeverReachesRiseEnd);
    if (!end)
        return end;
    return *end - *start;
}

// The largest value and its time, refined inside the range. A largest value
// at the last time point is no peak, nor one that the error estimate could
// account for; the overshoot is 0 then unless the inversion cannot tell.
void findPeak(NormalisedResponse& y, LevelErrorAt& errorAt, double finalValue, StepReadings& readings)
{
    int top = 0;
    for (int i = 1; i < y.count(); ++i)
        if (y.at(i) > y.at(top))
            top = i;
    if (top + 1 == y.count()) {
        readings.peakTime = kPeakAtEnd.reading();
        readings.overshoot = y.at(top) > 1 ? kPeakAtEnd.reading() : Reading(0.0);
        return;
    }
    double time = y.time(top);
    double peak = y.at(top);
    if (top > 0) {
        const RealFunction value = [&y](double t) { return y.between(t); };
        const double refined = maximumInside(value, y.time(top - 1), y.time(top + 1));
        const double refinedPeak = y.between(refined);
        if (refinedPeak > peak) {
            time = refined;
            peak = refinedPeak;
        }
    }
    const double error = errorAt.atPoint(top);
    if (!std::isfinite(error)) {
        readings.peakTime = kPeakUnresolved.reading();
        readings.overshoot = kPeakUnresolved.reading();
    } else if ((peak - 1) * std::abs(finalValue) <= error) {
        readings.peakTime = kPeakWithinError.reading();
        readings.overshoot = 0.0;
    } else {
        readings.peakTime = time;
        readings.overshoot = (peak - 1) * 100;
    }
}

// The distance from the final value at the end is well above any over the
// first half of the range, and still growing at the last step.
bool growsAway(const TimePoint* points, int count, double finalValue)
{
    if (count < 3)
        return false;
    auto distance = [&](int i) { return std::abs(points[i].level - finalValue); };
    double early = 0;
    for (int i = 0; i <= (count - 1) / 2; ++i)
        early = std::max(early, distance(i));
    return distance(count - 1) > kGrowthOverFirstHalf * early && distance(count - 1) > distance(count - 2);
}

// From when the response stays within the band around 1; none when the last
// point is still outside it, or when the error estimate where it last leaves
// the band is as wide as the band (the inversion's ripple, not the response).
Reading settlingTime(NormalisedResponse& y, LevelErrorAt& errorAt, double finalValue)
{
    auto outside = [](double value) { return std::abs(value - 1) > kSettlingBand; };
    int last = y.count() - 1;
    if (last < 0 || outside(y.at(last)))
        return kNotSettled.reading();
    while (last > 0 && !outside(y.at(last - 1)))
        --last;
    if (last == 0)
        return y.time(0);
    if (!(errorAt.atPoint(last - 1) < kSettlingBand * std::abs(finalValue)))
        return kLeavesBandWithinError.reading();
    const double edge = y.at(last - 1) > 1 ? 1 + kSettlingBand : 1 - kSettlingBand;
    return y.crossing(last, edge);
}

}  // namespace

StepReadings stepReadings(const TimePoint* points, int count, const AnalysisSettings& settings, ProbedFunction& h,
                          const double* levelErrors, const LevelAt& levelAt)
{
    const std::optional<q_complex> limit = sTimesValueAtZero(h);
    LevelErrorAt errorAt(points, count, settings, h, levelErrors);
    auto noFigures = [](const EmptyReason& why, Reading finalValue) {
        const Reading none = why.reading();
        return StepReadings{finalValue, none, none, none, none, Reading()};
    };
    if (!limit)
        return noFigures(kNothingToMeasureAgainst, kNoFinalValue.reading());
    if (count > 0 && !std::isfinite(errorAt.atEnd()))
        return noFigures(kUnresolvedAtEnd, kUnresolvedAtEnd.reading());
    if (growsAway(points, count, limit->re))
        return noFigures(kGrows, kGrows.reading());
    if (limit->re == 0)
        return noFigures(kZeroFinalValue, 0.0);
    StepReadings readings;
    readings.finalValue = limit->re;
    NormalisedResponse y(points, count, settings, h, limit->re, levelAt);
    readings.riseTime = riseTime(y);
    findPeak(y, errorAt, limit->re, readings);
    readings.settlingTime = settlingTime(y, errorAt, limit->re);
    return readings;
}
