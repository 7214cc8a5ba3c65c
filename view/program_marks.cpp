/*
 * Links the program editor to the compile output pane. A single-shot timer, restarted on every
 * edit, underlines the names that unassignedNames reports and attaches their notes as tooltips; an
 * event filter on the editor's viewport shows those notes on hover. When the view reports a run's
 * end, the program's message places and tokens are read at most once per text version. The placed
 * message lines, and notes on FREQ, OMEGA, TIME or FILT statements the settings leave unused, are
 * then appended to the output. A double click in the output moves the editor's cursor to the place
 * that line names.
 */
#include "view/program_marks.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QToolTip>

#include "lang/scanner.h"
#include "lang/unassigned_names.h"
#include "panes/output_wnd.h"
#include "view/background_run.h"
#include "view/brenno_view.h"

namespace {

// The editor is left alone while the user types; the marks follow a pause.
constexpr int kMarkDelayMs = 300;

QString translated(const char* text)
{
    // The context matches the QT_TRANSLATE_NOOP marks below, so the marked texts are looked up
    // under it.
    return QCoreApplication::translate("ProgramMarks", text);
}

std::string programOf(const QPlainTextEdit* editor)
{
    return editor->toPlainText().toStdString();
}

// The editor's characters of a place: its line's block, its column from 1.
QTextCursor cursorAt(QPlainTextEdit* editor, int line, int column, int length)
{
    // Lines count from 1 but blocks from 0.
    const QTextBlock block = editor->document()->findBlockByNumber(line - 1);
    QTextCursor cursor(block);
    // A line past the end gives back the cursor without placing a selection.
    if (!block.isValid())
        return cursor;
    // block.length() counts the line's separator. A column beyond the line stops at its end:
    // column 50 on a 10-character line (length 11) gives from = 10.
    const int from = std::min(column - 1, block.length() - 1);
    cursor.setPosition(block.position() + from);
    // The end is clamped the same way. A length of 0 gives a bare caret, as goTo uses.
    cursor.setPosition(block.position() + std::min(from + length, block.length() - 1), QTextCursor::KeepAnchor);
    return cursor;
}

QString placeLine(const MessagePlace& place)
{
    // Produces "line:column: message", the form that goToPlaceOfLine's pattern reads back.
    return QStringLiteral("%1:%2: %3")
        .arg(place.place.line)
        .arg(place.place.column)
        .arg(QString::fromStdString(placedMessage(place)));
}

bool isMessageLine(const QString& line, const MessagePlace& place)
{
    // Trimming lets an output line with surrounding spaces still match its message.
    return line.trimmed() == QString::fromStdString(place.message);
}

}  // namespace

ProgramMarks::ProgramMarks(QPlainTextEdit* editor, COutputWnd* output, CBrennoView* view, QObject* parent)
    : QObject(parent), editor_(editor), output_(output), compileOutput_(output->compileEdit()),
      editorViewport_(editor->viewport()), compileViewport_(compileOutput_->viewport()), view_(view)
{
    markTimer_.setSingleShot(true);
    // Every edit restarts the timer, so the marks are redrawn only after a pause of kMarkDelayMs
    // with no typing.
    markTimer_.setInterval(kMarkDelayMs);
    connect(&markTimer_, &QTimer::timeout, this, &ProgramMarks::markUnassignedNames);
    connect(editor_, &QPlainTextEdit::textChanged, &markTimer_, qOverload<>(&QTimer::start));
    // Any edit makes the cached places and tokens stale, so the next readProgram reads the text
    // again.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] { programRead_ = false; });
    // The marks follow the text alone, which a run leaves as it is.
    connect(view_, &CBrennoView::runEndShown, this, &ProgramMarks::showRunNotes);
    // The filters catch tooltips over the editor and double clicks in the output.
    editorViewport_->installEventFilter(this);
    compileViewport_->installEventFilter(this);
    // Marks the text the editor already holds.
    markUnassignedNames();
}

void ProgramMarks::markUnassignedNames()
{
    QList<QTextEdit::ExtraSelection> marks;
    // A name may appear at several places, and each place gets its own mark.
    for (const UnassignedName& name : unassignedNames(programOf(editor_))) {
        for (const SourcePlace& place : name.places) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = cursorAt(editor_, place.line, place.column, place.length);
            mark.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
            mark.format.setUnderlineColor(Qt::red);
            mark.format.setToolTip(QString::fromStdString(name.note));
            marks.append(mark);
        }
    }
    // This replaces the editor's whole list of extra selections.
    editor_->setExtraSelections(marks);
}

void ProgramMarks::readProgram()
{
    // The text has not changed since the last read, so the cached results still hold.
    if (programRead_)
        return;
    const std::string program = programOf(editor_);
    places_ = compileMessagePlaces(program);
    tokens_ = programTokens(program);
    programRead_ = true;
}

void ProgramMarks::showRunNotes()
{
    readProgram();
    // Placed lines are appended even after a failed run. The notes below appear only when the run
    // did not fail.
    for (const MessagePlace& place : places_)
        appendLine(placeLine(place));
    const ViewData& data = view_->data();
    if (view_->backgroundRun()->outcome() == RUN_FAILED)
        return;
    const std::vector<ProgramToken>& tokens = tokens_;
    // In Bode mode with the program's frequency setting off, any FREQ or OMEGA statement goes
    // unused.
    if (data.graphMode == GRAPH_BODE && !data.settings.useProgramFreq) {
        if (hasStatement(tokens, TOKEN_FREQ))
            appendLine(translated(QT_TRANSLATE_NOOP("ProgramMarks", "プログラムの FREQ 文は使っていません(ソース内指定 が 無効)")));
        if (hasStatement(tokens, TOKEN_OMEGA))
            appendLine(translated(QT_TRANSLATE_NOOP("ProgramMarks", "プログラムの OMEGA 文は使っていません(ソース内指定 が 無効)")));
    }
    if (data.graphMode == GRAPH_FILT && !data.settings.useProgramTime &&
        (hasStatement(tokens, TOKEN_TIME) || hasStatement(tokens, TOKEN_FILT)))
        appendLine(translated(QT_TRANSLATE_NOOP("ProgramMarks", "プログラムの TIME 文と FILT 文は使っていません(ソース内指定 が 無効)")));
}

// A placed line names its place; a message's own lines (its [LINE] too) and a
// name's note name the place of the same message or name in the program.
bool ProgramMarks::goToPlaceOfLine(int line)
{
    // line is a block number from 0, as cursorForPosition gives it.
    const QTextBlock block = compileOutput_->document()->findBlockByNumber(line);
    const QString text = block.text();
    // static, so the pattern is built once.
    static const QRegularExpression placed(QStringLiteral("^(\\d+):(\\d+): "));
    const QRegularExpressionMatch match = placed.match(text);
    if (match.hasMatch()) {
        goTo(match.captured(1).toInt(), match.captured(2).toInt());
        return true;
    }
    const std::string program = programOf(editor_);
    for (const UnassignedName& name : unassignedNames(program)) {
        if (text.trimmed() == QString::fromStdString(name.note)) {
            // A name's note leads to the name's first place.
            goTo(name.places.front().line, name.places.front().column);
            return true;
        }
    }
    readProgram();
    const std::vector<MessagePlace>& places = places_;
    size_t met = 0;  // the messages met up to this line
    // Walks the output from the top, counting message lines in the order of places_. A " [LINE] "
    // line belongs to the latest message met. For example, if the second message's line is block 7
    // and block 8 is a [LINE] line, a double click on either goes to places[1].
    for (QTextBlock b = compileOutput_->document()->begin(); b.isValid(); b = b.next()) {
        const bool ownLine = met < places.size() && isMessageLine(b.text(), places[met]);
        met += ownLine ? 1 : 0;
        const bool lineText = met > 0 && b.text().startsWith(QStringLiteral(" [LINE] "));
        if (b == block && (ownLine || lineText)) {
            // met is at least 1 here: ownLine has just counted one, and lineText requires met > 0.
            goTo(places[met - 1].place.line, places[met - 1].place.column);
            return true;
        }
    }
    // Lines that name no place leave the double click to the output pane.
    return false;
}

bool ProgramMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editorViewport_ && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Returning true consumes the tooltip event once a note is shown; otherwise the editor
        // gets the event.
        return showNoteAt(help->pos(), help->globalPos());
    }
    if (watched == compileViewport_ && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int line = compileOutput_->cursorForPosition(mouse->position().toPoint()).blockNumber();
        return goToPlaceOfLine(line);
    }
    return QObject::eventFilter(watched, event);
}

bool ProgramMarks::showNoteAt(const QPoint& viewportPoint, const QPoint& globalPoint)
{
    const int position = editor_->cursorForPosition(viewportPoint).position();
    for (const QTextEdit::ExtraSelection& mark : editor_->extraSelections()) {
        // The end is inclusive, so hovering just after a mark's last character still shows its
        // note.
        if (position >= mark.cursor.selectionStart() && position <= mark.cursor.selectionEnd()) {
            QToolTip::showText(globalPoint, mark.format.toolTip(), editor_);
            return true;
        }
    }
    QToolTip::hideText();
    return false;
}

// After the run's own lines, keeping its last line end if it had one.
void ProgramMarks::appendLine(const QString& line)
{
    // An empty last block means the output so far ended with a line end.
    const bool endedByLineEnd = compileOutput_->document()->lastBlock().text().isEmpty();
    output_->AppendCompileLine(line);
    // An empty line is added after the new one, so the output ends as it did before.
    if (endedByLineEnd)
        output_->AppendCompileLine(QString());
}

void ProgramMarks::goTo(int line, int column)
{
    // A length of 0 puts the caret at the place with nothing selected.
    editor_->setTextCursor(cursorAt(editor_, line, column, 0));
    editor_->setFocus();
    // Scrolls the editor so the caret is in view.
    editor_->ensureCursorVisible();
}
