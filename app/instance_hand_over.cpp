#include "app/instance_hand_over.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The first thing every request says, so that nothing else on the socket passes for one.
const char kGreeting[] = "Brenno hand-over 1";
const char kTaken = 'k';
// A path has at most PATH_MAX (4096) bytes, so at most as many characters.
constexpr int kMaxPathLength = 4096;
// Greeting and path in UTF-16 with their lengths fit well within; anything longer is no request.
constexpr qint64 kMaxRequestBytes = 16 * 1024;
// A second start sends its request at once; a connection silent for longer is dropped.
constexpr int kRequestMilliseconds = 2000;
// Second starts come one at a time from a person; connections beyond these are
// turned away at once, and a second start among them tries again.
constexpr int kMaxConnections = 16;
// The listening socket can fail (no descriptor left for a connection) or its file be removed.
constexpr int kListenCheckMilliseconds = 1000;
// A copy just started may hold the lock a moment before it listens, and a busy
// one frees its connections within kRequestMilliseconds.
constexpr int kReachMilliseconds = 5000;
// Long enough for a copy still building its window, whose requests wait until it is up.
constexpr int kAnswerMilliseconds = 20000;
constexpr int kRetryMilliseconds = 50;

// The kernel's word on who is at the other end, which no peer can fake.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

void drop(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

enum class Attempt { Taken, Busy, Failed };

// Busy: no copy listens yet, or the running copy turned this connection away.
Attempt tryHandOver(const QString& socketPath, const QString& path, QString& error)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kRetryMilliseconds)) {
        error = socket.errorString();
        return Attempt::Busy;
    }
    if (!peerIsThisUser(socket)) {
        error = QStringLiteral("the socket %1 is another user's").arg(socketPath);
        return Attempt::Failed;
    }
    QDataStream out(&socket);
    out << QString::fromLatin1(kGreeting) << path;
    socket.flush();
    char answer = 0;
    if (socket.waitForReadyRead(kAnswerMilliseconds) && socket.read(&answer, 1) == 1 && answer == kTaken)
        return Attempt::Taken;
    error = QStringLiteral("the running copy did not answer");
    return socket.state() == QLocalSocket::UnconnectedState ? Attempt::Busy : Attempt::Failed;
}

}  // namespace

QString handOverSocketPath(const QString& lockPath)
{
    QString path = lockPath;
    if (path.endsWith(QLatin1String(".lock")))
        path.chop(5);
    return path + QStringLiteral(".socket");
}

HandOverServer::HandOverServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &HandOverServer::acceptConnections);
    listenCheck_.setInterval(kListenCheckMilliseconds);
    connect(&listenCheck_, &QTimer::timeout, this, &HandOverServer::keepListening);
}

bool HandOverServer::listen(const QString& socketPath, QString& error)
{
    socketPath_ = socketPath;
    QLocalServer::removeServer(socketPath);
    if (!server_->listen(socketPath)) {
        error = server_->errorString();
        return false;
    }
    listenCheck_.start();
    return true;
}

// A server whose socket failed has stopped listening and removed its file.
void HandOverServer::keepListening()
{
    if (server_->isListening() && QFileInfo::exists(socketPath_))
        return;
    server_->close();
    QLocalServer::removeServer(socketPath_);
    server_->listen(socketPath_);
}

void HandOverServer::acceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (connections_ >= kMaxConnections || !peerIsThisUser(*socket)) {
            drop(socket);
            continue;
        }
        ++connections_;
        connect(socket, &QObject::destroyed, this, [this] { --connections_; });
        socket->setReadBufferSize(kMaxRequestBytes);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kRequestMilliseconds, socket, [socket] { drop(socket); });
        readRequest(socket);
    }
}

// The request is read again from its start as more of it comes, never more
// than kMaxRequestBytes of it.
void HandOverServer::readRequest(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.startTransaction();
    QString greeting;
    QString path;
    in >> greeting >> path;
    if (!in.commitTransaction()) {
        if (in.status() != QDataStream::ReadPastEnd || socket->bytesAvailable() >= kMaxRequestBytes)
            drop(socket);
        return;
    }
    if (greeting != QLatin1String(kGreeting) || path.size() > kMaxPathLength) {
        drop(socket);
        return;
    }
    socket->write(&kTaken, 1);
    socket->disconnectFromServer();
    QTimer::singleShot(0, this, [this, path] { emit handedOver(path); });
}

bool handOverToRunningCopy(const QString& socketPath, const QString& path, QString& error)
{
    if (path.size() > kMaxPathLength) {
        error = QStringLiteral("the file's path is too long to hand over");
        return false;
    }
    const QDeadlineTimer deadline(kReachMilliseconds);
    for (;;) {
        const Attempt attempt = tryHandOver(socketPath, path, error);
        if (attempt != Attempt::Busy)
            return attempt == Attempt::Taken;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMilliseconds);
    }
}
