// ヘルプ → 言語リファレンス: the language reference in a window of its own,
// with a find field.
#pragma once

#include <QDialog>
#include <QTextDocument>

class QLabel;
class QLineEdit;
class QMenu;
class QTextBrowser;

class LanguageReferenceDialog : public QDialog {
    Q_OBJECT

public:
    explicit LanguageReferenceDialog(QWidget* parent = nullptr);

    QLineEdit* findField() const { return findField_; }
    QTextBrowser* page() const { return page_; }

    // Finds the field's text after the selection (before it, backward),
    // going round at the end of the page.
    bool findNext(QTextDocument::FindFlags flags = {});

private:
    void findAsTyped();

    QLineEdit* findField_;
    QTextBrowser* page_;
    QLabel* findStatus_;
};

// Puts 言語リファレンス (F1) first in the window's help menu; one window
// serves every call, raised when it is already open.
void addLanguageReferenceEntry(QMenu* helpMenu, QWidget* window);
