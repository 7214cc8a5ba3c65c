#include "python/interruptible_call.h"

#include <pybind11/pybind11.h>

#include <chrono>
#include <exception>
#include <future>

namespace py = pybind11;

namespace {

// How often a waiting call looks for Ctrl+C: quick enough to feel at once.
constexpr std::chrono::milliseconds kSignalTick(50);

}  // namespace

void runInterruptibly(RunProgress& progress, const std::function<void()>& work, bool shortWork)
{
    // A short call is over before a thread would have started: it runs here,
    // and a Ctrl+C meanwhile is seen by the next Python line.
    if (shortWork) {
        const py::gil_scoped_release release;
        work();
        return;
    }
    bool interrupted = false;
    std::future<void> done;
    {
        const py::gil_scoped_release release;
        done = std::async(std::launch::async, work);
        while (done.wait_for(kSignalTick) != std::future_status::ready) {
            const py::gil_scoped_acquire acquire;
            if (PyErr_CheckSignals() != 0) {
                interrupted = true;
                progress.cancelRequested = true;
                break;
            }
        }
        done.wait();
    }
    if (interrupted)
        throw py::error_already_set();
    done.get();
}
