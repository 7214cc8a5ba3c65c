// The open and save dialogs of the source files and the CSV export.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

// An empty path when the user cancels.
QString askOpenPath(QWidget* parent, const QString& title, const QString& defaultSuffix, const QStringList& filters);
QString askSavePath(QWidget* parent, const QString& title, const QString& defaultSuffix, const QString& proposedName,
                    const QStringList& filters);

// The CSV export: asks where to save bytes (a CSV, text or any file), writes
// them through the one safe write path, and when that fails says why in a
// message box, the old file left as it was.
void saveCsvFile(QWidget* parent, const QString& title, const QString& proposedName, const std::string& bytes);
