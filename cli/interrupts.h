// Ctrl+C (SIGINT) and SIGTERM. While a run computes they ask it to stop at its
// next look at its progress, and brenno-cli then ends with nothing written. At
// any other moment they end brenno-cli at once, in the middle of an open or a
// write that waits (a pipe with no reader, a slow reader) too, as long as no
// file has begun to take its target's place: the temporary files go, no file
// is replaced. From then on they let the files take their places, and
// brenno-cli exits with the run's status.
#pragma once

struct RunProgress;

// The handlers, from the start of brenno-cli. A reader of standard output or
// of a pipe that goes away (SIGPIPE) ends brenno-cli as it ends any command of
// a pipeline, its temporary files removed first.
void installInterruptHandlers();
// While it lives, an interrupt asks the run to stop instead of ending the process.
class StopRunOnInterrupt {
public:
    explicit StopRunOnInterrupt(RunProgress& progress);
    ~StopRunOnInterrupt();
    StopRunOnInterrupt(const StopRunOnInterrupt&) = delete;
    StopRunOnInterrupt& operator=(const StopRunOnInterrupt&) = delete;
};
// The signal that arrived, or 0.
int receivedInterrupt();
// What the shell shows for a process ended by the signal: 130 for SIGINT, 143 for SIGTERM.
constexpr int exitStatusOfInterrupt(int signal) { return 128 + signal; }
