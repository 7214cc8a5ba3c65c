// Tabs that can be torn off: dragging a tab away from its tab bar puts its page
// into a floating pane of its own, which follows the mouse while the button is
// held and then lies fully on the screen under the cursor. Such a pane floats
// and nothing else: docking it (the float button or a double-click on its
// caption) or closing it returns the page to its tab, in its place.
#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QDockWidget;
class QSettings;
class QTabWidget;
class QWidget;

class DetachableTabs : public QObject {
    Q_OBJECT
public:
    explicit DetachableTabs(QTabWidget* tabs);

    // The page of tab `index` in a floating pane with the tab's label as its
    // caption, held by its caption at `globalPosition`, fully on that screen.
    QDockWidget* detach(int index, const QPoint& globalPosition);
    // The page back in its tab; the pane that held it goes.
    void reattach(QDockWidget* pane);

    // Which pages float in panes of their own, by their places among the tabs as first made.
    void save(QSettings& settings) const;
    // Tears those pages off again; comes before the window's saved dock state,
    // which then puts their panes where they were, above the window once it shows.
    void restore(QSettings& settings);

signals:
    // A page has just been torn off into `pane`, not yet shown.
    void detached(QDockWidget* pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool followTabDrag(QEvent* event);
    void holdByCaption(QDockWidget* pane, const QPoint& globalPosition) const;
    void keepOnScreen(QDockWidget* pane, const QPoint& globalPosition) const;
    void dropDragged(const QPoint& globalPosition);
    void showRestoredAboveWindow(QObject* window);

    QTabWidget* tabs_;
    QList<QWidget*> pages_;  // every page in its original order
    QStringList labels_;
    int pressedTab_ = -1;
    int gripX_ = 0;                  // where along the tab it was pressed, kept along the caption
    QPointer<QDockWidget> dragged_;  // the pane torn off by the drag still going on
    QList<QPointer<QDockWidget>> restored_;  // torn off at the start, before the window shows
};
