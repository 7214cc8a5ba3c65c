/*
 * Routes the Edit menu's undo, cut, copy and paste to the focused widget and works out whether
 * each is enabled. EditControl puts a QPlainTextEdit and a QLineEdit behind one set of calls,
 * while a ListingTable takes only copy. EditStateWatch keeps the widget to act on and rewires to
 * its selection and undo signals, so changed() prompts a fresh editCommandEnabled.
 */
#include "view/edit_routing.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "gui/commands/command_ids.h"
#include "panes/listing_table.h"

namespace {

// A multi-line or single-line edit control behind one face.
class EditControl {
public:
    // qobject_cast yields null for any other widget, a null focus included, so at most one pointer
    // is set; visible, hasSelection, canUndo and perform reach through line_ whenever plain_ is
    // null, so they are called only once exists() is true.
    explicit EditControl(QWidget* widget)
        : plain_(qobject_cast<QPlainTextEdit*>(widget)), line_(qobject_cast<QLineEdit*>(widget))
    {
    }

    bool exists() const { return plain_ || line_; }
    bool visible() const { return plain_ ? plain_->isVisible() : line_->isVisible(); }
    bool hasSelection() const { return plain_ ? plain_->textCursor().hasSelection() : line_->hasSelectedText(); }
    bool canUndo() const { return plain_ ? plain_->document()->isUndoAvailable() : line_->isUndoAvailable(); }

    // Drops the selection by putting the cursor where it began; the plain editor also scrolls to
    // it.
    void collapseSelectionToStart()
    {
        if (line_) {
            line_->setCursorPosition(line_->selectionStart());
            return;
        }
        QTextCursor cursor = plain_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        plain_->setTextCursor(cursor);
        plain_->ensureCursorVisible();
    }

    void perform(int id)
    {
        if (plain_)
            perform(*plain_, id);
        else
            perform(*line_, id);
    }

private:
    // Both Qt edit classes name cut, copy, paste and undo alike, so one template serves each;
    // other ids do nothing.
    template <class Edit>
    static void perform(Edit& edit, int id)
    {
        switch (id) {
        case ID_EDIT_CUT: edit.cut(); break;
        case ID_EDIT_COPY: edit.copy(); break;
        case ID_EDIT_PASTE: edit.paste(); break;
        case ID_EDIT_UNDO: edit.undo(); break;
        default: break;
        }
    }

    QPlainTextEdit* plain_;
    QLineEdit* line_;
};

// A visible control enables cut and copy just while text is selected; a hidden one is disabled
// whatever it holds.
std::optional<bool> cutOrCopyEnabled(EditControl& edit)
{
    if (edit.visible())
        return edit.hasSelection();
    if (edit.hasSelection())
        edit.collapseSelectionToStart();
    return false;
}

}  // namespace

void routeEditCommand(int id, QWidget* focus)
{
    // A list takes only copy, of its selected rows, and returns here whatever the id.
    if (auto* list = qobject_cast<ListingTable*>(focus)) {
        if (id == ID_EDIT_COPY && list->isVisible())
            list->copySelectedRows();
        return;
    }
    EditControl edit(focus);
    if (edit.exists() && edit.visible())
        edit.perform(id);
}

std::optional<bool> editCommandEnabled(int id, QWidget* focus)
{
    // The output lists copy their selected rows; nothing else edits them.
    if (auto* list = qobject_cast<ListingTable*>(focus))
        return id == ID_EDIT_COPY && list->isVisible() && list->hasSelectedRows();
    EditControl edit(focus);
    if (!edit.exists())
        return false;
    switch (id) {
    case ID_EDIT_CUT:
    case ID_EDIT_COPY: return cutOrCopyEnabled(edit);
    case ID_EDIT_PASTE: return edit.visible();
    // A hidden control's undo item keeps its last state instead of being disabled.
    case ID_EDIT_UNDO: return edit.visible() ? std::optional<bool>(edit.canUndo()) : std::nullopt;
    default: return std::nullopt;
    }
}

EditStateWatch::EditStateWatch(QObject* parent) : QObject(parent)
{
    follow(QApplication::focusWidget());
    // A menu bar taking the focus is not followed, so focus_ stays on the widget the edit commands
    // should reach.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (qobject_cast<QMenuBar*>(now))
            return;
        follow(now);
        emit changed();
    });
}

void EditStateWatch::follow(QWidget* focus)
{
    focus_ = focus;
    // The old connections go first, or a widget focused earlier would keep signalling;
    // disconnecting an empty connection does nothing.
    disconnect(selectionConnection_);
    disconnect(undoConnection_);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        selectionConnection_ = connect(plain, &QPlainTextEdit::selectionChanged, this, &EditStateWatch::changed);
        undoConnection_ = connect(plain, &QPlainTextEdit::undoAvailable, this, &EditStateWatch::changed);
    } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        selectionConnection_ = connect(line, &QLineEdit::selectionChanged, this, &EditStateWatch::changed);
        // Each text change re-checks undo, which changes with the text.
        undoConnection_ = connect(line, &QLineEdit::textChanged, this, &EditStateWatch::changed);
    } else if (auto* list = qobject_cast<ListingTable*>(focus)) {
        // A list has no undo, so only its selection is watched and undoConnection_ stays empty.
        selectionConnection_ =
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &EditStateWatch::changed);
    }
}
