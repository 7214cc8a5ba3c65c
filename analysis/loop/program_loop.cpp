/*
 * Compiles the program once per value of the constant, through the same preparation as a Bode run,
 * and keeps any compile or stop message as the error. It returns the compiled probe as L only when
 * the program's value depends on s alone.
 */
#include "analysis/loop/program_loop.h"

#include "analysis/bode/bode_run.h"
#include "analysis/engine/probed_function.h"
#include "analysis/family/family.h"
#include "analysis/output/closed_loop_listing.h"
#include "analysis/run/quiet_hooks.h"

// Keeps what a failed compile says, for the loop's error.
class CapturingHooks : public QuietHooks {
public:
    using QuietHooks::QuietHooks;
    void SetCompileOutput(const std::string& utf8) override { said = utf8; }
    void ShowStopMessage(const std::string& utf8) override { said = utf8; }

    std::string said;
};

ProgramLoop::ProgramLoop(WorkAreas& w, std::string programText, std::string constant, std::string function)
    : areas_(w), constant_(std::move(constant)), function_(std::move(function)), cells_(saveValueCells(w)),
      hooks_(std::make_unique<CapturingHooks>(std::move(programText))), view_(std::make_unique<ViewData>())
{
}

ProgramLoop::~ProgramLoop() { restoreValueCells(areas_, cells_); }

SPlaneFunction* ProgramLoop::loopAt(double value, std::string& error)
{
    probe_.reset();
    // Every compile starts from the value cells saved at construction, so no earlier value's run
    // carries over; the destructor restores them once more.
    restoreValueCells(areas_, cells_);
    CurveChoice choice;
    choice.function = function_;
    choice.constant = constant_;
    choice.numberText = shortestNumberText(value);
    hooks_->said.clear();
    const RunPlan plan = prepareBodeRun(areas_, *view_, *hooks_, 0, choice);
    if (plan.ending != PlanEnding::Engine) {
        // The plan's own message wins, else whatever the hooks last captured.
        error = !plan.message.empty() ? plan.message : hooks_->said;
        return nullptr;
    }
    if (!ProbedFunction(areas_, plan.probe).dependsOnSAlone()) {
        error = kSearchNeedsPureProgram;
        return nullptr;
    }
    probe_.emplace(areas_, plan.probe);
    return &*probe_;
}
