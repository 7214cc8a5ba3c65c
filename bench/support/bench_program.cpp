/*
 * Allocates the work areas and, only when that succeeds, sets the engine's thread count, compiles
 * the text and finds its probe; the destructor frees the areas only when they were allocated.
 */
#include "bench/support/bench_program.h"

#include "analysis/engine/evaluation_engine.h"
#include "analysis/run/settings_readers.h"
#include "lang/parser.h"
#include "lang/source_text.h"

BenchProgram::BenchProgram(const char* text, int threads)
{
    allocated = allocWorkAreas(workAreas) == 0;
    if (!allocated)
        return;
    setEngineSettings(workAreas, EngineSettings{threads, PATH_FASTEST});
    resetCompiler(workAreas);
    loadSourceText(workAreas, text);
    compileProgram(workAreas);
    probeIndex = findProbe(workAreas);
}

BenchProgram::~BenchProgram()
{
    if (allocated)
        freeWorkAreas(workAreas);
}
