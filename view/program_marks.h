// What the window says about the program beside the compile's own messages:
// the names read but never assigned, underlined in the editor with their
// note as a tooltip; each compile message placed on a line of its own in the
// compile tab after a run, where a double-click on a message moves the
// editor's cursor to its place; and the program's setup that a run ignored.
#pragma once
#include <QObject>
#include <QTimer>
#include <vector>

#include "lang/message_places.h"
#include "lang/program_tokens.h"

class CBrennoView;
class COutputWnd;
class QPlainTextEdit;

class ProgramMarks : public QObject {
    Q_OBJECT
public:
    ProgramMarks(QPlainTextEdit* editor, COutputWnd* output, CBrennoView* view, QObject* parent = nullptr);

    // The underlines for the editor's text as it is now.
    void markUnassignedNames();
    // Below a finished run's message: its messages placed, and a note when the
    // program's own setup was not used.
    void showRunNotes();
    // Moves the editor's cursor to the place the compile tab's line names; false when it names none.
    bool goToPlaceOfLine(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showNoteAt(const QPoint& viewportPoint, const QPoint& globalPoint);
    void appendLine(const QString& line);
    void goTo(int line, int column);
    // What the program's compile placed and its statements, read again only
    // after the text has changed: a tuning slider's runs leave it as it is.
    void readProgram();

    QPlainTextEdit* editor_;
    COutputWnd* output_;
    QPlainTextEdit* compileOutput_;
    // The viewports watched, kept apart: while a pane is destroyed its
    // viewport still sends events, when its editor is no longer whole.
    QObject* editorViewport_;
    QObject* compileViewport_;
    CBrennoView* view_;
    QTimer markTimer_;
    bool programRead_ = false;
    std::vector<MessagePlace> places_;
    std::vector<ProgramToken> tokens_;
};
