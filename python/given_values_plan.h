// Values of s given by the caller as an engine plan, for evaluating a
// program at them as a run's engine does.
#pragma once
#include <algorithm>
#include <complex>

#include "analysis/engine/evaluation_engine.h"

// The given values of s as an engine plan: the points are groups of
// consecutive values, so that one plan takes as many values as the engine
// allows and its threads share them out.
class GivenValuesPlan : public EvaluationPlan {
public:
    static constexpr long long kMostValues = static_cast<long long>(kPlanPointCapacity) * kPointEvaluationCapacity;

    GivenValuesPlan(const std::complex<double>* s, long long n, std::complex<double>* values)
        : s_(s), n_(n), values_(values),
          group_(std::max<long long>(1, (n + kPlanPointCapacity - 1) / kPlanPointCapacity))
    {
    }

    int pointCount() const override { return static_cast<int>((n_ + group_ - 1) / group_); }
    int evaluationsOf(int point) const override
    {
        return static_cast<int>(std::min(group_, n_ - point * group_));
    }
    void pointsOf(int first, int end, double* sRe, double* sIm) const override
    {
        const long long from = first * group_;
        const long long to = std::min(end * group_, n_);
        for (long long i = from; i < to; ++i) {
            sRe[i - from] = s_[i].real();
            sIm[i - from] = s_[i].imag();
        }
    }
    void takeValues(int first, int end, const double* re, const double* im) override
    {
        const long long from = first * group_;
        const long long to = std::min(end * group_, n_);
        for (long long i = from; i < to; ++i)
            values_[i] = std::complex<double>(re[i - from], im[i - from]);
    }

private:
    const std::complex<double>* s_;
    long long n_;
    std::complex<double>* values_;
    long long group_;
};
