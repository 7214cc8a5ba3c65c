// A failure to get memory ends brenno-cli with a message and status 1, its
// files as they were, wherever it happens: main catches it where it can pass
// there, the terminate handler takes it where it cannot (inside the
// libraries that draw a picture, which do not pass exceptions on), and a
// fault where those libraries went on without the memory they asked for is
// told from any other fault by the memory left.
#pragma once

// After "brenno-cli: ".
constexpr const char* kNoMemoryMessage = "error: not enough memory for this run";

// From the start of brenno-cli: a std::bad_alloc that ends in std::terminate,
// and a SIGSEGV or SIGBUS while memory is short, remove the temporary files
// and exit with status. Any other fault ends brenno-cli as it would have.
void endOnMemoryFailureWith(int status);
