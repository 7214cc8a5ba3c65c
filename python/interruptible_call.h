// Core work run while Python goes on: the GIL is released, other Python
// threads run, and Ctrl+C asks the work to stop at its next batch.
#pragma once
#include <functional>

#include "analysis/engine/evaluation_engine.h"

// Runs work, which watches progress, to its end. A long call runs on a thread
// of its own while the calling thread looks at Python's signals; on a
// KeyboardInterrupt (or any signal handler that raises) it asks the work to
// stop, waits for it, and throws pybind11::error_already_set. Exceptions of
// the work are thrown again on the calling thread. Call with the GIL held.
void runInterruptibly(RunProgress& progress, const std::function<void()>& work, bool shortWork = false);
