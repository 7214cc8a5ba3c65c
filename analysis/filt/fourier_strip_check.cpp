#include "analysis/filt/fourier_strip_check.h"

#include <cmath>

namespace {

// A strip's inverse differs from the response by a whole term of it: far
// more than this share of the run's largest level, unlike rounding and
// truncation; and a level must be known to a tenth of it for the term to show.
constexpr double kLeastShareDiffering = 1e-6;
constexpr double kMostShareErring = 0.1;

bool sameStripAt(const FourierFraction& shorter, const FourierFraction& longer, double t, double scale)
{
    const FourierLevel a = fourierLevelOf(shorter, t);
    const FourierLevel b = fourierLevelOf(longer, t);
    const double errors = fourierOwnError(a) + fourierOwnError(b);
    return std::abs(a.level - b.level) <= errors + kLeastShareDiffering * scale && errors <= kMostShareErring * scale;
}

}  // namespace

size_t firstOtherStrip(const std::vector<const FourierFraction*>& fractions, double scale)
{
    for (size_t k = 1; k < fractions.size(); ++k) {
        const double latest = fractions[k - 1]->point.t;
        if (!sameStripAt(*fractions[k - 1], *fractions[k], latest, scale) ||
            !sameStripAt(*fractions[k - 1], *fractions[k], latest / 2, scale))
            return k;
    }
    return fractions.size();
}
