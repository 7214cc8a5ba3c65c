// Permission cases need a user whom permissions bind: the tests run as root on
// the build machine, and root may write a read-only file. Under root they
// become "nobody"; any other user is ordinary already.
#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Put before a command line: the command runs as an ordinary user.
inline std::string asOrdinaryUserPrefix()
{
    return geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
}

// The files a test sets up for the ordinary user: theirs under root, and
// already theirs otherwise.
inline bool giveToOrdinaryUser(const std::string& path)
{
    return geteuid() != 0 || chown(path.c_str(), kNobody, kNoGroup) == 0;
}

// check runs in a child process as the ordinary user; true when it returned true.
template <typename Check>
bool holdsForOrdinaryUser(Check check)
{
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// For its lifetime the whole process acts as the ordinary user (root keeps
// the right to come back), for a test that works within one process.
class ActingAsOrdinaryUser {
public:
    ActingAsOrdinaryUser()
    {
        if (root_)
            acting_ = setegid(kNoGroup) == 0 && seteuid(kNobody) == 0;
    }
    ~ActingAsOrdinaryUser()
    {
        // The rest of the tests would run with the wrong rights.
        if (root_ && (seteuid(0) != 0 || setegid(0) != 0))
            std::abort();
    }
    ActingAsOrdinaryUser(const ActingAsOrdinaryUser&) = delete;
    ActingAsOrdinaryUser& operator=(const ActingAsOrdinaryUser&) = delete;

    bool acting() const { return !root_ || acting_; }

private:
    bool root_ = geteuid() == 0;
    bool acting_ = false;
};
