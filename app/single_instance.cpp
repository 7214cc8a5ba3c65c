#include "app/single_instance.h"

SingleInstance::SingleInstance(const QString& lockPath, const QString& folderProblem)
    : path_(lockPath), folderProblem_(folderProblem), lock_(lockPath)
{
    // The lock is held for hours, so its age says nothing; only a dead owner makes it stale.
    lock_.setStaleLockTime(0);
}

// Only a lock whose owner can be read is another copy's; anything else in its
// place must not pass for a running copy.
SingleInstance::Outcome SingleInstance::acquire()
{
    if (!folderProblem_.isEmpty())
        return Outcome::Unavailable;
    if (lock_.tryLock(0))
        return Outcome::Acquired;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_.error() == QLockFile::LockFailedError && lock_.getLockInfo(&pid, &host, &application))
        return Outcome::HeldByAnotherCopy;
    return Outcome::Unavailable;
}

QString SingleInstance::failureReason() const
{
    if (!folderProblem_.isEmpty())
        return folderProblem_;
    switch (lock_.error()) {
    case QLockFile::PermissionError: return QStringLiteral("the folder does not allow it to be made");
    case QLockFile::LockFailedError: return QStringLiteral("something that is no lock file is in its place");
    default: return QStringLiteral("it could not be made or written (a full or missing folder?)");
    }
}

QString SingleInstance::lockPathIn(const QString& folder)
{
    return folder + QStringLiteral("/UniqueName_Brenno2014.lock");
}
