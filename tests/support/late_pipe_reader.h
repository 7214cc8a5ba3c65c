// A reader that opens a named pipe only after a while and keeps what comes
// through it: a writer that waits for a reader is let go, so a test that
// expects the write to be refused fails instead of waiting for good.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class LatePipeReader {
public:
    explicit LatePipeReader(const std::string& path)
        : thread_([this, path] {
              std::this_thread::sleep_for(std::chrono::milliseconds(300));
              const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
              for (bool last = false; fd >= 0 && !last;) {
                  last = stop_.load();
                  char buffer[4096];
                  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
                      received_.append(buffer, static_cast<size_t>(got));
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
              if (fd >= 0)
                  close(fd);
          })
    {
    }
    ~LatePipeReader() { received(); }
    LatePipeReader(const LatePipeReader&) = delete;
    LatePipeReader& operator=(const LatePipeReader&) = delete;

    // What came through the pipe until now; the reader stops.
    const std::string& received()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return received_;
    }

private:
    std::atomic<bool> stop_{false};
    std::string received_;
    std::thread thread_;
};
