// Which periods' lines may have passed a singularity of F. A period's line
// Re s = γ lies further left the longer the period (γ is about 8 / τ); once
// it passes a pole of a response that grows like e^(σt), its series sums the
// inverse of another strip of F. A time's own estimate cannot see that when
// both of its periods lie left of the pole; but the lines of the run's
// periods, taken in turn, leave no gap: two periods on either side of the
// pole give levels that differ by a whole term of the response, far more
// than both can err. Two periods show the same strip only where their levels
// agree and both are known well enough that such a term would show.
#pragma once
#include <vector>

#include "analysis/filt/fourier_inverse.h"

// fractions: the periods' fractions, shortest period first; scale: the
// largest level of the run. The index of the first that does not show the
// strip of the one before, at the longest time the one before serves and at
// half of it; fractions.size() when every one does.
size_t firstOtherStrip(const std::vector<const FourierFraction*>& fractions, double scale);
