// The source editor pane: the program text the analyses read, with a small toolbar.
#pragma once
#include <QDockWidget>

class QFont;
class QPlainTextEdit;
class QToolBar;

class CEditTextWnd : public QDockWidget {
    Q_OBJECT
public:
    explicit CEditTextWnd(QWidget* parent = nullptr);

    // The whole text with CR LF line ends, as the runs and the source files take it.
    QString Text() const;
    // Replaces the whole text, which becomes the unmodified state; CR LF, LF
    // and CR all end a line.
    void SetText(const QString& text);
    // The characters from .. to - 1 of Text() replaced as one edit, which Undo takes back.
    void ReplaceText(int from, int to, const QString& text);

    // Whether the text differs from the last one set or marked unmodified;
    // editing back to that text, by undo or by hand, makes it unmodified again.
    bool IsModified() const { return modified_; }
    void SetUnmodified();

    // The font dialog; a confirmed font replaces the editor's.
    void OnEditorFont();
    void ApplyEditorFont(const QFont& font);

    QPlainTextEdit* editor() const { return edit_; }
    QToolBar* toolBar() const { return toolBar_; }

signals:
    // Open, save and the two runs, for the main frame to route to the view.
    void commandSent(int id);
    void modificationChanged(bool modified);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createToolBar();
    void insertTabAtCaret();
    void followModification();
    void setModified(bool modified);

    QToolBar* toolBar_;
    QPlainTextEdit* edit_;
    QString unmodifiedText_;
    bool modified_ = false;
};
