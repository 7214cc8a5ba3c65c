// A function of s as the zero-and-pole finder sees it: values at many s at a
// time. The probed function of the compiled program is evaluated in the
// engine's batches, shared out over the cores and the same to the bit at any
// number of threads.
#pragma once
#include <complex>
#include <vector>

struct RunProgress;
struct WorkAreas;

using SValue = std::complex<double>;

class SPlaneFunction {
public:
    virtual ~SPlaneFunction() = default;
    // values[i] = f(s[i]), resized to s.size(). progress, when given, counts
    // the evaluations and may ask to stop: false then, and values hold
    // nothing valid.
    virtual bool evaluate(const std::vector<SValue>& s, std::vector<SValue>& values, RunProgress* progress) = 0;
};

// offset + the probe of w's compiled program (offset 1: the closed loop's
// 1 + L), evaluated beside a run: the value cells and the division count stay
// as the run left them. The program's value must depend on s alone
// (ProbedFunction::dependsOnSAlone).
class ProbeFunction : public SPlaneFunction {
public:
    // w outlives it.
    ProbeFunction(WorkAreas& w, int probe, double offset = 0) : areas_(w), probe_(probe), offset_(offset) {}
    bool evaluate(const std::vector<SValue>& s, std::vector<SValue>& values, RunProgress* progress) override;

private:
    WorkAreas& areas_;
    int probe_;
    double offset_;
};
