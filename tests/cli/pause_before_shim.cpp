// Loaded into brenno-cli by tests alone (LD_PRELOAD): the process stops itself
// (SIGSTOP) just before the call that PAUSE_BEFORE names, "fsync" or "rename"
// of a save's temporary file, so that a test can make a signal land at exactly
// that point and then let the process go on (SIGCONT).
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void pauseBefore(const char* call)
{
    const char* named = std::getenv("PAUSE_BEFORE");
    if (named != nullptr && std::strcmp(named, call) == 0)
        raise(SIGSTOP);
}

// Other libraries (fontconfig's cache) sync and rename files of their own.
bool namesSaveTemporary(const std::string& path) { return path.find("/.brenno-save-") != std::string::npos; }

bool isSaveTemporary(int fd)
{
    char name[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), name, sizeof name - 1);
    return length > 0 && namesSaveTemporary(std::string(name, static_cast<size_t>(length)));
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd)
{
    if (isSaveTemporary(fd))
        pauseBefore("fsync");
    return next<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    if (namesSaveTemporary(from))
        pauseBefore("rename");
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}
