// An X server of the test's own (Xvfb), for what only a real window system
// shows: the xcb platform maximizes, maps and lays out windows as a desktop
// does, which the offscreen platform does not.
#pragma once
#include <QByteArray>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class XServer {
public:
    // Started before the application object, so that it connects to this server.
    XServer()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeEnds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            const QByteArray displayFd = QByteArray::number(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", displayFd.constData(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        if (pid_ > 0)
            display_ = readDisplayNumber(pipeEnds[0]);
        close(pipeEnds[0]);
    }

    ~XServer()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when no server could be started.
    QByteArray display() const { return display_; }

private:
    // The server writes its display number once it accepts connections.
    static QByteArray readDisplayNumber(int fd)
    {
        constexpr int kStartMilliseconds = 10000;
        QByteArray number;
        pollfd ready{fd, POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, kStartMilliseconds) == 1 && read(fd, &c, 1) == 1 && c != '\n')
            number += c;
        return c == '\n' && !number.isEmpty() ? ':' + number : QByteArray();
    }

    pid_t pid_ = -1;
    QByteArray display_;
};
