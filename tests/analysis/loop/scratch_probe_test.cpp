/*
 * Prints the closed-loop stability verdict for the program named in the PROGRAM environment
 * variable, looking for poles right of LEFT (0 when LEFT is unset). It then lists each zero and
 * pole the search found, with 17-digit parts and its multiplicity, and asserts nothing.
 */
#include "analysis/loop/closed_loop_stability.h"
#include <cstdio>
#include "analysis/run/settings_readers.h"
#include "tests/analysis/analysis_fixture.h"
class Scratch : public WorkAreasTest {};
TEST_F(Scratch, Print)
{
    const char* program = getenv("PROGRAM");
    compile(program);
    ProbeFunction loop(findProbe());
    double left = getenv("LEFT") ? atof(getenv("LEFT")) : 0;
    ClosedLoopStability r = closedLoopPolesRightOf(loop, left);
    printf("verdict %s R=%g evals=%lld why=%s clearance=%g counted %g %g %g %g\n", verdictText(r.verdict), r.searchRadius, r.found.evaluations, undecidedText(r).c_str(), r.axisClearance, r.found.counted.re0, r.found.counted.re1, r.found.counted.im0, r.found.counted.im1);
    for (auto& z : r.found.zeros) printf("zero %.17g %+.17gj m%d\n", z.s.real(), z.s.imag(), z.multiplicity);
    for (auto& z : r.found.poles) printf("pole %.17g %+.17gj m%d\n", z.s.real(), z.s.imag(), z.multiplicity);
}
