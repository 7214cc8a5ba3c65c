// The running copy's hand-over stands up to connections that misbehave: it
// drops silent, garbled and oversized ones, turns away floods, and listens
// again when its socket goes; a second start still gets through afterwards. A
// second start hands a path only to a copy of its own user. The running copy is
// the real program, with few file descriptors, as a desktop session gives it.
#include <QDataStream>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/instance_hand_over.h"
#include "app_test_support.h"

namespace {

constexpr rlim_t kRunningCopyDescriptors = 256;
constexpr int kFloodConnections = 1100;
// Far past the time the running copy gives a connection to say something.
constexpr int kCloseMilliseconds = 10000;

// A plain connection, as any program of the user can make one.
int connectTo(const QString& socketPath)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
    const timeval timeout{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    close(fd);
    return -1;
}

// True once the other end closed the connection, within milliseconds.
bool closedByPeer(int fd, int milliseconds)
{
    pollfd ready{fd, POLLIN, 0};
    char byte = 0;
    return poll(&ready, 1, milliseconds) == 1 && recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

QByteArray request(const QString& greeting, const QString& path)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << greeting << path;
    return bytes;
}

void raiseDescriptorLimit(rlim_t wanted)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min(std::max(limit.rlim_cur, wanted), limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

class HandOverLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        signal(SIGPIPE, SIG_IGN);
        raiseDescriptorLimit(kFloodConnections + 100);
        QVERIFY(QFile(files_.filePath("a.bn3")).open(QIODevice::WriteOnly));
    }

    void init() { startRunningCopy(kRunningCopyDescriptors); }

    // A second start still hands its file over, and the running copy runs on.
    void cleanup()
    {
        const int secondStartStatus = secondStart();
        const bool stillRunning = running_->state() == QProcess::Running;
        running_->kill();
        running_->waitForFinished();
        running_.reset();
        QCOMPARE(secondStartStatus, 0);
        QVERIFY(stillRunning);
    }

    void connectionsWithoutARequestAreClosed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("garbage") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("half a request") << request(QStringLiteral("Brenno hand-over 1"), "/tmp/a.bn3").left(30);
        QTest::newRow("another greeting") << request(QStringLiteral("Hello"), "/tmp/a.bn3");
    }

    void connectionsWithoutARequestAreClosed()
    {
        QFETCH(QByteArray, sent);
        const int fd = connectTo(socketPath());
        QVERIFY(fd >= 0);
        QCOMPARE(send(fd, sent.constData(), sent.size(), 0), ssize_t(sent.size()));
        QVERIFY(closedByPeer(fd, kCloseMilliseconds));
        close(fd);
    }

    // A path takes a few KiB at most; the copy stops reading long before 128 MiB.
    void oversizedRequestIsCutShort()
    {
        const int fd = connectTo(socketPath());
        QVERIFY(fd >= 0);
        QByteArray start = request(QStringLiteral("Brenno hand-over 1"), QString());
        start.chop(4);
        start += QByteArray::fromHex("08000000");  // a path of 128 MiB follows
        QCOMPARE(send(fd, start.constData(), start.size(), 0), ssize_t(start.size()));
        const QByteArray chunk(64 * 1024, 'a');
        qint64 sent = 0;
        while (sent < 8 * 1024 * 1024 && send(fd, chunk.constData(), chunk.size(), MSG_NOSIGNAL) > 0)
            sent += chunk.size();
        QVERIFY2(sent < 8 * 1024 * 1024, "the running copy went on reading");
        close(fd);
    }

    // With too few descriptors to take a connection, the socket fails and the copy listens again.
    void floodOfIdleConnectionsDoesNotWearTheHandOverOut_data()
    {
        QTest::addColumn<int>("descriptors");
        QTest::newRow("as a session gives") << int(kRunningCopyDescriptors);
        QTest::newRow("too few for the connections kept") << 20;
    }

    void floodOfIdleConnectionsDoesNotWearTheHandOverOut()
    {
        QFETCH(int, descriptors);
        startRunningCopy(rlim_t(descriptors));
        QList<int> flood;
        for (int i = 0; i < kFloodConnections; ++i)
            if (const int fd = connectTo(socketPath()); fd >= 0)
                flood.append(fd);
        QVERIFY(flood.size() > descriptors);
        QCOMPARE(secondStart(), 0);
        for (int fd : flood)
            close(fd);
    }

    void removedSocketIsMadeAgain()
    {
        QVERIFY(QFile::remove(socketPath()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), 5000);
    }

    // Root lends the listener to "nobody"; the second start must not say a word to it.
    void pathIsNeverSentToAnotherUsersListener()
    {
        const passwd* nobody = getpwnam("nobody");
        if (geteuid() != 0 || !nobody)
            QSKIP("only a test run as root can listen as another user");
        QTemporaryDir folder;
        QVERIFY(chown(QFile::encodeName(folder.path()), nobody->pw_uid, -1) == 0);
        const QString path = folder.filePath("other.socket");
        int heard[2];
        QVERIFY(pipe(heard) == 0);
        const pid_t listener = fork();
        if (listener == 0)
            listenAs(nobody->pw_uid, path, heard[1]);
        close(heard[1]);
        QTRY_VERIFY(QFile::exists(path));

        QString error;
        QVERIFY(!handOverToRunningCopy(path, QStringLiteral("/home/user/secret.bn3"), error));
        QVERIFY2(error.contains(QStringLiteral("another user")), qPrintable(error));
        int bytesHeard = -1;
        QCOMPARE(read(heard[0], &bytesHeard, sizeof bytesHeard), ssize_t(sizeof bytesHeard));
        QCOMPARE(bytesHeard, 0);
        close(heard[0]);
        waitpid(listener, nullptr, 0);
    }

private:
    void startRunningCopy(rlim_t descriptors)
    {
        if (running_) {
            running_->kill();
            running_->waitForFinished();
        }
        runtime_ = std::make_unique<QTemporaryDir>();
        running_ = std::make_unique<QProcess>();
        running_->setProcessEnvironment(environmentOfUser(*runtime_));
        running_->setChildProcessModifier([descriptors] {
            const rlimit few{descriptors, descriptors};
            setrlimit(RLIMIT_NOFILE, &few);
        });
        running_->start(QStringLiteral(BRENNO_EXE));
        QVERIFY(running_->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), 20000);
    }

    QString socketPath() const { return runtime_->filePath("UniqueName_Brenno2014.socket"); }

    int secondStart()
    {
        QProcess second;
        second.setProcessEnvironment(environmentOfUser(*runtime_));
        second.start(QStringLiteral(BRENNO_EXE), {files_.filePath("a.bn3")});
        if (!second.waitForFinished(30000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    // In the forked child: listens at path as user, answers as a running copy
    // would, and reports how many bytes it heard.
    [[noreturn]] static void listenAs(uid_t user, const QString& path, int report)
    {
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        if (setuid(user) != 0 || bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(server, 4) != 0)
            _exit(1);
        int heard = 0;
        const int connection = accept(server, nullptr, nullptr);
        pollfd ready{connection, POLLIN, 0};
        char buffer[4096];
        while (poll(&ready, 1, 2000) == 1) {
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0)
                break;
            heard += int(got);
            const char taken = 'k';
            (void)!write(connection, &taken, 1);
        }
        (void)!write(report, &heard, sizeof heard);
        _exit(0);
    }

    std::unique_ptr<QTemporaryDir> runtime_;
    QTemporaryDir files_;
    std::unique_ptr<QProcess> running_;
};

QTEST_GUILESS_MAIN(HandOverLimitsTest)
#include "hand_over_limits_test.moc"
