/*
 * Evaluates the compiled program's probe at many s by giving the engine plans of at most
 * kPlanPointCapacity points. Each plan reads its own slice of s and writes into the same slice of
 * values; the offset is added afterwards.
 */
#include "analysis/loop/s_plane_function.h"

#include <algorithm>

#include "analysis/engine/evaluation_engine.h"

namespace {

// One value of s a point, a slice of the caller's values at a time.
class ValuesPlan : public EvaluationPlan {
public:
    ValuesPlan(const SValue* s, int count, SValue* values) : s_(s), count_(count), values_(values) {}

    int pointCount() const override { return count_; }
    int evaluationsOf(int) const override { return 1; }
    void pointsOf(int first, int end, double* sRe, double* sIm) const override
    {
        for (int i = first; i < end; ++i) {
            *sRe++ = s_[i].real();
            *sIm++ = s_[i].imag();
        }
    }
    void takeValues(int first, int end, const double* re, const double* im) override
    {
        for (int i = first; i < end; ++i)
            values_[i] = SValue(*re++, *im++);
    }

private:
    const SValue* s_;
    int count_;
    SValue* values_;
};

}  // namespace

bool ProbeFunction::evaluate(const std::vector<SValue>& s, std::vector<SValue>& values, RunProgress* progress)
{
    values.resize(s.size());
    // For example, with a capacity of 256 and 600 points, the slices hold 256, 256 and 88 points.
    for (size_t first = 0; first < s.size(); first += kPlanPointCapacity) {
        const int count = static_cast<int>(std::min(s.size() - first, size_t(kPlanPointCapacity)));
        ValuesPlan plan(s.data() + first, count, values.data() + first);
        AsidePlan aside{plan, {}};
        // A failed or cancelled slice returns false at once, and the later slices are never
        // filled.
        if (!evaluateAside(areas_, aside, probe_, progress, 0))
            return false;
    }
    // The offset is added only after every slice has succeeded.
    for (SValue& value : values)
        value += offset_;
    return true;
}
