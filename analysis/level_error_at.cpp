/*
 * Returns a point's level error: from the run's array, or else estimated once for every point from
 * their second inversions on first call and kept.
 */
#include "analysis/level_error_at.h"

#include "analysis/filt_error_estimate.h"

double LevelErrorAt::operator()(int i)
{
    if (errors_ == nullptr) {
        std::vector<SecondInversionLevel> second;
        for (int j = 0; j < count_; ++j)
            second.push_back(secondInversionAt(h_, points_[j].t, settings_));
        made_.resize(count_);
        estimateLevelErrors(points_, count_, settings_, second.data(), made_.data());
        errors_ = made_.data();
    }
    return errors_[i];
}
