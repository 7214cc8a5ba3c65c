// The one write path: a complete new file or the old one untouched, never a cut one.
#include "common/files/atomic_file_write.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/files/unplaced_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temporary_folder.h"

namespace {

const std::string kOld = "old contents\r\n";
const std::string kNew(4096, 'n');

class AtomicFileWriteTest : public TemporaryFolderTest {
protected:
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static void put(const std::string& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        DIR* dir = opendir(folder_.c_str());
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                found.push_back(entry->d_name);
        closedir(dir);
        std::sort(found.begin(), found.end());
        return found;
    }

    static mode_t modeOf(const std::string& file)
    {
        struct stat st {};
        stat(file.c_str(), &st);
        return st.st_mode & 07777;
    }
};

}  // namespace

TEST_F(AtomicFileWriteTest, NewFileGetsTheUsualPermissions)
{
    const mode_t mask = umask(022);
    FileWriteFailure failure;
    ASSERT_TRUE(writeFileAtomically(path("new.csv"), kNew, failure)) << failure.reason;
    umask(mask);
    EXPECT_EQ(read(path("new.csv")), kNew);
    EXPECT_EQ(modeOf(path("new.csv")), 0644u);
    EXPECT_EQ(names(), std::vector<std::string>{"new.csv"});
}

TEST_F(AtomicFileWriteTest, ReplacedFileKeepsItsPermissions)
{
    put(path("kept.txt"), kOld);
    chmod(path("kept.txt").c_str(), 0640);
    FileWriteFailure failure;
    ASSERT_TRUE(writeFileAtomically(path("kept.txt"), kNew, failure)) << failure.reason;
    EXPECT_EQ(read(path("kept.txt")), kNew);
    EXPECT_EQ(modeOf(path("kept.txt")), 0640u);
}

TEST_F(AtomicFileWriteTest, SymbolicLinksStayLinks)
{
    mkdir(path("real").c_str(), 0755);
    put(path("real/file.txt"), kOld);
    ASSERT_EQ(symlink("real/file.txt", path("link.txt").c_str()), 0);
    ASSERT_EQ(symlink("real/later.txt", path("dangling.txt").c_str()), 0);
    FileWriteFailure failure;
    ASSERT_TRUE(writeFileAtomically(path("link.txt"), kNew, failure)) << failure.reason;
    ASSERT_TRUE(writeFileAtomically(path("dangling.txt"), kOld, failure)) << failure.reason;

    struct stat link {};
    ASSERT_EQ(lstat(path("link.txt").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(read(path("real/file.txt")), kNew);
    EXPECT_EQ(read(path("real/later.txt")), kOld);
    EXPECT_EQ(names(), (std::vector<std::string>{"dangling.txt", "link.txt", "real"}));
}

// brenno-cli may write a device, a pipe or a stream it was given.
bool writeStraight(const std::string& path, const std::string& bytes, FileWriteFailure& failure)
{
    PreparedFile file;
    return file.prepare(path, bytes, PreparedFile::OtherTargets::WrittenStraight, failure) && file.place(failure);
}

TEST_F(AtomicFileWriteTest, ACommandWritesDevicesStraight)
{
    FileWriteFailure failure;
    EXPECT_TRUE(writeStraight("/dev/null", kNew, failure)) << failure.reason;
    EXPECT_FALSE(writeStraight("/dev/full", kNew, failure));
    EXPECT_EQ(failure.step, FileWriteStep::Write);
    EXPECT_EQ(failure.reason, "No space left on device");
}

// As in brenno-cli --csv /dev/stdout >> log: the log keeps its lines.
TEST_F(AtomicFileWriteTest, ACommandAddsToOpenStreams)
{
    put(path("log.txt"), kOld);
    const int fd = open(path("log.txt").c_str(), O_WRONLY | O_APPEND);
    FileWriteFailure failure;
    EXPECT_TRUE(writeStraight("/dev/fd/" + std::to_string(fd), kNew, failure)) << failure.reason;
    close(fd);
    EXPECT_EQ(read(path("log.txt")), kOld + kNew);
}

// The application's saves: refused at once, before anything waits on a pipe
// (the alarm ends a test that would wait for good).
TEST_F(AtomicFileWriteTest, SavesGoIntoRegularFilesOnly)
{
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(symlink("pipe", path("link").c_str()), 0);
    const std::pair<std::string, std::string> refused[] = {
        {"/dev/null", "a device, not a regular file"},
        {path("pipe"), "a pipe, not a regular file"},
        {path("link"), "a pipe, not a regular file"},
    };
    alarm(10);
    for (const auto& [target, reason] : refused) {
        FileWriteFailure failure;
        EXPECT_FALSE(writeFileAtomically(target, kNew, failure)) << target;
        EXPECT_EQ(failure.step, FileWriteStep::Create) << target;
        EXPECT_EQ(failure.reason, reason) << target;
    }
    alarm(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"link", "pipe"}));
}

TEST_F(AtomicFileWriteTest, FailuresLeaveTheOldFileAndNoTemporaryFile)
{
    mkdir(path("folder").c_str(), 0755);
    put(path("old.txt"), kOld);
    struct Case {
        const char* name;
        std::string target;
        FileWriteStep step;
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", path("no/such.txt"), FileWriteStep::Create, "No such file or directory"},
        {"folder in the way", path("folder"), FileWriteStep::Create, "Is a directory"},
        {"full disk", path("old.txt"), FileWriteStep::Write, "File too large"},
    };
    for (const Case& c : cases) {
        FileWriteFailure failure;
        {
            FileSizeLimit fullDisk(100);
            EXPECT_FALSE(writeFileAtomically(c.target, kNew, failure)) << c.name;
        }
        EXPECT_EQ(failure.step, c.step) << c.name;
        EXPECT_EQ(failure.reason, c.reason) << c.name;
        EXPECT_EQ(read(path("old.txt")), kOld) << c.name;
        EXPECT_EQ(names(), (std::vector<std::string>{"folder", "old.txt"})) << c.name;
    }
}

// What the user could not write is refused as cp or an editor refuses it: a
// read-only file even where the folder would take a new file, and any file in
// a read-only folder.
TEST_F(AtomicFileWriteTest, WhatTheUserMayNotWriteIsRefused)
{
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
    };
    const Case cases[] = {
        {"read-only file", 0444, 0777},
        {"read-only folder", 0644, 0555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(path("old.txt"), kOld);
        ASSERT_TRUE(giveToOrdinaryUser(path("old.txt")));
        chmod(path("old.txt").c_str(), c.fileMode);
        chmod(folder_.c_str(), c.folderMode);
        const std::string target = path("old.txt");
        EXPECT_TRUE(holdsForOrdinaryUser([&target] {
            FileWriteFailure failure;
            return !writeFileAtomically(target, kNew, failure) && failure.step == FileWriteStep::Create &&
                   failure.reason == "Permission denied";
        }));
        chmod(folder_.c_str(), 0755);
        EXPECT_EQ(read(path("old.txt")), kOld);
        EXPECT_EQ(names(), std::vector<std::string>{"old.txt"});
        std::remove(path("old.txt").c_str());
    }
}

// What a signal handler does in brenno-cli: before any file is placed the
// temporary files go and nothing can be placed after; once one is placed the
// others stay. Each case in a fresh process, where no file was placed yet,
// which checks its own folder.
TEST_F(AtomicFileWriteTest, UnplacedFilesCanBeAbandonedUntilTheFirstRename)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    put(path("old.txt"), kOld);
    const auto exitWith = [this](bool held) {
        std::filesystem::remove_all(folder_);
        _exit(held ? 0 : 1);
    };
    EXPECT_EXIT(
        {
            PreparedFile file;
            FileWriteFailure failure;
            const bool abandoned = file.prepare(path("old.txt"), kNew, PreparedFile::OtherTargets::Refused, failure) &&
                                   abandonUnplacedFiles() && !file.place(failure);
            exitWith(abandoned && failure.reason == std::strerror(EINTR) && read(path("old.txt")) == kOld &&
                     names() == std::vector<std::string>{"old.txt"});
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            PreparedFile first;
            PreparedFile second;
            FileWriteFailure failure;
            const bool kept =
                first.prepare(path("first.txt"), kNew, PreparedFile::OtherTargets::Refused, failure) &&
                second.prepare(path("old.txt"), kNew, PreparedFile::OtherTargets::Refused, failure) &&
                first.place(failure) && !abandonUnplacedFiles() && second.place(failure);
            exitWith(kept && read(path("old.txt")) == kNew &&
                     names() == std::vector<std::string>{"first.txt", "old.txt"});
        },
        ::testing::ExitedWithCode(0), "");
}

// Where the file system allows it, the file has no name until it takes its
// place, so that no process end (SIGKILL, a power cut) can leave it behind.
TEST_F(AtomicFileWriteTest, ThePreparedFileIsUnnamedUntilPlaced)
{
    const int probe = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the test folder's file system has no unnamed files";
    close(probe);
    put(path("old.txt"), kOld);
    PreparedFile file;
    FileWriteFailure failure;
    ASSERT_TRUE(file.prepare(path("old.txt"), kNew, PreparedFile::OtherTargets::Refused, failure)) << failure.reason;
    EXPECT_EQ(names(), std::vector<std::string>{"old.txt"});
    ASSERT_TRUE(file.place(failure)) << failure.reason;
    EXPECT_EQ(read(path("old.txt")), kNew);
    EXPECT_EQ(names(), std::vector<std::string>{"old.txt"});
}

// A save removes the temporary files a killed save left in its folder: this
// user's, unchanged for a minute, of a process that is gone. Anything that
// may still be another save's stays.
TEST_F(AtomicFileWriteTest, ASaveRemovesWhatAKilledSaveLeft)
{
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string ofEnded = ".brenno-save-" + std::to_string(ended) + "-";
    struct Case {
        const char* why;
        std::string name;
        int age;  // seconds since it changed
        bool otherUser;
        bool removed;
    };
    const Case cases[] = {
        {"left by a process that is gone", ofEnded + "aB3xYz", 120, false, true},
        {"of a running process", ".brenno-save-" + std::to_string(getpid()) + "-aB3xYz", 120, false, false},
        {"changed a moment ago", ofEnded + "Fresh1", 5, false, false},
        {"another user's", ofEnded + "Other1", 120, true, false},
        {"another name", ofEnded + "longer1", 120, false, false},
    };
    // Only root can give a file away.
    const auto applies = [](const Case& c) { return !c.otherUser || geteuid() == 0; };
    for (const Case& c : cases) {
        if (!applies(c))
            continue;
        put(path(c.name), "a cut file");
        ASSERT_TRUE(!c.otherUser || giveToOrdinaryUser(path(c.name)));
        const timespec changed[2] = {{time(nullptr) - c.age, 0}, {time(nullptr) - c.age, 0}};
        utimensat(AT_FDCWD, path(c.name).c_str(), changed, 0);
    }
    FileWriteFailure failure;
    ASSERT_TRUE(writeFileAtomically(path("new.txt"), kNew, failure)) << failure.reason;
    for (const Case& c : cases) {
        if (applies(c)) {
            EXPECT_EQ(access(path(c.name).c_str(), F_OK) != 0, c.removed) << c.why;
        }
    }
    EXPECT_EQ(read(path("new.txt")), kNew);
}
