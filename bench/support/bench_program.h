// A program compiled into its own work areas for a benchmark: the engine on
// the given number of threads (0 for one per core), freed when it goes.
#pragma once

#include "lang/workareas.h"

class BenchProgram {
public:
    BenchProgram(const char* text, int threads);
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    bool ready() const { return allocated; }
    int probe() const { return probeIndex; }
    WorkAreas workAreas;

private:
    bool allocated = false;
    int probeIndex = -1;
};
