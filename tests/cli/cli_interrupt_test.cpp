// brenno-cli during a long run, as a user sees it: the progress on a terminal,
// and Ctrl+C or SIGTERM stopping the run without harming the files; and the
// same signals while the output is written, a write that waits on a pipe
// included.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/analysis/analysis_fixture.h"
#include "tests/support/cli_output_kinds.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

// 340 terms of tan(s)**s: at the term cap one time point takes a good part of
// a second, so a 2048-point run lasts far longer than any test waits.
std::string heavyProgram()
{
    std::string terms = "tan(s)**s";
    for (int i = 1; i < 340; ++i)
        terms += " + tan(s)**s";
    return "H(s) = " + terms + ";\r\nPROBE H(s);\r\n";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* entries = opendir(folder.c_str());
    while (const dirent* entry = entries ? readdir(entries) : nullptr)
        if (entry->d_name[0] != '.')
            names.push_back(entry->d_name);
    if (entries)
        closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

int threadCount(pid_t pid)
{
    return static_cast<int>(folderEntries("/proc/" + std::to_string(pid) + "/task").size());
}

// brenno-cli filt at the term cap in the background, its standard error on a
// terminal of its own or in a file. Two engine threads on any machine: their
// start tells that the run computes.
const std::vector<std::string> kFiltAtTheTermCap = {"filt", "--jobs", "2", "--count", "2048", "--filt", "4,0,1e9,0.2"};

class LongRun {
public:
    // command: brenno-cli's arguments before the options.
    LongRun(const std::vector<std::string>& options, bool onTerminal, const std::string& errorFile,
            const std::vector<std::string>& command = kFiltAtTheTermCap)
        : errorFile_(errorFile)
    {
        std::vector<std::string> args = {BRENNO_CLI};
        args.insert(args.end(), command.begin(), command.end());
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int errorFd = onTerminal ? -1 : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_ = onTerminal ? forkpty(&terminal_, nullptr, nullptr, nullptr) : fork();
        if (pid_ == 0) {
            if (!onTerminal)
                dup2(errorFd, STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (errorFd >= 0)
            close(errorFd);
    }

    // The worker thread is there: the run computes.
    bool waitUntilComputing() const
    {
        for (auto waited = 0ms; waited < 20s; waited += 10ms) {
            if (threadCount(pid_) >= 2)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The terminal's bytes until text shows up among them.
    bool waitForTerminalText(const std::string& text)
    {
        for (auto waited = 0ms; waited < 20s && terminalText_.find(text) == std::string::npos; waited += 50ms)
            if (!readTerminal(50))
                break;
        return terminalText_.find(text) != std::string::npos;
    }

    // The exit status, or -1 when the process did not exit by itself.
    int stop(int signal)
    {
        kill(pid_, signal);
        if (terminal_ >= 0)
            while (readTerminal(20000)) {
            }
        int raw = 0;
        waitpid(pid_, &raw, 0);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string standardError() const { return terminal_ >= 0 ? terminalText_ : readFile(errorFile_); }

    ~LongRun()
    {
        if (terminal_ >= 0)
            close(terminal_);
    }

private:
    // false at the end of the terminal's output; true when it may go on.
    bool readTerminal(int timeoutMs)
    {
        pollfd ready{terminal_, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) == 0)
            return timeoutMs < 1000;
        char buffer[4096];
        const ssize_t got = read(terminal_, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        terminalText_.append(buffer, static_cast<size_t>(got));
        return true;
    }

    std::string errorFile_;
    pid_t pid_ = -1;
    int terminal_ = -1;
    std::string terminalText_;
};

// brenno-cli bode on a small program, its standard error in a file, with
// environment assignments of its own.
class Command {
public:
    Command(const std::vector<std::string>& options, const std::string& program, const std::string& errorFile,
            const std::vector<std::string>& environment = {}, int outputFd = -1)
    {
        std::vector<std::string> args = {BRENNO_CLI, "bode"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(program);
        const int errorFd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            for (const std::string& assignment : environment)
                putenv(const_cast<char*>(assignment.c_str()));
            dup2(errorFd, STDERR_FILENO);
            if (outputFd >= 0)
                dup2(outputFd, STDOUT_FILENO);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(errorFd);
    }

    // The kernel function the process waits in, by a part of its name:
    // "wait_for_partner" while it opens a pipe that has no reader,
    // "pipe_write" while the pipe is full.
    bool waitUntilWaitingIn(const std::string& function) const
    {
        const std::string wchan = "/proc/" + std::to_string(pid_) + "/wchan";
        for (auto waited = 0ms; waited < 20s; waited += 10ms) {
            if (readFile(wchan).find(function) != std::string::npos)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // Stopped by the pause shim.
    bool waitUntilPaused() const
    {
        for (auto waited = 0ms; waited < 20s; waited += 10ms) {
            int raw = 0;
            if (waitpid(pid_, &raw, WUNTRACED | WNOHANG) == pid_ && WIFSTOPPED(raw))
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    void send(int signal) const { kill(pid_, signal); }

    // The raw wait status, or -1 when the process did not end within the
    // limit; it is then killed.
    int waitForEnd(std::chrono::milliseconds limit)
    {
        const auto start = std::chrono::steady_clock::now();
        int raw = 0;
        while (waitpid(pid_, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > limit) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &raw, 0);
                return -1;
            }
            std::this_thread::sleep_for(5ms);
        }
        return raw;
    }

    // The exit status, or -1 when the process did not exit by itself in time.
    int exitStatus(std::chrono::milliseconds limit = 1s)
    {
        const int raw = waitForEnd(limit);
        return raw >= 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

private:
    pid_t pid_ = -1;
};

const int kSignals[] = {SIGINT, SIGTERM};

class CliInterrupt : public TemporaryFolderTest {
protected:
    std::string writeProgram()
    {
        const std::string program = path("program.txt");
        std::ofstream(program, std::ios::binary) << kSampleProgram;
        return program;
    }

    // The folder holds these names and nothing else, no temporary file.
    void expectOnly(std::vector<std::string> names) const
    {
        std::sort(names.begin(), names.end());
        std::vector<std::string> entries;
        DIR* folder = opendir(folder_.c_str());
        while (const dirent* entry = readdir(folder))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                entries.push_back(entry->d_name);
        closedir(folder);
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, names);
    }
};

}  // namespace

TEST_F(CliInterrupt, ASignalStopsTheRunAndLeavesTheOldCsvAlone)
{
    struct Case {
        int signal;
        int status;
    };
    const std::string program = path("heavy.txt");
    std::ofstream(program, std::ios::binary) << heavyProgram();
    const std::string csv = path("kept.csv");
    const std::string oldRows = "rows of the last export\r\n";
    for (const Case& c : {Case{SIGINT, 130}, Case{SIGTERM, 143}}) {
        SCOPED_TRACE(strsignal(c.signal));
        std::ofstream(csv, std::ios::binary) << oldRows;
        LongRun run({"--csv", csv, program}, false, path("stderr"));
        ASSERT_TRUE(run.waitUntilComputing());
        EXPECT_EQ(run.stop(c.signal), c.status);
        EXPECT_EQ(run.standardError(), "brenno-cli: interrupted; nothing was written\n");
        EXPECT_EQ(readFile(csv), oldRows);
        const std::vector<std::string> noTemporaryFile = {"heavy.txt", "kept.csv", "stderr"};
        EXPECT_EQ(folderEntries(folder_), noTemporaryFile);
    }
}

TEST_F(CliInterrupt, ProgressShowsOnATerminalOnly)
{
    const std::string program = path("heavy.txt");
    std::ofstream(program, std::ios::binary) << heavyProgram();
    const std::string interrupted = "brenno-cli: interrupted; nothing was written";

    LongRun onTerminal({program}, true, "");
    ASSERT_TRUE(onTerminal.waitForTerminalText("%"));
    EXPECT_EQ(onTerminal.stop(SIGINT), 130);
    const std::string shown = onTerminal.standardError();
    EXPECT_EQ(shown.rfind("\rbrenno-cli: ", 0), 0u) << shown;
    EXPECT_NE(shown.find("%\r\x1b[K" + interrupted), std::string::npos) << "the line is erased before the message";

    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "--quiet on a terminal" : "standard error in a file");
        std::vector<std::string> options = {program};
        if (terminal)
            options.insert(options.begin(), "--quiet");
        LongRun quiet(options, terminal, path("stderr"));
        ASSERT_TRUE(quiet.waitUntilComputing());
        std::this_thread::sleep_for(600ms);
        EXPECT_EQ(quiet.stop(SIGINT), 130);
        EXPECT_EQ(quiet.standardError().find('%'), std::string::npos) << quiet.standardError();
    }
}

// A search for closed-loop poles (found with the run's readings) and for
// zeros (after the run) shows its progress and stops on a signal like a run.
// e^(-30000 s) closes with poles at every few 1e-4 rad/s along the axis.
TEST_F(CliInterrupt, ASignalStopsASearch)
{
    const std::string loop = path("loop.txt");
    std::ofstream(loop, std::ios::binary) << "L(s) = exp(-30000*s)/(s*(s+1)); PROBE L(s);";
    const std::string characteristic = path("characteristic.txt");
    std::ofstream(characteristic, std::ios::binary) << "H(s) = s*(s+1) + exp(-30000*s); PROBE H(s);";
    const std::vector<std::string> commands[] = {{"stability", "--jobs", "2", loop},
                                                 {"zeros", "--jobs", "2", "--region", "0,1,-2,2", characteristic}};
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        LongRun search({}, true, "", command);
        ASSERT_TRUE(search.waitForTerminalText("%"));
        EXPECT_EQ(search.stop(SIGINT), 130);
        EXPECT_NE(search.standardError().find("%\r\x1b[Kbrenno-cli: interrupted; nothing was written"),
                  std::string::npos)
            << search.standardError();
    }
}

// A named pipe is written as it comes, and a signal ends the write at once,
// while brenno-cli waits for a reader or for a reader that does not read.
TEST_F(CliInterrupt, ASignalEndsAWriteThatWaitsOnAPipe)
{
    struct Case {
        CliOutputKind kind;
        std::vector<std::string> more;  // enough data to fill a pipe, for a reader that does not read
        bool reader;
    };
    std::vector<Case> cases;
    for (const CliOutputKind& kind : cliOutputKinds())
        cases.push_back({kind, {}, false});
    cases.push_back({cliOutputKinds().front(), {"--count", "4000"}, true});
    if (cliOutputKinds().size() > 1)
        cases.push_back({cliOutputKinds()[1], {}, true});
    const std::string program = writeProgram();
    for (const Case& c : cases) {
        for (const int signal : kSignals) {
            SCOPED_TRACE(std::string(c.kind.file) + (c.reader ? ", a reader that does not read, " : ", no reader, ") +
                         strsignal(signal));
            const std::string pipe = path(c.kind.file);
            ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
            const int reader = c.reader ? open(pipe.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            std::vector<std::string> options = cliOutputOptions(c.kind, pipe);
            options.insert(options.end(), c.more.begin(), c.more.end());
            Command command(options, program, path("stderr"));
            EXPECT_TRUE(command.waitUntilWaitingIn(c.reader ? "pipe_write" : "wait_for_partner"));
            command.send(signal);
            EXPECT_EQ(command.exitStatus(), 128 + signal);
            if (reader >= 0)
                close(reader);
            expectOnly({"program.txt", "stderr", c.kind.file});
            std::remove(pipe.c_str());
        }
    }
}

TEST_F(CliInterrupt, APipeWithAReaderGetsTheWholeOutput)
{
    const std::string program = writeProgram();
    for (const CliOutputKind& kind : cliOutputKinds()) {
        SCOPED_TRACE(kind.file);
        const std::string file = path(std::string("file-") + kind.file);
        ASSERT_EQ(Command(cliOutputOptions(kind, file), program, path("stderr")).exitStatus(20s), 0);
        const std::string pipe = path(kind.file);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        std::future<std::string> received = std::async(std::launch::async, [&pipe] { return readFile(pipe); });
        EXPECT_EQ(Command(cliOutputOptions(kind, pipe), program, path("stderr")).exitStatus(20s), 0);
        // A command that never opened the pipe leaves the reader waiting for a writer.
        if (received.wait_for(1s) != std::future_status::ready)
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        // The same kind of file; a PDF holds the time it was made.
        const std::string bytes = received.get();
        EXPECT_EQ(bytes.size(), readFile(file).size());
        EXPECT_EQ(bytes.substr(0, 8), readFile(file).substr(0, 8));
        std::remove(pipe.c_str());
        std::remove(file.c_str());
    }
}

namespace {

// The environment that stops brenno-cli just before it calls call. Under
// AddressSanitizer, whose runtime wants to come first among the libraries a
// program starts with, the preloaded shim is let in after it.
// namedFilesOnly: as on a file system without unnamed files (NFS), the
// saves write named temporary files.
std::vector<std::string> pausingBefore(const char* call, bool namedFilesOnly = false)
{
    const char* asanOptions = getenv("ASAN_OPTIONS");
    const std::string asan = asanOptions && *asanOptions ? std::string(asanOptions) + ":" : std::string();
    std::vector<std::string> environment = {"LD_PRELOAD=" PAUSE_BEFORE_SHIM, std::string("PAUSE_BEFORE=") + call,
                                            "ASAN_OPTIONS=" + asan + "verify_asan_link_order=0"};
    if (namedFilesOnly)
        environment.push_back("NAMED_FILES_ONLY=1");
    return environment;
}

}  // namespace

// Until the new file starts to take the old one's place, a signal leaves the
// old file and gives 130 or 143; from then on the new file is in place and
// the status is the run's.
TEST_F(CliInterrupt, TheRenameDecidesWhatASignalDoes)
{
    struct Case {
        const char* pauseBefore;
        int signal;
        int status;
        bool replaced;
    };
    const Case cases[] = {
        {"fsync", SIGINT, 130, false},
        {"fsync", SIGTERM, 143, false},
        {"rename", SIGINT, 0, true},
        {"rename", SIGTERM, 0, true},
    };
    const std::string program = writeProgram();
    const std::string old = "what the user saved before\r\n";
    for (const CliOutputKind& kind : cliOutputKinds()) {
        for (const Case& c : cases) {
            for (bool namedFilesOnly : {false, true}) {
                SCOPED_TRACE(std::string(kind.file) + ": " + strsignal(c.signal) + " before " + c.pauseBefore +
                             (namedFilesOnly ? ", named temporary files" : ""));
                const std::string target = path(kind.file);
                std::ofstream(target, std::ios::binary) << old;
                Command command(cliOutputOptions(kind, target), program, path("stderr"),
                                pausingBefore(c.pauseBefore, namedFilesOnly));
                ASSERT_TRUE(command.waitUntilPaused());
                command.send(c.signal);
                command.send(SIGCONT);
                EXPECT_EQ(command.exitStatus(), c.status);
                EXPECT_EQ(readFile(target) != old, c.replaced);
                expectOnly({"program.txt", "stderr", kind.file});
                std::remove(target.c_str());
            }
        }
    }
}

// SIGKILL, which nothing can catch, while the new file is being written:
// the old file stays and nothing is left beside it (the file has no name
// until it takes its place).
TEST_F(CliInterrupt, AKilledRunLeavesNoTemporaryFile)
{
    const std::string program = writeProgram();
    const std::string old = "what the user saved before\r\n";
    for (const CliOutputKind& kind : cliOutputKinds()) {
        SCOPED_TRACE(kind.file);
        const std::string target = path(kind.file);
        std::ofstream(target, std::ios::binary) << old;
        Command command(cliOutputOptions(kind, target), program, path("stderr"), pausingBefore("fsync"));
        ASSERT_TRUE(command.waitUntilPaused());
        command.send(SIGKILL);
        const int raw = command.waitForEnd(20s);
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL) << raw;
        EXPECT_EQ(readFile(target), old);
        expectOnly({"program.txt", "stderr", kind.file});
        std::remove(target.c_str());
    }
}

// brenno-cli ... | head: brenno-cli ends as any command of a pipeline does
// when its reader goes, and the files it was making stay as they were.
TEST_F(CliInterrupt, AReaderThatGoesAwayLeavesTheFilesAlone)
{
    const std::string program = writeProgram();
    const std::string csv = path("kept.csv");
    std::ofstream(csv, std::ios::binary) << "rows of the last export\r\n";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    Command command({"--csv", csv, "--points"}, program, path("stderr"), {}, ends[1]);
    close(ends[1]);
    const int raw = command.waitForEnd(20s);
    EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == SIGPIPE) << raw;
    EXPECT_EQ(readFile(csv), "rows of the last export\r\n");
    expectOnly({"kept.csv", "program.txt", "stderr"});
}
