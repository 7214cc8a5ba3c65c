// 表示 → 言語: follow the desktop, or Japanese or English whatever it speaks.
#pragma once

class QMenu;
class QWidget;

// The menu marks the stored choice; a new choice is stored and said to take
// effect at the next start.
QMenu* createLanguageMenu(QWidget* parent);
