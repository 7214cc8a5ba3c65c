/*
 * Builds a modal QFileDialog set up for opening or saving and reads back one path through a shared
 * helper; the CSV export chains the save dialog with the graph CSV writer.
 */
#include "view/file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "analysis/output/graph_csv.h"
#include "common/licence_notice.h"

namespace {

QString askPath(QFileDialog& dialog, const QString& defaultSuffix, const QStringList& filters)
{
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setNameFilters(filters);
    // A rejected dialog or an empty selection gives an empty path; of several selected files only
    // the first is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString askOpenPath(QWidget* parent, const QString& title, const QString& defaultSuffix, const QStringList& filters)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return askPath(dialog, defaultSuffix, filters);
}

QString askSavePath(QWidget* parent, const QString& title, const QString& defaultSuffix, const QString& proposedName,
                    const QStringList& filters)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The proposed name is filled in, and AnyFile lets a new name through.
    dialog.selectFile(proposedName);
    return askPath(dialog, defaultSuffix, filters);
}

void saveCsvFile(QWidget* parent, const QString& title, const QString& proposedName, const std::string& bytes)
{
    const QString path = askSavePath(parent, title, QStringLiteral("csv"), proposedName,
                                     {QStringLiteral("CSV(*.csv)"), QStringLiteral("TEXT(*.txt)"),
                                      QStringLiteral("ALL(*.*)")});
    if (path.isEmpty())
        return;
    std::string error;
    // encodeName gives the path in the local file-name encoding the std::string writer takes; a
    // failure is only shown, not returned to the caller.
    if (!writeGraphCsvFile(QFile::encodeName(path).toStdString(), bytes, error))
        QMessageBox::critical(parent, QString::fromUtf8(kApplicationName), QString::fromStdString(error));
}
