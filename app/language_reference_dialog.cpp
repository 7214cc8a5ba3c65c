/*
 * Shows the language reference, built into the program as Markdown, in a browser page with a find
 * row above it. Code is shaded once the Markdown is set. The field searches as the user types, and
 * Return, the buttons and the standard find keys step through matches, going round at either end.
 * The help entry reuses an open dialog by its object name.
 */
#include "app/language_reference_dialog.h"

#include <QAction>
#include <QColor>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The README's language reference, taken out as a page at build time.
const char kReferencePage[] = ":/language.md";
const char kDialogName[] = "LanguageReference";

// An unreadable resource yields an empty string, so the page comes up blank rather than failing.
QString referenceText()
{
    QFile page(QString::fromLatin1(kReferencePage));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

// Code spans and blocks come in a fixed-pitch font, which the window's own
// font may already be: a shade sets them apart from the text around them.
void shadeCode(QTextDocument* document)
{
    // Found first, as start and end: shading splits and merges fragments.
    QList<QPair<int, int>> code;
    // Each fragment carries a single character format, so one fixed-pitch test decides the whole
    // fragment.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontFixedPitch())
                code.append({fragment.position(), fragment.position() + fragment.length()});
        }
    }
    QTextCharFormat shade;
    shade.setBackground(QColor(0xEE, 0xEE, 0xEE));
    // Merging adds only the background, keeping the fixed-pitch font and any other formatting of
    // the code.
    for (const auto& [start, end] : code) {
        QTextCursor cursor(document);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(shade);
    }
}

}  // namespace

LanguageReferenceDialog::LanguageReferenceDialog(QWidget* parent)
    : QDialog(parent), findField_(new QLineEdit(this)), page_(new QTextBrowser(this)), findStatus_(new QLabel(this))
{
    // addLanguageReferenceEntry finds an open dialog by this name.
    setObjectName(QLatin1String(kDialogName));
    setWindowTitle(tr("言語リファレンス"));
    page_->setOpenExternalLinks(true);
    page_->setMarkdown(referenceText());
    shadeCode(page_->document());

    findField_->setPlaceholderText(tr("検索する語"));
    findField_->setClearButtonEnabled(true);
    auto* previous = new QPushButton(tr("前を検索"), this);
    auto* next = new QPushButton(tr("次を検索"), this);
    // Without auto-default, Return in the field does not also press a button; returnPressed alone
    // handles it.
    previous->setAutoDefault(false);
    next->setAutoDefault(false);
    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(tr("検索(&F):"), this);
    findLabel->setBuddy(findField_);
    findRow->addWidget(findLabel);
    findRow->addWidget(findField_, 1);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(findStatus_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(page_, 1);
    resize(760, 640);

    connect(findField_, &QLineEdit::textEdited, this, &LanguageReferenceDialog::findAsTyped);
    connect(findField_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(QTextDocument::FindBackward); });
    auto* findAgain = new QShortcut(QKeySequence::FindNext, this);
    connect(findAgain, &QShortcut::activated, this, [this] { findNext(); });
    auto* findBack = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findBack, &QShortcut::activated, this, [this] { findNext(QTextDocument::FindBackward); });
    auto* toField = new QShortcut(QKeySequence::Find, this);
    connect(toField, &QShortcut::activated, this, [this] {
        findField_->setFocus();
        findField_->selectAll();
    });
    findField_->setFocus();
}

bool LanguageReferenceDialog::findNext(QTextDocument::FindFlags flags)
{
    const QString text = findField_->text();
    // An empty field counts as found and clears the status; find searches from the current
    // selection onward.
    bool found = text.isEmpty() || page_->find(text, flags);
    if (!found) {
        // On a miss the search restarts from the top, or from the bottom going backward, so a
        // match on the far side of the cursor still turns up; searching forward from the last
        // match thus reaches the first.
        QTextCursor restart(page_->document());
        if (flags.testFlag(QTextDocument::FindBackward))
            restart.movePosition(QTextCursor::End);
        const QTextCursor before = page_->textCursor();
        page_->setTextCursor(restart);
        found = page_->find(text, flags);
        // When the whole page has no match, the old selection is put back so the view does not
        // jump.
        if (!found)
            page_->setTextCursor(before);
    }
    findStatus_->setText(found ? QString() : tr("見つかりません"));
    return found;
}

// Typing widens or narrows the match where it stands rather than moving on.
void LanguageReferenceDialog::findAsTyped()
{
    QTextCursor cursor = page_->textCursor();
    // Collapsing the cursor to the selection's start makes the search begin at the current match,
    // so typing "pri" after "pr" extends the same match instead of moving to the next one.
    cursor.setPosition(cursor.selectionStart());
    page_->setTextCursor(cursor);
    findNext();
}

void addLanguageReferenceEntry(QMenu* helpMenu, QWidget* window)
{
    auto* entry = new QAction(LanguageReferenceDialog::tr("言語リファレンス(&L)..."), helpMenu);
    entry->setShortcut(QKeySequence::HelpContents);
    entry->setStatusTip(LanguageReferenceDialog::tr("プログラムの言語の文、演算子、関数を調べます"));
    QObject::connect(entry, &QAction::triggered, window, [window] {
        // The dialog is deleted on close, so after closing no child is found and the next call
        // builds a fresh one.
        auto* dialog = window->findChild<LanguageReferenceDialog*>(QLatin1String(kDialogName));
        if (dialog == nullptr) {
            dialog = new LanguageReferenceDialog(window);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
        }
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
    const QList<QAction*> entries = helpMenu->actions();
    // The entry goes before the first action, or is appended when the menu is empty.
    helpMenu->insertAction(entries.isEmpty() ? nullptr : entries.constFirst(), entry);
}
