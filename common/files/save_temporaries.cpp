#include "common/files/save_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

namespace {

constexpr const char* kPrefix = ".brenno-save-";
constexpr int kUniqueLetters = 6;
// A running save writes its file at once and waits at most for a pipe's
// reader, and its process is alive meanwhile: a minute is a margin for a
// clock that steps back, not the test.
constexpr time_t kLeftFor = 60;
constexpr int kMostLinkTries = 100;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The process that made a temporary file, read from its name; false for any other name.
bool makerOf(const char* name, pid_t& pid)
{
    const size_t prefix = std::strlen(kPrefix);
    if (std::strncmp(name, kPrefix, prefix) != 0)
        return false;
    const char* digits = name + prefix;
    long long read = 0;
    const char* p = digits;
    for (; isDigit(*p) && p - digits < 10; ++p)
        read = read * 10 + (*p - '0');
    if (p == digits || *p != '-' || std::strlen(p + 1) != kUniqueLetters || read <= 0)
        return false;
    pid = static_cast<pid_t>(read);
    return true;
}

bool processIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

std::string uniqueLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    std::string unique;
    for (int i = 0; i < kUniqueLetters; ++i)
        unique += letters[pick(random)];
    return unique;
}

std::string namePrefix(const std::string& folder)
{
    return folder + "/" + kPrefix + std::to_string(::getpid()) + "-";
}

// An unnamed file gets a name through its /proc entry; without /proc, only
// a process allowed to name any open file could link it.
int linkOnce(int fd, const std::string& name)
{
    const std::string entry = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

}  // namespace

std::string saveTemporaryTemplate(const std::string& folder)
{
    return namePrefix(folder) + std::string(kUniqueLetters, 'X');
}

bool linkUnnamedFile(int fd, const std::string& folder, std::string& name, int& errnum)
{
    for (int attempt = 0; attempt < kMostLinkTries; ++attempt) {
        name = namePrefix(folder) + uniqueLetters();
        errnum = linkOnce(fd, name);
        if (errnum != EEXIST)
            return errnum == 0;
    }
    return false;
}

void removeLeftSaveTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        pid_t pid = 0;
        struct stat file;
        if (!makerOf(entry->d_name, pid) || pid == ::getpid() ||
            ::fstatat(::dirfd(dir), entry->d_name, &file, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(file.st_mode) && file.st_uid == ::geteuid() && now - file.st_mtime >= kLeftFor &&
            processIsGone(pid))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
