/*
 * Chooses a pane's keyboard target: the pane itself when it accepts Tab focus, else its first
 * visible child that does.
 */
#include "app/pane_focus.h"

#include <QWidget>

QWidget* focusTargetOf(QWidget* pane)
{
    if (pane->focusProxy() || pane->focusPolicy() & Qt::TabFocus)
        return pane;
    for (QWidget* child : pane->findChildren<QWidget*>())
        if (child->isVisible() && child->focusPolicy() & Qt::TabFocus)
            return child;
    return pane;
}
