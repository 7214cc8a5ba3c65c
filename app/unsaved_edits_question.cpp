/*
 * Shows a modal warning with Save, Discard and Cancel buttons carrying translatable texts, and
 * maps the pressed button to an UnsavedEditsAnswer. Save is the default and Escape gives Cancel.
 */
#include "app/unsaved_edits_question.h"

#include <QCoreApplication>

#include <QMessageBox>
#include <QPushButton>

UnsavedEditsAnswer askAboutUnsavedEdits(QWidget* parent, const QString& documentTitle)
{
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Brenno"),
        QCoreApplication::translate("UnsavedEdits", "作業中のプログラムソースは変更されています。変更を保存しますか?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // An empty title leaves out the informative line entirely.
    if (!documentTitle.isEmpty())
        box.setInformativeText(documentTitle);
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("UnsavedEdits", "保存"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("UnsavedEdits", "破棄"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("UnsavedEdits", "キャンセル"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return UnsavedEditsAnswer::Save;
    case QMessageBox::Discard: return UnsavedEditsAnswer::Discard;
    // Every result other than Save or Discard, including Escape, becomes Cancel.
    default: return UnsavedEditsAnswer::Cancel;
    }
}
