#include "cli/interrupts.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>

#include "analysis/engine/evaluation_engine.h"
#include "common/files/unplaced_files.h"

namespace {

volatile sig_atomic_t interruptSignal = 0;
std::atomic<RunProgress*> interruptedRun{nullptr};
static_assert(std::atomic<RunProgress*>::is_always_lock_free, "the signal handler reads it");

// Only what is safe in a signal handler: a flag, an atomic, unlink, _exit.
void onInterrupt(int signal)
{
    interruptSignal = signal;
    if (RunProgress* run = interruptedRun.load()) {
        run->cancelRequested = true;
        return;
    }
    if (abandonUnplacedFiles())
        _exit(exitStatusOfInterrupt(signal));
}

// Installed to run once: the signal raised again ends the process by its
// default action.
void onBrokenPipe(int signal)
{
    static_cast<void>(abandonUnplacedFiles());
    raise(signal);
}

void handle(int signal, void (*handler)(int), int flags)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

// A caller that ignores SIGPIPE asks for failed writes instead, which remove
// the temporary files on their way out.
bool ignored(int signal)
{
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void installInterruptHandlers()
{
    // Once a file is being put in place the interrupted rename or sync goes on.
    for (int signal : {SIGINT, SIGTERM})
        handle(signal, onInterrupt, SA_RESTART);
    if (!ignored(SIGPIPE))
        handle(SIGPIPE, onBrokenPipe, SA_RESETHAND);
}

StopRunOnInterrupt::StopRunOnInterrupt(RunProgress& progress) { interruptedRun.store(&progress); }

StopRunOnInterrupt::~StopRunOnInterrupt() { interruptedRun.store(nullptr); }

int receivedInterrupt() { return interruptSignal; }
