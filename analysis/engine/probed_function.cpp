/*
 * Evaluates the compiled program at chosen values of s. The constructor saves the value cells, the
 * anonymous result and the division count, and the destructor writes them back, so probing leaves
 * the work areas as the run left them.
 */
#include "analysis/engine/probed_function.h"

#include <algorithm>

#include "lang/compiled_code.h"
#include "lang/evaluator.h"
#include "lang/workareas.h"

ProbedFunction::ProbedFunction(WorkAreas& w, int probe)
    : areas_(w),
      probe_(probe),
      dependsOnSAlone_(currentCompiledCode(w).runsIndependently(probe)),
      savedCells_(w.identValues, w.identValues + w.identCount),
      savedAnonymousResult_(w.anonymousResult),
      savedDivZeroCount_(w.divZeroCount)
{
}

ProbedFunction::~ProbedFunction()
{
    std::copy(savedCells_.begin(), savedCells_.end(), areas_.identValues);
    areas_.anonymousResult = savedAnonymousResult_;
    areas_.divZeroCount = savedDivZeroCount_;
}

q_complex ProbedFunction::at(q_complex s)
{
    const int divisionsBefore = areas_.divZeroCount;
    const q_complex value = evaluateProgram(areas_, s, probe_);
    // Comparing the count before and after the call isolates this evaluation's divisions from
    // those counted earlier.
    lastDividedByZero_ = areas_.divZeroCount != divisionsBefore;
    return value;
}
