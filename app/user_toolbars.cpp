/*
 * Manages the main window's toolbars: built-in ones plus up to kMaxUserToolbars user toolbars,
 * each tied to a slot encoded in its object name. restore() first snapshots the built-in toolbars'
 * commands as defaults and hooks up drag customisation. It then reads user toolbars, built-in
 * command overrides and command images from the settings group, matching keys against the
 * catalogue of available commands. save() clears the group and writes every user toolbar, only
 * those built-in toolbars whose commands differ from the snapshot, and every image choice. Image
 * choices are keyed by command key, so choices for commands that cannot be found are kept and
 * saved again.
 */
#include "app/user_toolbars.h"

#include "gui/app_settings.h"
#include "gui/commands/toolbar_commands.h"
#include "app/toolbar_quick_customize.h"
#include "app/user_images.h"

#include <algorithm>

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>

namespace {

const char kToolbarsGroup[] = "Toolbars";
// The longest lists a real store holds.
constexpr int kMaxStoredToolbarCommands = 256;
// This caps how many image entries restore reads from the store.
constexpr int kMaxStoredCommandImages = 256;
// Holds a command's icon from before its first custom image, so clearing the image can bring that
// icon back.
const char kDefaultIconProperty[] = "brennoDefaultIcon";
// A removed toolbar stays a child of the window until deleteLater runs, so this flag keeps
// toolbars() from listing it in the meantime.
const char kRemovedProperty[] = "brennoRemovedToolbar";

QStringList storedCommandKeys(const QSettings& store)
{
    // Longer lists are cut to the first kMaxStoredToolbarCommands keys; shorter ones pass
    // unchanged.
    return store.value("Commands").toStringList().mid(0, kMaxStoredToolbarCommands);
}

QString userToolbarObjectName(int slot)
{
    // Slot 2 gives "UserToolBar" followed by kFirstUserToolbarId + 2. The same id is what save
    // writes as "Id".
    return QStringLiteral("UserToolBar%1").arg(kFirstUserToolbarId + slot);
}

// Inverts userToolbarObjectName by search and returns -1 for any name that no slot produces.
int slotOfObjectName(const QString& name)
{
    for (int slot = 0; slot < kMaxUserToolbars; ++slot) {
        if (name == userToolbarObjectName(slot))
            return slot;
    }
    return -1;
}

} // namespace

UserToolbars::UserToolbars(QMainWindow* window, QAction* customize)
    : QObject(window), window_(window), customize_(customize), quickCustomizer_(new ToolbarQuickCustomizer(this))
{
}

QList<MenuCommand> UserToolbars::menuCommands() const
{
    return window_->menuBar() ? collectMenuCommands(window_->menuBar()) : QList<MenuCommand>();
}

// Menu entries come first and win on a duplicate key. User toolbars are skipped because their
// commands are drawn from this catalogue. Each toolbar-only action gets the toolbar title as its
// category.
QList<MenuCommand> UserToolbars::availableCommands() const
{
    QList<MenuCommand> commands = menuCommands();
    for (QToolBar* toolbar : toolbars()) {
        if (isUserToolbar(toolbar))
            continue;
        for (QAction* action : toolbarCommands(toolbar)) {
            if (!action->isSeparator() && !findMenuCommand(commands, commandKey(action)))
                commands.append({toolbar->windowTitle(), action});
        }
    }
    return commands;
}

QList<QToolBar*> UserToolbars::toolbars() const
{
    QList<QToolBar*> builtIn;
    for (QToolBar* toolbar : window_->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (!isUserToolbar(toolbar) && !toolbar->property(kRemovedProperty).toBool())
            builtIn.append(toolbar);
    }
    // Built-in toolbars come first in findChildren order, then user toolbars in creation order.
    return builtIn + userToolbars_;
}

bool UserToolbars::isUserToolbar(const QToolBar* toolbar) const
{
    return userToolbars_.contains(const_cast<QToolBar*>(toolbar));
}

QString UserToolbars::proposedName() const { return tr("ユーザー ツール バー %1").arg(freeSlot() + 1); }

int UserToolbars::freeSlot() const
{
    // Returns the lowest unused slot. After slot 0's toolbar is removed, the next new toolbar
    // takes slot 0 again.
    for (int slot = 0; slot < kMaxUserToolbars; ++slot) {
        const bool taken = std::any_of(userToolbars_.begin(), userToolbars_.end(), [slot](const QToolBar* toolbar) {
            return slotOfObjectName(toolbar->objectName()) == slot;
        });
        if (!taken)
            return slot;
    }
    return -1;
}

QToolBar* UserToolbars::create(const QString& name)
{
    return canCreate() ? createAt(freeSlot(), name) : nullptr;
}

QToolBar* UserToolbars::createAt(int slot, const QString& name)
{
    auto* toolbar = new QToolBar(name, window_);
    toolbar->setObjectName(userToolbarObjectName(slot));
    // The icon size matches the size of user images, so custom images show unscaled.
    toolbar->setIconSize(QSize(kUserImageSize, kUserImageSize));
    window_->addToolBar(Qt::TopToolBarArea, toolbar);
    toolbar->show(); // a child added to a window already on screen stays hidden otherwise
    addCustomizeButton(toolbar, customize_);
    userToolbars_.append(toolbar);
    // Watching the toolbar enables Alt-drag on the new toolbar as it does on the others.
    quickCustomizer_->watch(toolbar);
    return toolbar;
}

void UserToolbars::rename(QToolBar* toolbar, const QString& name)
{
    // Built-in toolbars cannot be renamed, and blank names are ignored. The stored name is
    // trimmed.
    if (isUserToolbar(toolbar) && !name.trimmed().isEmpty())
        toolbar->setWindowTitle(name.trimmed());
}

// The toolbar goes later, since the customise command that led here may have
// come from the toolbar's own button.
void UserToolbars::remove(QToolBar* toolbar)
{
    // removeOne fails for built-in toolbars and for ones already removed, so those are left alone.
    if (!userToolbars_.removeOne(toolbar))
        return;
    toolbar->setProperty(kRemovedProperty, true);
    window_->removeToolBar(toolbar);
    toolbar->deleteLater();
}

void UserToolbars::reset(QToolBar* toolbar)
{
    // Only built-in toolbars snapshotted by rememberDefaults have defaults; for any other toolbar
    // this does nothing.
    const auto defaults = defaultCommands_.constFind(toolbar);
    if (defaults != defaultCommands_.constEnd())
        setToolbarCommands(toolbar, *defaults);
}

void UserToolbars::setCommandImage(QAction* command, int index)
{
    const QString key = commandKey(command);
    // A negative index clears the choice and restores the saved original icon, if one was saved.
    if (index < 0) {
        commandImages_.remove(key);
        if (command->property(kDefaultIconProperty).isValid())
            command->setIcon(command->property(kDefaultIconProperty).value<QIcon>());
        return;
    }
    // The index is recorded even when it exceeds the loaded images, so it is saved. With 4 images,
    // index 6 is stored but the icon stays unchanged.
    commandImages_.insert(key, index);
    if (index >= userImages_.size())
        return;
    // The icon is saved only once, so switching between images still restores the true original.
    if (!command->property(kDefaultIconProperty).isValid())
        command->setProperty(kDefaultIconProperty, QVariant::fromValue(command->icon()));
    command->setIcon(QIcon(userImages_.at(index)));
}

int UserToolbars::commandImage(const QAction* command) const
{
    return commandImages_.value(commandKey(command), -1);
}

// Separators are kept as null entries: the toolbar's own ones go once its
// commands are replaced.
void UserToolbars::rememberDefaults()
{
    for (QToolBar* toolbar : toolbars()) {
        // Each toolbar's first snapshot is kept, so repeated calls never overwrite it with
        // customised commands.
        if (isUserToolbar(toolbar) || defaultCommands_.contains(toolbar))
            continue;
        QList<QAction*> defaults = toolbarCommands(toolbar);
        std::replace_if(defaults.begin(), defaults.end(), [](const QAction* a) { return a->isSeparator(); }, nullptr);
        defaultCommands_.insert(toolbar, defaults);
    }
}

void UserToolbars::watchToolbars()
{
    for (QToolBar* toolbar : toolbars())
        quickCustomizer_->watch(toolbar);
}

QStringList UserToolbars::defaultKeys(const QToolBar* toolbar) const
{
    QStringList keys;
    for (const QAction* action : defaultCommands_.value(toolbar))
        keys.append(action ? commandKey(action) : kSeparatorKey);
    return keys;
}

void UserToolbars::restore(QSettings& store)
{
    // Defaults must be snapshotted before stored commands are applied; otherwise the overrides
    // would be taken as defaults.
    rememberDefaults();
    watchToolbars();
    const QList<MenuCommand> catalog = availableCommands();
    store.beginGroup(kToolbarsGroup);
    restoreUserToolbars(store, catalog);
    restoreBuiltInCommands(store, catalog);
    restoreCommandImages(store, catalog);
    store.endGroup();
}

void UserToolbars::restoreUserToolbars(QSettings& store, const QList<MenuCommand>& catalog)
{
    const int count = beginReadBoundedArray(store, QStringLiteral("User"), kMaxUserToolbars);
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        // Ids are stored as kFirstUserToolbarId plus the slot and are converted back here.
        const int slot = store.value("Id").toInt() - kFirstUserToolbarId;
        const QString name = store.value("Name").toString();
        if (slot < 0 || slot >= kMaxUserToolbars || !canCreate() || name.isEmpty())
            continue;
        // A slot already in use is skipped, so of two entries with the same id only the first is
        // created.
        if (window_->findChild<QToolBar*>(userToolbarObjectName(slot), Qt::FindDirectChildrenOnly))
            continue;
        QToolBar* toolbar = createAt(slot, name);
        setToolbarCommands(toolbar, commandsFromKeys(storedCommandKeys(store), catalog));
        // A missing "Visible" value counts as visible.
        toolbar->setHidden(!store.value("Visible", true).toBool());
    }
    store.endArray();
}

void UserToolbars::restoreBuiltInCommands(QSettings& store, const QList<MenuCommand>& catalog)
{
    const int count = beginReadBoundedArray(store, QStringLiteral("BuiltIn"), static_cast<int>(toolbars().size()));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        const QString name = store.value("Toolbar").toString();
        // Matching is by object name. User toolbars are excluded because their commands come from
        // the "User" array.
        QToolBar* toolbar = name.isEmpty() ? nullptr : window_->findChild<QToolBar*>(name, Qt::FindDirectChildrenOnly);
        if (toolbar && !isUserToolbar(toolbar))
            setToolbarCommands(toolbar, commandsFromKeys(storedCommandKeys(store), catalog));
    }
    store.endArray();
}

void UserToolbars::restoreCommandImages(QSettings& store, const QList<MenuCommand>& catalog)
{
    const int count = beginReadBoundedArray(store, QStringLiteral("Images"), kMaxStoredCommandImages);
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        const QString key = store.value("Command").toString();
        const int index = store.value("Image", -1).toInt();
        if (index < 0)
            continue;
        if (QAction* command = findMenuCommand(catalog, key))
            setCommandImage(command, index);
        else
            commandImages_.insert(key, index);
    }
    store.endArray();
}

void UserToolbars::save(QSettings& store) const
{
    store.beginGroup(kToolbarsGroup);
    // Removing the empty key inside the group clears the whole group, so entries left from earlier
    // saves do not linger.
    store.remove(QString());
    store.beginWriteArray("User", userToolbars_.size());
    for (int i = 0; i < userToolbars_.size(); ++i) {
        const QToolBar* toolbar = userToolbars_.at(i);
        store.setArrayIndex(i);
        store.setValue("Id", kFirstUserToolbarId + slotOfObjectName(toolbar->objectName()));
        store.setValue("Name", toolbar->windowTitle());
        store.setValue("Commands", toolbarCommandKeys(toolbar));
        store.setValue("Visible", !toolbar->isHidden());
    }
    store.endArray();
    int builtInIndex = 0;
    store.beginWriteArray("BuiltIn");
    for (const QToolBar* toolbar : toolbars()) {
        const QStringList keys = toolbarCommandKeys(toolbar);
        // Unnamed built-in toolbars could not be matched on restore, and unchanged ones are left
        // out so they keep following their defaults.
        if (isUserToolbar(toolbar) || toolbar->objectName().isEmpty() || keys == defaultKeys(toolbar))
            continue;
        store.setArrayIndex(builtInIndex++);
        store.setValue("Toolbar", toolbar->objectName());
        store.setValue("Commands", keys);
    }
    store.endArray();
    int imageIndex = 0;
    store.beginWriteArray("Images");
    for (auto image = commandImages_.constBegin(); image != commandImages_.constEnd(); ++image) {
        store.setArrayIndex(imageIndex++);
        store.setValue("Command", image.key());
        store.setValue("Image", image.value());
    }
    store.endArray();
    store.endGroup();
}
