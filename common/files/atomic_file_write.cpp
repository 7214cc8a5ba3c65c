#include "common/files/atomic_file_write.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/files/save_temporaries.h"
#include "common/files/unplaced_files.h"

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkDepth = 40;

bool fail(FileWriteFailure& failure, FileWriteStep step, const std::string& reason)
{
    failure = FileWriteFailure{step, reason};
    return false;
}

bool fail(FileWriteFailure& failure, FileWriteStep step, int errnum)
{
    return fail(failure, step, std::strerror(errnum));
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& bytes, int& errnum)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            errnum = written < 0 ? errno : EIO;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// A link whose file does not exist yet: the file is made where the link points.
bool followDanglingLinks(std::string& target, int& errnum)
{
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat link;
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return true;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), buffer, sizeof buffer - 1);
        if (length < 0) {
            errnum = errno;
            return false;
        }
        const std::string pointee(buffer, static_cast<size_t>(length));
        target = pointee.front() == '/' ? pointee : folderOf(target) + "/" + pointee;
    }
    errnum = ELOOP;
    return false;
}

// The file that takes the bytes, with all links followed, and its mode.
bool findTarget(const std::string& path, std::string& target, struct stat& existing, bool& exists, int& errnum)
{
    target = path;
    exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists) {
        errnum = errno;
        return errnum == ENOENT && followDanglingLinks(target, errnum);
    }
    if (S_ISDIR(existing.st_mode)) {
        errnum = EISDIR;
        return false;
    }
    if (!S_ISREG(existing.st_mode))
        return true;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        errnum = errno;
        return false;
    }
    target = resolved;
    return true;
}

// The permissions a new file gets from open(): 0666 less the umask, which
// can only be read by setting it.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The old file's owner and group, or its group alone, as far as the system
// lets this user give them away.
bool takeOwnerAndGroup(int fd, const struct stat& existing)
{
    return ::fchown(fd, existing.st_uid, existing.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0;
}

// The temporary file takes over the old file's permissions and, where the
// system lets an ordinary user, its group. Keeping the owner is a courtesy:
// the save does not fail for it.
bool copyPermissions(int fd, const struct stat* existing, int& errnum)
{
    if (existing)
        static_cast<void>(takeOwnerAndGroup(fd, *existing));
    const mode_t mode = existing ? existing->st_mode & 07777 : newFileMode();
    if (::fchmod(fd, mode) == 0)
        return true;
    errnum = errno;
    return false;
}

bool writeAndSync(int fd, const std::string& bytes, int& errnum)
{
    if (!writeAll(fd, bytes, errnum))
        return false;
    if (::fsync(fd) == 0)
        return true;
    errnum = errno;
    return false;
}

bool closeKeepingError(int fd, bool done, int& errnum)
{
    if (::close(fd) != 0 && done) {
        errnum = errno;
        return false;
    }
    return done;
}

bool writeAndClose(int fd, const std::string& bytes, bool sync, int& errnum)
{
    const bool written = sync ? writeAndSync(fd, bytes, errnum) : writeAll(fd, bytes, errnum);
    return closeKeepingError(fd, written, errnum);
}

// A file in folder without a name, which nothing is left of should the
// process end before it is linked; -1 where the file system or the kernel
// has no such files (or /proc, through which it is linked, is missing).
int openUnnamedFile(const std::string& folder)
{
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Names of a stream the caller already holds open (brenno-cli --csv
// /dev/stdout >> log): whatever file is behind them is the caller's, to be
// added to, never replaced.
bool namesOpenStream(const std::string& path)
{
    for (const char* prefix : {"/dev/stdout", "/dev/stderr", "/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"})
        if (path.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// Devices, pipes and open streams: nothing to replace, nothing to sync.
bool writeStraight(const std::string& path, const std::string& bytes, FileWriteFailure& failure)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(failure, FileWriteStep::Create, errno);
    int errnum = 0;
    return writeAndClose(fd, bytes, false, errnum) || fail(failure, FileWriteStep::Write, errnum);
}

// What stands at the path when it is not a regular file.
std::string kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a regular file";
    return "not a regular file";
}

// The new file takes the old one's place only where the user could have
// changed the old one, as cp or an editor could: a read-only file, or one the
// user may not write, is refused. Opened without waiting, in case a pipe has
// taken the file's place meanwhile.
bool mayWrite(const std::string& target, int& errnum)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        errnum = errno;
        return false;
    }
    ::close(fd);
    return true;
}

// Once the rename is done the new file is in place; a folder that cannot be
// synced (some file systems refuse) does not make the save a failure.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

PreparedFile::~PreparedFile() { discard(); }

bool PreparedFile::prepare(const std::string& path, const std::string& bytes, OtherTargets others,
                           FileWriteFailure& failure)
{
    const bool straight = others == OtherTargets::WrittenStraight;
    if (straight && namesOpenStream(path))
        return writeStraight(path, bytes, failure);
    std::string target;
    struct stat existing;
    bool exists = false;
    int errnum = 0;
    if (!findTarget(path, target, existing, exists, errnum))
        return fail(failure, FileWriteStep::Create, errnum);
    if (exists && !S_ISREG(existing.st_mode))
        return straight ? writeStraight(target, bytes, failure)
                        : fail(failure, FileWriteStep::Create, kindOf(existing.st_mode));
    if (exists && !mayWrite(target, errnum))
        return fail(failure, FileWriteStep::Create, errnum);
    return prepareBeside(target, exists ? &existing : nullptr, bytes, failure);
}

bool PreparedFile::prepareBeside(const std::string& target, const struct stat* existing, const std::string& bytes,
                                 FileWriteFailure& failure)
{
    const std::string folder = folderOf(target);
    removeLeftSaveTemporaries(folder);
    target_ = target;
    int errnum = 0;
    const int unnamed = openUnnamedFile(folder);
    if (unnamed >= 0) {
        unnamed_ = unnamed;
        if (copyPermissions(unnamed, existing, errnum) && writeAndSync(unnamed, bytes, errnum))
            return true;
        discard();
        return fail(failure, FileWriteStep::Write, errnum);
    }
    std::string temporary = saveTemporaryTemplate(folder);
    const int fd = makeRecordedTemporaryFile(temporary, record_);
    if (fd < 0)
        return fail(failure, FileWriteStep::Create, errno);
    temporary_ = temporary;
    if (!copyPermissions(fd, existing, errnum))
        ::close(fd);
    else if (writeAndClose(fd, bytes, true, errnum))
        return true;
    discard();
    return fail(failure, FileWriteStep::Write, errnum);
}

// The unnamed file is named beside the target only now, while signals let
// the placing finish, and then renamed like a named one.
bool PreparedFile::nameUnnamed(int& errnum)
{
    std::string name;
    const bool linked = linkUnnamedFile(unnamed_, folderOf(target_), name, errnum);
    const bool closed = closeKeepingError(unnamed_, linked, errnum);
    unnamed_ = -1;
    if (linked)
        temporary_ = name;
    return closed;
}

bool PreparedFile::place(FileWriteFailure& failure)
{
    if (temporary_.empty() && unnamed_ < 0)
        return true;
    if (!startPlacing())
        return fail(failure, FileWriteStep::Write, EINTR);
    int errnum = 0;
    if (unnamed_ >= 0 && !nameUnnamed(errnum)) {
        discard();
        return fail(failure, FileWriteStep::Write, errnum);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(failure, FileWriteStep::Write, errno);
    forgetRecord();
    temporary_.clear();
    syncFolder(folderOf(target_));
    return true;
}

void PreparedFile::discard()
{
    if (unnamed_ >= 0) {
        ::close(unnamed_);
        unnamed_ = -1;
    }
    if (temporary_.empty())
        return;
    ::unlink(temporary_.c_str());
    forgetRecord();
    temporary_.clear();
}

// A named file made here is recorded for the signal handlers; one named at placing is not.
void PreparedFile::forgetRecord()
{
    if (record_ < 0)
        return;
    dropRecord(record_);
    record_ = -1;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, FileWriteFailure& failure)
{
    PreparedFile file;
    return file.prepare(path, bytes, PreparedFile::OtherTargets::Refused, failure) && file.place(failure);
}
