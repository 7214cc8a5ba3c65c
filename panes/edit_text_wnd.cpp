/*
 * Hosts the program source in a dock pane: a toolbar above a plain-text editor, with the text
 * handed out in CR LF form while the document keeps one character per line end. The constructor
 * builds the toolbar before laying it out, then routes the editor's key presses through
 * eventFilter so a plain Tab or Backtab inserts a tab character. It also follows every document
 * change so that modified_ tracks the difference from unmodifiedText_. SetText and SetUnmodified
 * record the baseline that followModification compares against, and setModified emits
 * modificationChanged only when the flag flips. Toolbar buttons other than the font one leave the
 * pane through commandSent.
 */
#include "panes/edit_text_wnd.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/commands/command_ids.h"
#include "gui/commands/command_table.h"
#include "panes/font_dialog.h"

namespace {

// Lines end in CR LF, the same form Text() hands out, and SetText takes them as line ends.
const char kSampleProgram[] =
    "H(s) = (1-exp(-s*1.2))/s;\r\n"
    "FREQ 0.1, 10, 80, GEO;\r\n"
    "TIME 0.01, 5, 80;\r\n"
    "FILT 4.0, 0.0, 4.0, 0.2;\r\n"
    "PROBE H(s);\r\n"
    "/* 0-order Hold (sampling period 1.2sec) */\r\n";

// Courier New where it exists; Liberation Mono has the same metrics.
QFont sampleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    // The monospace hint lets the font matcher pick a fixed-pitch face when neither family is
    // installed.
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

bool isPlainTab(const QKeyEvent& key)
{
    const bool tabKey = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    // Only Ctrl, Alt and Meta rule a key out, so Shift+Tab, reported as Backtab, is taken here as
    // well and also inserts a tab.
    return tabKey && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

CEditTextWnd::CEditTextWnd(QWidget* parent)
    : QDockWidget(parent), toolBar_(new QToolBar(this)), edit_(new QPlainTextEdit(this))
{
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createToolBar();
    layout->addWidget(toolBar_);
    layout->addWidget(edit_);
    setWidget(client);
    // Focus given to the dock passes on to the editor.
    setFocusProxy(edit_);

    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Key presses reach eventFilter before the editor handles them, which is where plain tabs are
    // taken.
    edit_->installEventFilter(this);
    // Every change, whether typed, undone, or made by SetText or ReplaceText, rechecks the
    // modified state.
    connect(edit_->document(), &QTextDocument::contentsChanged, this, &CEditTextWnd::followModification);
    ApplyEditorFont(sampleFont());
    // This runs after the contentsChanged connection, so the load first marks the pane modified,
    // and SetUnmodified then clears it and makes the sample the baseline.
    SetText(QString::fromUtf8(kSampleProgram));
}

QString CEditTextWnd::Text() const
{
    // The document holds only LF. Each LF becomes CR LF, so "a\nb" comes out as "a\r\nb".
    return edit_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void CEditTextWnd::SetText(const QString& text)
{
    // setPlainText fires contentsChanged and may set modified_. SetUnmodified then takes the new
    // text as the baseline, so a listener can see true and then false.
    edit_->setPlainText(text);
    SetUnmodified();
}

// Text() ends lines with CR LF, the document with one character.
void CEditTextWnd::ReplaceText(int from, int to, const QString& text)
{
    const QString whole = Text();
    const auto inDocument = [&whole](int position) {
        // Each CR before a position in Text() has no counterpart in the document, so it is
        // subtracted. For Text() "ab\r\ncd", offset 5 ('d') has one CR before it and maps to
        // document position 4.
        return position - static_cast<int>(QStringView(whole).left(position).count(QLatin1Char('\r')));
    };
    QTextCursor cursor(edit_->document());
    cursor.setPosition(inDocument(from));
    cursor.setPosition(inDocument(to), QTextCursor::KeepAnchor);
    // Inserting through one cursor over the selected span is a single edit step, and it fires
    // contentsChanged, which rechecks the modified state.
    cursor.insertText(text);
}

void CEditTextWnd::SetUnmodified()
{
    // The baseline is stored in the document's LF form, the same form followModification reads
    // back.
    unmodifiedText_ = edit_->toPlainText();
    setModified(false);
}

// An edit almost always changes the length, which the document knows at once;
// only texts of the same length are compared in full.
void CEditTextWnd::followModification()
{
    // characterCount includes one closing paragraph separator, hence the minus one. An empty
    // document counts 1, which matches an empty baseline.
    const bool sameLength = edit_->document()->characterCount() - 1 == unmodifiedText_.size();
    setModified(!sameLength || edit_->toPlainText() != unmodifiedText_);
}

void CEditTextWnd::setModified(bool modified)
{
    // A repeated state is dropped, so listeners hear only real flips.
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modificationChanged(modified);
}

void CEditTextWnd::OnEditorFont()
{
    // askFont returns nothing on cancel, which leaves the font unchanged. Offered keeps the effect
    // check boxes that Hidden would hide.
    if (const std::optional<QFont> font = askFont(edit_->font(), this, FontEffects::Offered))
        ApplyEditorFont(*font);
}

void CEditTextWnd::ApplyEditorFont(const QFont& font)
{
    edit_->setFont(font);
    edit_->document()->setDocumentMargin(4);
    // Tab stops every two average character widths.
    edit_->setTabStopDistance(2 * QFontMetrics(font).averageCharWidth());
    edit_->update();
}

bool CEditTextWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the editor are taken, and the KeyPress test is what makes the cast to
    // QKeyEvent valid.
    if (watched == edit_ && event->type() == QEvent::KeyPress && isPlainTab(*static_cast<QKeyEvent*>(event))) {
        insertTabAtCaret();
        // Returning true keeps the key from the editor, so the tab is inserted once and focus does
        // not move.
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

void CEditTextWnd::createToolBar()
{
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(16, 16));
    // Zero marks a separator in the list below, so a command whose id equals zero would be drawn
    // as a separator.
    constexpr int kSeparator = 0;
    const int buttons[] = {ID_FILE_OPEN, ID_FILE_SAVE, ID_EDITOR_FONT, kSeparator, ID_BODE_ANALYSIS, ID_FILT_ANALYSIS};
    for (int id : buttons) {
        if (id == kSeparator) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = makeCommandAction(id, toolBar_, WithShortcuts::No);
        // The font button is handled inside the pane. Every other id, including both runs, goes
        // out through commandSent.
        connect(action, &QAction::triggered, this, [this, id] {
            if (id == ID_EDITOR_FONT)
                OnEditorFont();
            else
                emit commandSent(id);
        });
        toolBar_->addAction(action);
    }
}

// A selection is not replaced: it is cancelled and the tab goes in at the caret.
void CEditTextWnd::insertTabAtCaret()
{
    QTextCursor cursor = edit_->textCursor();
    cursor.clearSelection();
    cursor.insertText(QStringLiteral("\t"));
    // The cursor is a copy, so it has to be set back for the caret to land after the new tab.
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}
