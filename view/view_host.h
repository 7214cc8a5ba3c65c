// What the window around the view gives it: the panes it fills and reads, the
// document its source files go through, the command actions of its context
// menus and the widget the edit commands act on. The main window is the one
// host; the view knows it only through this.
#pragma once
#include <QString>

class CEditTextWnd;
class COutputWnd;
class CPropertiesWndBODE;
class CPropertiesWndFILT;
class QAction;
class QWidget;

enum class OpenOutcome { Opened, Failed, Cancelled };

// The document's side the view uses.
class ViewDocument {
public:
    virtual void OnNewDocument() = 0;
    virtual OpenOutcome OpenDocumentFile(const QString& path) = 0;
    virtual void OnDocumentSaved(const QString& path) = 0;
    virtual bool SaveModified() = 0;
    virtual QString Title() const = 0;
    virtual void SetTitle(const QString& title) = 0;

protected:
    ~ViewDocument() = default;
};

class ViewHost {
public:
    virtual ViewDocument* document() const = 0;
    virtual COutputWnd* outputWnd() const = 0;
    virtual CPropertiesWndBODE* propertiesWndBode() const = 0;
    virtual CPropertiesWndFILT* propertiesWndFilt() const = 0;
    virtual CEditTextWnd* editTextWnd() const = 0;
    virtual QAction* commandAction(int id) const = 0;
    // Enable states that follow the view's data and the keyboard focus.
    virtual void UpdateCommandUI() = 0;
    // Where the edit commands act.
    virtual QWidget* editFocus() const = 0;

protected:
    ~ViewHost() = default;
};
