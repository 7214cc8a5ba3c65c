// Part of view/brenno_view.h: the program's source file: a new one, opening,
// saving and loading it, and the editor's text as the run reads it.
#include "view/brenno_view.h"

#include <QDir>
#include <QMessageBox>

#include "common/licence_notice.h"
#include "lang/workareas.h"
#include "panes/edit_text_wnd.h"
#include "view/file_dialogs.h"
#include "view/source_file_io.h"
#include "view/view_host.h"

// With unsaved edits the question about them takes the place of the discard
// question; a cancelled question leaves even the document as it was.
void CBrennoView::OnFileNew()
{
    ViewDocument* document = mainFrame()->document();
    if (IsSourceModified()) {
        if (!document->SaveModified())
            return;
        document->OnNewDocument();
    } else {
        document->OnNewDocument();
        const auto answer = QMessageBox::question(this, QString::fromUtf8(kApplicationName),
                                                  tr("作業中のプログラムソースを破棄しますか."),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    mainFrame()->editTextWnd()->SetText(QString());
    data_.pointCount = 0;
    data_.previousCurves.clear();
    RepaintView();
}

void CBrennoView::OpenSourceFile()
{
    const QString path = askOpenPath(this, QStringLiteral("Open Interpreter Source."), QStringLiteral("txt"),
                                     {QStringLiteral("Source Files (*.txt)"), QStringLiteral("TEXT Files (*.*)")});
    if (!path.isEmpty())
        mainFrame()->document()->OpenDocumentFile(path);
}

bool CBrennoView::SaveSourceFile()
{
    const QString path = askSavePath(this, QStringLiteral("Save Interpreter Source."), QStringLiteral("txt"),
                                     QStringLiteral("source.txt"), {QStringLiteral("TEXT Files (*.txt)")});
    if (path.isEmpty())
        return false;
    CEditTextWnd* editor = mainFrame()->editTextWnd();
    QString error;
    if (!writeSourceFile(path, editor->Text(), error)) {
        showFileError(error, path);
        return false;
    }
    editor->SetUnmodified();
    mainFrame()->document()->OnDocumentSaved(path);
    return true;
}

bool CBrennoView::ReadSourceFile(const QString& path, QString& text)
{
    QString error;
    if (readSourceFile(path, text, error))
        return true;
    showFileError(error, path);
    return false;
}

void CBrennoView::LoadSourceText(const QString& text)
{
    mainFrame()->editTextWnd()->SetText(text);
    // The previous program's code is dropped; listings and graph wait for the next run.
    if (RunInProgress())
        dropCodeAfterRun_ = true;
    else
        areas_.codeCount = 0;
}

bool CBrennoView::IsSourceModified() const { return mainFrame()->editTextWnd()->IsModified(); }

void CBrennoView::showFileError(const QString& message, const QString& path)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationName), message, QMessageBox::Ok, this);
    box.setInformativeText(QDir::toNativeSeparators(path));
    box.exec();
}
