#include "analysis/filt/level_error_at.h"

#include <algorithm>
#include <cmath>

#include "analysis/filt/filt_error_estimate.h"
#include "analysis/filt/filt_second_inversion.h"

namespace {

// The end's estimate made alone looks at this many points of the run at most.
constexpr int kEndSamples = 64;

// How many points on one side the estimate of point i looks at: its
// neighbour and every point within its window.
int windowReach(const TimePoint* points, int count, int i, const AnalysisSettings& s, int direction)
{
    const double halfWidth = levelErrorWindowHalfWidth(points[i].t, s);
    int reach = 1;
    for (int j = i + 2 * direction; j >= 0 && j < count && std::abs(points[j].t - points[i].t) <= halfWidth;
         j += direction)
        ++reach;
    return reach;
}

}  // namespace

double LevelErrorAt::estimateOver(const std::vector<int>& indices, int of)
{
    std::vector<TimePoint> points;
    std::vector<SecondInversionLevel> second;
    for (int j : indices) {
        points.push_back(points_[j]);
        second.push_back(secondInversionAt(h_, points_[j].t, settings_));
    }
    std::vector<double> errors(indices.size());
    estimateLevelErrors(points.data(), int(points.size()), settings_, second.data(), errors.data());
    return errors[of];
}

double LevelErrorAt::atPoint(int i)
{
    if (errors_ != nullptr)
        return errors_[i];
    const int first = std::max(0, i - windowReach(points_, count_, i, settings_, -1));
    const int end = std::min(count_, i + windowReach(points_, count_, i, settings_, +1) + 1);
    std::vector<int> indices;
    for (int j = first; j < end; ++j)
        indices.push_back(j);
    return estimateOver(indices, i - first);
}

double LevelErrorAt::atEnd()
{
    if (errors_ != nullptr)
        return errors_[count_ - 1];
    std::vector<int> indices;
    const int samples = std::min(count_, kEndSamples);
    for (int k = 0; k < samples; ++k)
        indices.push_back(samples == 1 ? count_ - 1 : int((long long)k * (count_ - 1) / (samples - 1)));
    return estimateOver(indices, samples - 1);
}
