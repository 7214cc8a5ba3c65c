#include "app/private_runtime_folder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Empty when path is a folder of this user's that no one else may enter. A
// link is not followed: whoever made it chose where it leads.
QString privacyProblem(const QString& path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("the folder %1 cannot be examined: %2").arg(path, systemReason());
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (info.st_uid != geteuid())
        return QStringLiteral("the folder %1 belongs to another user").arg(path);
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        return QStringLiteral("the folder %1 is open to other users").arg(path);
    return QString();
}

// One per user id, so that users sharing the temporary folder never meet.
QString ownFolderIn(const QString& temporaryFolder)
{
    return temporaryFolder + QStringLiteral("/brenno-%1").arg(geteuid());
}

}  // namespace

RuntimeFolder privateRuntimeFolder(const QByteArray& xdgRuntimeDir, const QString& temporaryFolder)
{
    const QString runtime = QFile::decodeName(xdgRuntimeDir);
    if (QDir::isAbsolutePath(runtime) && privacyProblem(runtime).isEmpty())
        return {runtime, QString()};
    const QString own = ownFolderIn(temporaryFolder);
    const QByteArray encoded = QFile::encodeName(own);
    if (mkdir(encoded.constData(), S_IRWXU) == 0)
        chmod(encoded.constData(), S_IRWXU);  // whatever the umask
    else if (errno != EEXIST)
        return {own, QStringLiteral("the folder %1 cannot be made: %2").arg(own, systemReason())};
    return {own, privacyProblem(own)};
}

RuntimeFolder privateRuntimeFolder() { return privateRuntimeFolder(qgetenv("XDG_RUNTIME_DIR"), QDir::tempPath()); }
