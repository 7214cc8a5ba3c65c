// ファイル → サンプルを開く: the example programs that come with Brenno.
#pragma once

#include <functional>

#include <QString>

class QAction;
class QMenu;

// Where the examples are: the installed documentation folder beside the
// program's own bin/, or else the source tree's examples/ of a build.
QString examplesFolder();

// Puts the submenu before `before` in `fileMenu`, filled as it opens with the
// folder's programs; choosing one calls `open` with its path.
QMenu* addExamplesMenu(QMenu* fileMenu, QAction* before, std::function<void(const QString&)> open);
