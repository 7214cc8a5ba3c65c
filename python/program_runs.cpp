#include "python/program_runs.h"

#include <algorithm>
#include <mutex>

#include "analysis/family_run.h"
#include "analysis/listings.h"
#include "cli/cli_hooks.h"
#include "cli/listing_text.h"
#include "lang/workareas.h"

namespace {

// One program at a time in the work areas, whichever Python thread calls.
std::mutex& coreMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The program compiled into the work areas with its probe chosen, as a Bode
// run at the view's setup prepares it; the plan's ending says whether it could.
RunPlan compileProgram(ViewData& view, CliHooks& hooks)
{
    return prepareBodeRun(view, hooks, 0, CurveChoice());
}

// Why a prepared plan cannot run: the compile output as the output pane shows
// it, or the message box text; empty when it can.
std::string planFailure(const RunPlan& plan, ViewData& view, CliHooks& hooks)
{
    if (plan.ending == PlanEnding::Engine)
        return std::string();
    if (plan.ending != PlanEnding::NoWorkAreas)
        finishRun(view, hooks, plan, 0);
    return hooks.compileOutput.empty() ? hooks.stopMessage : hooks.compileOutput;
}

// The given values of s as an engine plan: the points are groups of
// consecutive values, so that one plan takes as many values as the engine
// allows and its threads share them out.
class GivenValuesPlan : public EvaluationPlan {
public:
    static constexpr long long kMostValues = static_cast<long long>(kPlanPointCapacity) * kPointEvaluationCapacity;

    GivenValuesPlan(const double* sRe, const double* sIm, long long n, std::complex<double>* values)
        : sRe_(sRe), sIm_(sIm), n_(n), values_(values),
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
        std::copy(sRe_ + from, sRe_ + to, sRe);
        std::copy(sIm_ + from, sIm_ + to, sIm);
    }
    void takeValues(int first, int end, const double* re, const double* im) override
    {
        const long long from = first * group_;
        const long long to = std::min(end * group_, n_);
        for (long long i = from; i < to; ++i)
            values_[i] = std::complex<double>(re[i - from], im[i - from]);
    }

private:
    const double* sRe_;
    const double* sIm_;
    long long n_;
    std::complex<double>* values_;
    long long group_;
};

// The program's own cells in the work areas, obtained for them if need be
// (a failure to obtain them is reported by the run).
void restoreCellsOf(const ProgramState& program)
{
    if (!workAreasHeld())
        allocWorkAreas();
    restoreValueCells(program.cells);
}

}  // namespace

ProgramState::ProgramState(std::string programText) : text(std::move(programText))
{
    cells.named.assign(kIdentValueCapacity, q_complex());
}

CompileCheck checkProgram(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    auto view = std::make_unique<ViewData>();
    CliHooks hooks(text);
    const RunPlan plan = compileProgram(*view, hooks);
    CompileCheck check;
    if (plan.ending == PlanEnding::Engine) {
        abandonRun(plan);
        return check;
    }
    planFailure(plan, *view, hooks);
    check.compileOutput = hooks.compileOutput;
    check.stopMessage = hooks.stopMessage;
    return check;
}

std::string programCode(const std::string& text)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    auto view = std::make_unique<ViewData>();
    CliHooks hooks(text);
    compileProgram(*view, hooks);
    return listingText(codeListing());
}

bool evaluateProgram(ProgramState& program, const double* sRe, const double* sIm, long long n,
                     RunProgress& progress, Evaluation& evaluation)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    restoreCellsOf(program);
    auto view = std::make_unique<ViewData>();
    CliHooks hooks(program.text);
    const RunPlan compiled = compileProgram(*view, hooks);
    evaluation.error = planFailure(compiled, *view, hooks);
    if (!evaluation.error.empty())
        return false;
    evaluation.values.resize(static_cast<size_t>(n));
    for (long long from = 0; from < n; from += GivenValuesPlan::kMostValues) {
        const long long count = std::min(GivenValuesPlan::kMostValues, n - from);
        GivenValuesPlan plan(sRe + from, sIm + from, count, evaluation.values.data() + from);
        EvaluationTally tally;
        if (!evaluatePlan(plan, compiled.probe, &progress, &tally, n - from - count))
            return false;
        evaluation.nearZero += tally.nearZero;
    }
    program.cells = saveValueCells();
    return true;
}

RunResult runProgram(ProgramState& program, const RunRequest& request, RunProgress& progress)
{
    const std::lock_guard<std::mutex> lock(coreMutex());
    restoreCellsOf(program);
    auto view = std::make_unique<ViewData>();
    view->settings = request.settings;
    CliHooks hooks(program.text);
    hooks.takesReadings = request.readings;
    const CurveComputer compute = [&progress](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, &progress);
        return !progress.cancelRequested;
    };
    RunResult result;
    result.outcome = runFamily(*view, hooks, request.graphMode, 0, familyCurves(request.family), compute);
    result.message = hooks.compileOutput.empty() ? hooks.stopMessage : hooks.compileOutput;
    result.curves = shownCurves(*view);
    if (result.outcome != RUN_STOPPED)
        program.cells = saveValueCells();
    return result;
}
