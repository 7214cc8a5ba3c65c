#include "common/files/unplaced_files.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// brenno-cli holds two at once (CSV and picture), the application one.
constexpr int kRecordCapacity = 8;

struct Record {
    bool used;
    char name[PATH_MAX];
};

Record records[kRecordCapacity];

// A spin lock, as a signal handler may take it: the thread that holds it
// outside a handler blocks signals meanwhile, so a handler never waits on
// its own thread, only on another thread's few system calls.
std::atomic_flag recordsBusy = ATOMIC_FLAG_INIT;

enum Phase { kOpen, kPlacing, kAbandoned };
std::atomic<int> phase{kOpen};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler changes it");

void lockRecords()
{
    while (recordsBusy.test_and_set(std::memory_order_acquire)) {
    }
}

void unlockRecords() { recordsBusy.clear(std::memory_order_release); }

// The records locked with every signal blocked on this thread.
class RecordsHeld {
public:
    RecordsHeld()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &previous_);
        lockRecords();
    }
    ~RecordsHeld()
    {
        unlockRecords();
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    RecordsHeld(const RecordsHeld&) = delete;
    RecordsHeld& operator=(const RecordsHeld&) = delete;

private:
    sigset_t previous_;
};

int freeRecord()
{
    for (int record = 0; record < kRecordCapacity; ++record)
        if (!records[record].used)
            return record;
    return -1;
}

}  // namespace

int makeRecordedTemporaryFile(std::string& nameTemplate, int& record)
{
    if (nameTemplate.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const RecordsHeld held;
    record = freeRecord();
    if (phase.load() == kAbandoned || record < 0) {
        errno = record < 0 ? EMFILE : EINTR;
        return -1;
    }
    const int fd = ::mkostemp(nameTemplate.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::memcpy(records[record].name, nameTemplate.c_str(), nameTemplate.size() + 1);
    records[record].used = true;
    return fd;
}

void dropRecord(int record)
{
    const RecordsHeld held;
    records[record].used = false;
}

bool startPlacing()
{
    int expected = kOpen;
    return phase.compare_exchange_strong(expected, kPlacing) || expected == kPlacing;
}

bool abandonUnplacedFiles()
{
    int expected = kOpen;
    if (!phase.compare_exchange_strong(expected, kAbandoned) && expected != kAbandoned)
        return false;
    lockRecords();
    for (Record& record : records)
        if (record.used)
            ::unlink(record.name);
    unlockRecords();
    return true;
}
