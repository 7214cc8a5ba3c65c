#include "analysis/engine/limit_at_zero.h"

#include <cmath>
#include <functional>
#include <vector>

#include "common/numeric/angles.h"

namespace {

// Steps toward 0 from 1e-2 down to 1e-12, each a tenth of the one before.
constexpr int kFirstExponent = 2;
constexpr int kLastExponent = 12;
// Two successive estimates this close (relative) make the limit.
constexpr double kSettledTolerance = 1e-7;

using RealAxisFunction = std::function<q_complex(double)>;

// Near 0 the values approach their limit like c s^alpha for an alpha that
// need not be 1 (sqrt(s) approaches like s^(1/2)): on steps of equal ratio
// their differences shrink by the same factor, and Aitken's extrapolation
// removes that leading term whatever alpha is. Differences that do not shrink
// (alpha of 0 or less) mean the values do not approach a limit there.
std::optional<double> aitken(double far, double middle, double near)
{
    const double outer = middle - far;
    const double inner = near - middle;
    if (inner == 0)
        return near;
    if (std::abs(inner) >= std::abs(outer))
        return std::nullopt;
    return near - inner * inner / (inner - outer);
}

std::optional<q_complex> extrapolated(const q_complex& far, const q_complex& middle, const q_complex& near)
{
    const std::optional<double> re = aitken(far.re, middle.re, near.re);
    const std::optional<double> im = aitken(far.im, middle.im, near.im);
    if (!re || !im)
        return std::nullopt;
    return q_complex(*re, *im);
}

// The estimates of one step: Aitken's extrapolation of the last three values,
// and once three of those follow one another, the same of them, which also
// removes the next power (s^(1/4) leaves s^(1/2) behind the first).
class Extrapolations {
public:
    // None until the values allow an estimate, or when they do not approach a limit.
    std::optional<q_complex> add(const q_complex& value)
    {
        push(values_, value);
        if (values_.size() < 3)
            return std::nullopt;
        const std::optional<q_complex> once = extrapolated(values_[0], values_[1], values_[2]);
        if (!once) {
            onces_.clear();
            return std::nullopt;
        }
        push(onces_, *once);
        if (onces_.size() < 3)
            return once;
        const std::optional<q_complex> twice = extrapolated(onces_[0], onces_[1], onces_[2]);
        return twice ? twice : once;
    }

private:
    static void push(std::vector<q_complex>& last, const q_complex& value)
    {
        if (last.size() == 3)
            last.erase(last.begin());
        last.push_back(value);
    }

    std::vector<q_complex> values_;
    std::vector<q_complex> onces_;
};

// Once settled, the steps go on shrinking while the estimates keep drawing
// closer: the last of them is good to the last digits, not to the tolerance.
std::optional<q_complex> limitFromTheRight(const RealAxisFunction& g)
{
    Extrapolations extrapolations;
    std::optional<q_complex> previous;
    std::optional<q_complex> settled;
    double lastChange = INFINITY;
    for (int k = kFirstExponent; k <= kLastExponent; ++k) {
        const q_complex value = g(std::pow(10.0, -k));
        if (!isFinite(value))
            return settled;
        const std::optional<q_complex> estimate = extrapolations.add(value);
        if (!estimate) {
            if (settled)
                return settled;
            previous.reset();
            continue;
        }
        if (previous) {
            const double change = modulus(q_complex(estimate->re - previous->re, estimate->im - previous->im));
            if (settled && change >= lastChange)
                return settled;
            if (change <= kSettledTolerance * modulus(*estimate))
                settled = estimate;
            lastChange = change;
        }
        previous = estimate;
    }
    return settled;
}

}  // namespace

std::optional<q_complex> valueAtZero(ProbedFunction& h)
{
    const q_complex atZero = h.at(q_complex(0, 0));
    if (!h.lastDividedByZero() && isFinite(atZero))
        return atZero;
    return limitFromTheRight([&h](double s) { return h.at(q_complex(s, 0)); });
}

std::optional<q_complex> sTimesValueAtZero(ProbedFunction& h)
{
    const q_complex atZero = h.at(q_complex(0, 0));
    if (!h.lastDividedByZero() && isFinite(atZero))
        return q_complex(0, 0);
    return limitFromTheRight([&h](double s) {
        const q_complex value = h.at(q_complex(s, 0));
        return q_complex(s * value.re, s * value.im);
    });
}
