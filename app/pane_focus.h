// Where the keyboard goes when a pane is chosen as a whole (F6, a click on its caption).
#pragma once

class QWidget;

// The first widget of a pane that takes the focus from the keyboard, else the pane itself.
QWidget* focusTargetOf(QWidget* pane);
