// The folder of this user's lock and hand-over socket: one that no other user
// can enter, so that no one else can hold the lock, listen in Brenno's place or
// learn which files the user opens.
#pragma once
#include <QByteArray>
#include <QString>

struct RuntimeFolder {
    QString path;
    QString problem;  // why the folder at path must not be used; empty when it may
};

// XDG_RUNTIME_DIR when it is set and private to this user; otherwise Brenno's
// own folder in the temporary folder, made mode 0700, and used only while this
// user owns it and no one else may enter it.
RuntimeFolder privateRuntimeFolder(const QByteArray& xdgRuntimeDir, const QString& temporaryFolder);
// The same for this process's environment.
RuntimeFolder privateRuntimeFolder();
