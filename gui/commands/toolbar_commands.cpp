/*
 * Keeps a toolbar's commands and separators as an ordered list with a customise button, found by
 * its object name, held last: insertions with no target go before that button, and reads leave it
 * out. setToolbarCommands clears the list through removeToolbarCommand and rebuilds it through
 * insertToolbarCommand. toolbarCommandKeys saves the list as keys, and commandsFromKeys turns them
 * back into actions through the catalog.
 */
#include "gui/commands/toolbar_commands.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

const QString kSeparatorKey = QStringLiteral("-");

namespace {

const char kCustomizeButtonName[] = "customizeButton";

QAction* customizeButtonOf(const QToolBar* toolbar)
{
    for (QAction* action : toolbar->actions()) {
        if (isCustomizeButton(action))
            return action;
    }
    return nullptr;
}

} // namespace

void addCustomizeButton(QToolBar* toolbar, QAction* customize)
{
    // A second call returns here, so a toolbar never gets two customise buttons.
    if (customizeButtonOf(toolbar))
        return;
    auto* button = new QToolButton(toolbar);
    auto* menu = new QMenu(button);
    menu->addAction(customize);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setToolTip(customize->text());
    // The name goes on the action that addWidget returns, which is what isCustomizeButton finds
    // among the toolbar's actions.
    toolbar->addWidget(button)->setObjectName(QString::fromLatin1(kCustomizeButtonName));
}

bool isCustomizeButton(const QAction* action)
{
    return action->objectName() == QLatin1String(kCustomizeButtonName);
}

QList<QAction*> toolbarCommands(const QToolBar* toolbar)
{
    QList<QAction*> commands = toolbar->actions();
    commands.removeIf([](const QAction* action) { return isCustomizeButton(action); });
    return commands;
}

void insertToolbarCommand(QToolBar* toolbar, QAction* command, QAction* before)
{
    // With no target, the command goes before the customise button; a toolbar without one leaves
    // before null, and insertAction then appends.
    if (!before)
        before = customizeButtonOf(toolbar);
    if (command)
        toolbar->insertAction(before, command);
    else
        toolbar->insertSeparator(before);
}

// Separators belong to their toolbar and go with it; commands are shared with
// the menus and only leave the toolbar.
void removeToolbarCommand(QToolBar* toolbar, QAction* command)
{
    toolbar->removeAction(command);
    if (command->isSeparator() && command->parent() == toolbar)
        delete command;
}

void moveToolbarCommand(QToolBar* from, QToolBar* to, QAction* command, QAction* before)
{
    // An action placed before itself would lose its anchor once removed, so it stays where it is.
    if (command == before)
        return;
    from->removeAction(command);
    to->insertAction(before ? before : customizeButtonOf(to), command);
}

void setToolbarCommands(QToolBar* toolbar, const QList<QAction*>& commands)
{
    QList<QAction*> fresh;
    // Separators become null because the clearing below deletes the toolbar's own separators; a
    // null entry makes a fresh one.
    for (QAction* command : commands)
        fresh.append(command && !command->isSeparator() ? command : nullptr);
    // toolbarCommands leaves out the customise button, so it survives the clearing.
    for (QAction* old : toolbarCommands(toolbar))
        removeToolbarCommand(toolbar, old);
    for (QAction* command : fresh)
        insertToolbarCommand(toolbar, command, nullptr);
}

QStringList toolbarCommandKeys(const QToolBar* toolbar)
{
    QStringList keys;
    for (const QAction* action : toolbarCommands(toolbar))
        keys.append(action->isSeparator() ? kSeparatorKey : commandKey(action));
    return keys;
}

QList<QAction*> commandsFromKeys(const QStringList& keys, const QList<MenuCommand>& catalog)
{
    QList<QAction*> commands;
    for (const QString& key : keys) {
        if (key == kSeparatorKey)
            commands.append(nullptr);
        else if (QAction* action = findMenuCommand(catalog, key))
            commands.append(action);
    }
    return commands;
}
