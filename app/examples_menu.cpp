/*
 * Builds the submenu of example programs and refills it from the examples folder each time it
 * opens, so programs added or removed since the last opening are listed without a restart.
 */
#include "app/examples_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>

QString examplesFolder()
{
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/" BRENNO_INSTALLED_EXAMPLES));
    // The installed folder wins whenever it exists, even if it holds no programs; only when it is
    // absent does the build's source tree serve.
    if (installed.exists())
        return installed.absolutePath();
    return QStringLiteral(BRENNO_SOURCE_EXAMPLES);
}

QMenu* addExamplesMenu(QMenu* fileMenu, QAction* before, std::function<void(const QString&)> open)
{
    auto* menu = new QMenu(QCoreApplication::translate("ExamplesMenu", "サンプルを開く(&E)"), fileMenu);
    fileMenu->insertMenu(before, menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, open] {
        menu->clear();
        const QDir folder(examplesFolder());
        // Only files ending in .bn3 are listed, sorted by name.
        const QStringList programs = folder.entryList({QStringLiteral("*.bn3")}, QDir::Files, QDir::Name);
        for (const QString& name : programs) {
            const QString path = folder.filePath(name);
            menu->addAction(name, menu, [open, path] { open(path); });
        }
        if (programs.isEmpty())
            menu->addAction(QCoreApplication::translate("ExamplesMenu", "サンプルが見つかりません"))->setEnabled(false);
    });
    return menu;
}
