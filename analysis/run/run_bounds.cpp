/*
 * Bounds the sweep and time setups to the engine's limits before a run, and words the error for a
 * range that lies entirely at or above the maximum. Both setups go through boundRange with a
 * RangeLimits of their own. A sweep takes its minimum from its spacing (0.01 for geometric, 0 for
 * arithmetic), while time uses fixed limits. The problem functions read the setup as given,
 * because bounding would pull such a range down to just below the maximum.
 */
#include "analysis/run/run_bounds.h"

#include <algorithm>
#include <utility>

#include "analysis/output/number_format.h"

namespace {

constexpr double kSweepWidening = 100.0;
constexpr double kTimeWidening = 10.0;
// log10 of the start must exist, so a geometric sweep starts at 0.01 at least.
constexpr double kGeometricSweepMinStart = 0.01;
constexpr double kSweepMaxEnd = 1e18;
// One point less than the arrays hold.
constexpr int kSweepMaxCount = 2047;
constexpr double kTimeMinStart = 1e-15;
constexpr double kTimeMaxEnd = 1e9;
constexpr int kTimeMaxCount = 2048;

struct RangeLimits {
    double widening;  // the room given to a range whose ends are equal
    double minimum;
    double maximum;
    int maxCount;
};

// Both ends at or above the maximum: bounding would leave the maximum alone.
bool beyondMaximum(double start, double end, const RangeLimits& limits)
{
    return start >= limits.maximum && end >= limits.maximum;
}

std::string rangeProblem(const char* range, const char* largest, double start, double end, double maximum,
                         const char* unit)
{
    // The message ends in CR LF, the line end of the compile output.
    return std::string("error: ") + range + " from " + formatDouble("%G", start) + " to " +
           formatDouble("%G", end) + " " + unit + " has no part below the largest " + largest + ", " +
           formatDouble("%G", maximum) + " " + unit + " \r\n";
}

double bounded(double value, const RangeLimits& limits)
{
    // Written as a negation so that NaN, which fails every comparison, is bounded to the minimum.
    if (!(value >= limits.minimum))
        return limits.minimum;
    return std::min(value, limits.maximum);
}

void boundRange(double& start, double& end, int& count, const RangeLimits& limits)
{
    start = bounded(start, limits);
    end = bounded(end, limits);
    if (start > end)
        std::swap(start, end);
    // Equal ends are widened; for example, a time range of 5 to 5 becomes 5 to 15, and 1e9 to 1e9
    // becomes 999999990 to 1e9.
    if (start == end) {
        end = start + limits.widening;
        if (end > limits.maximum) {
            end = limits.maximum;
            start = limits.maximum - limits.widening;
        }
    }
    // The count is only capped: a zero or negative count passes through unchanged.
    count = std::min(count, limits.maxCount);
}

RangeLimits sweepLimits(const AnalysisSettings& s)
{
    // sweepArithmetic 0 means a geometric sweep, which needs a start above zero for its logarithm.
    const double minStart = s.sweepArithmetic == 0 ? kGeometricSweepMinStart : 0.0;
    return {kSweepWidening, minStart, kSweepMaxEnd, kSweepMaxCount};
}

const RangeLimits kTimeLimits = {kTimeWidening, kTimeMinStart, kTimeMaxEnd, kTimeMaxCount};

}  // namespace

void boundSweepSetup(AnalysisSettings& s)
{
    boundRange(s.sweepStart, s.sweepEnd, s.sweepCount, sweepLimits(s));
}

void boundTimeSetup(AnalysisSettings& s)
{
    boundRange(s.timeStart, s.timeEnd, s.timeCount, kTimeLimits);
}

std::string sweepRangeProblem(const AnalysisSettings& s)
{
    if (!beyondMaximum(s.sweepStart, s.sweepEnd, sweepLimits(s)))
        return std::string();
    // The unit follows sweepInOmega, and the maximum is given in that same unit.
    return rangeProblem("the sweep", "frequency", s.sweepStart, s.sweepEnd, kSweepMaxEnd,
                        s.sweepInOmega ? "rad/sec" : "Hz");
}

std::string timeRangeProblem(const AnalysisSettings& s)
{
    if (!beyondMaximum(s.timeStart, s.timeEnd, kTimeLimits))
        return std::string();
    return rangeProblem("the time range", "time", s.timeStart, s.timeEnd, kTimeMaxEnd, "sec");
}
