#include "cli/memory_failure.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <initializer_list>
#include <new>

#include "common/files/unplaced_files.h"

namespace {

int failureStatus = 1;
std::terminate_handler defaultEnding = nullptr;

// Async-signal-safe: nothing allocated, the line written in its parts.
[[noreturn]] void endForWantOfMemory()
{
    static_cast<void>(abandonUnplacedFiles());
    for (const char* part : {"brenno-cli: ", kNoMemoryMessage, "\n"})
        if (::write(STDERR_FILENO, part, std::strlen(part)) < 0)
            break;
    _exit(failureStatus);
}

bool thrownForWantOfMemory()
{
    try {
        if (const std::exception_ptr thrown = std::current_exception())
            std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
    }
    return false;
}

[[noreturn]] void onTerminate()
{
    if (thrownForWantOfMemory())
        endForWantOfMemory();
    defaultEnding();
    std::abort();
}

#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer reports faults itself
// A fault is put down to want of memory when not even this much more can be had.
constexpr size_t kFaultProbeBytes = size_t{64} << 20;
// The fault handler runs on a stack of its own, should the fault be the stack's.
constexpr size_t kHandlerStackBytes = size_t{64} << 10;
alignas(16) char handlerStack[kHandlerStackBytes];

bool memoryIsShort()
{
    void* probe = ::mmap(nullptr, kFaultProbeBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                         -1, 0);
    if (probe == MAP_FAILED)
        return true;
    ::munmap(probe, kFaultProbeBytes);
    return false;
}

// Installed to run once: returning runs the faulting instruction again, which
// then ends the process by the fault's default action.
void onFault(int)
{
    if (memoryIsShort())
        endForWantOfMemory();
}

void catchFaults()
{
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int fault : {SIGSEGV, SIGBUS})
        sigaction(fault, &action, nullptr);
}
#else
void catchFaults() {}
#endif

}  // namespace

void endOnMemoryFailureWith(int status)
{
    failureStatus = status;
    defaultEnding = std::set_terminate(onTerminate);
    catchFaults();
}
