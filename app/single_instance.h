// One running copy per user: a lock file held for the life of the process.
#pragma once
#include <QLockFile>
#include <QString>

class SingleInstance {
public:
    enum class Outcome {
        Acquired,
        HeldByAnotherCopy,  // a live process holds the lock
        Unavailable,        // no lock can be had here (read-only or full folder, something else in the way)
    };

    // A folder problem (see privateRuntimeFolder) keeps the lock from being tried at all.
    explicit SingleInstance(const QString& lockPath, const QString& folderProblem = QString());

    // A lock left behind by a process that no longer runs is taken over.
    Outcome acquire();
    // Why the lock is unavailable, for the user.
    QString failureReason() const;
    QString lockPath() const { return path_; }

    // The lock in the given folder, named after "UniqueName_Brenno2014".
    static QString lockPathIn(const QString& folder);

private:
    QString path_;
    QString folderProblem_;
    QLockFile lock_;
};
