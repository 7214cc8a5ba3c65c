// Loaded into brenno-cli by tests alone (LD_PRELOAD): the process stops itself
// (SIGSTOP) just before the call that PAUSE_BEFORE names, "fsync" or "rename"
// of a save's temporary file, so that a test can make a signal land at exactly
// that point and then let the process go on (SIGCONT). With NAMED_FILES_ONLY
// set, files without a name (O_TMPFILE) are refused as a file system without
// them refuses them, so that saves take their named temporary files.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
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

// A save's file made without a name (O_TMPFILE) shows as "FOLDER/#INODE (deleted)".
bool namesUnnamedFile(const std::string& path)
{
    const std::string deleted = " (deleted)";
    return path.find("/#") != std::string::npos && path.size() > deleted.size() &&
           path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0;
}

bool isSaveTemporary(int fd)
{
    char name[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), name, sizeof name - 1);
    const std::string path(name, static_cast<size_t>(std::max<ssize_t>(length, 0)));
    return namesSaveTemporary(path) || namesUnnamedFile(path);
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

extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("NAMED_FILES_ONLY") != nullptr) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

extern "C" int rename(const char* from, const char* to)
{
    if (namesSaveTemporary(from))
        pauseBefore("rename");
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}
