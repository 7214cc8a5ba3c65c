/*
 * Edits the application's toolbars through UserToolbars in a two-tab dialog: one tab lists every
 * toolbar with a check box for its visibility and buttons to create, rename, delete or reset, the
 * other moves menu commands, grouped by category, onto a chosen toolbar and picks their images.
 * The list widgets only mirror data: listed_, shownCatalog_ and shownCommands_ hold the toolbar or
 * action behind each row, so a row number indexes them directly. Every edit goes to UserToolbars
 * or the toolbar command functions and is followed by a refresh that rebuilds the lists from them;
 * updateButtons then enables each button from the current rows.
 */
#include "app/toolbar_customizer.h"

#include "gui/commands/toolbar_commands.h"
#include "app/user_images.h"
#include "app/user_toolbars.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Separators show as this text in both command lists.
QString separatorText() { return CToolbarCustomizeDlg::tr("―――― 区切り線 ――――"); }

QListWidgetItem* commandItem(const QAction* action)
{
    if (action->isSeparator())
        return new QListWidgetItem(separatorText());
    return new QListWidgetItem(action->icon(), commandDisplayText(action));
}

QPushButton* pushButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Without auto default none of the many buttons becomes the dialog's default when it gets the
    // focus, so Enter is not taken by them.
    button->setAutoDefault(false);
    return button;
}

// Lists show commands with their 16 px toolbar images.
QListWidget* namedList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setIconSize(QSize(kUserImageSize, kUserImageSize));
    return list;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The name the user typed, trimmed; empty when cancelled.
QString askToolbarName(QWidget* parent, const QString& caption, const QString& proposed)
{
    bool accepted = false;
    const QString name = QInputDialog::getText(parent, caption, CToolbarCustomizeDlg::tr("ツール バー名(&T):"),
                                               QLineEdit::Normal, proposed, &accepted);
    // Trimming makes a name of only spaces empty, which callers treat as cancelled.
    return accepted ? name.trimmed() : QString();
}

} // namespace

CToolbarCustomizeDlg::CToolbarCustomizeDlg(UserToolbars* toolbars, QWidget* parent)
    : QDialog(parent), toolbars_(toolbars), catalog_(toolbars->menuCommands())
{
    setWindowTitle(tr("カスタマイズ"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(createToolbarsPage(), tr("ツール バー"));
    tabs->addTab(createCommandsPage(), tr("コマンド"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // refreshToolbars needs the widgets of both pages; refreshCategories then selects the first
    // category, whose row change fills the catalog through refreshCatalog.
    refreshToolbars();
    refreshCategories();
    resize(760, 460);
}

QWidget* CToolbarCustomizeDlg::createToolbarsPage()
{
    auto* page = new QWidget;
    toolbarList_ = namedList(QStringLiteral("toolbarList"), page);
    newButton_ = pushButton(tr("新規作成(&N)..."), page);
    renameButton_ = pushButton(tr("名前の変更(&M)..."), page);
    deleteButton_ = pushButton(tr("削除(&D)"), page);
    resetButton_ = pushButton(tr("リセット(&R)"), page);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {newButton_, renameButton_, deleteButton_, resetButton_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QGridLayout(page);
    layout->addWidget(buddyLabel(tr("ツール バー(&A):"), toolbarList_), 0, 0);
    layout->addWidget(toolbarList_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    connect(newButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::onNewToolbar);
    connect(renameButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::onRenameToolbar);
    connect(deleteButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::onDeleteToolbar);
    connect(resetButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::onResetToolbar);
    connect(toolbarList_, &QListWidget::currentRowChanged, this, &CToolbarCustomizeDlg::updateButtons);
    // Check boxes change a toolbar's visibility at once; the signal blockers in refreshToolbars
    // keep the rebuild from doing the same.
    connect(toolbarList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        onToolbarChecked(toolbarList_->row(item), item->checkState() == Qt::Checked);
    });
    return page;
}

QWidget* CToolbarCustomizeDlg::createCommandsPage()
{
    auto* page = new QWidget;
    categoryList_ = namedList(QStringLiteral("categoryList"), page);
    categoryList_->setMaximumWidth(120);
    catalogList_ = namedList(QStringLiteral("catalogList"), page);
    toolbarChoice_ = new QComboBox(page);
    toolbarChoice_->setObjectName(QStringLiteral("toolbarChoice"));
    commandList_ = namedList(QStringLiteral("commandList"), page);
    auto* toolbarSide = new QVBoxLayout;
    toolbarSide->addWidget(buddyLabel(tr("ツール バー(&B):"), toolbarChoice_));
    toolbarSide->addWidget(toolbarChoice_);
    toolbarSide->addWidget(commandList_, 1);
    toolbarSide->addWidget(createImageChooser());
    auto* layout = new QGridLayout(page);
    layout->addWidget(buddyLabel(tr("分類(&G):"), categoryList_), 0, 0);
    layout->addWidget(categoryList_, 1, 0);
    layout->addWidget(buddyLabel(tr("コマンド(&C):"), catalogList_), 0, 1);
    layout->addWidget(catalogList_, 1, 1);
    layout->addWidget(createCommandButtons(), 1, 2);
    layout->addLayout(toolbarSide, 0, 3, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    connect(categoryList_, &QListWidget::currentRowChanged, this, &CToolbarCustomizeDlg::refreshCatalog);
    connect(catalogList_, &QListWidget::itemDoubleClicked, this, [this] { addCommand(catalogCommand()); });
    connect(catalogList_, &QListWidget::currentRowChanged, this, &CToolbarCustomizeDlg::updateButtons);
    // Choosing another toolbar rebuilds the command list from it.
    connect(toolbarChoice_, &QComboBox::currentIndexChanged, this, &CToolbarCustomizeDlg::refreshToolbarCommands);
    connect(commandList_, &QListWidget::currentRowChanged, this, [this] {
        refreshImageChoice();
        updateButtons();
    });
    return page;
}

QWidget* CToolbarCustomizeDlg::createCommandButtons()
{
    auto* box = new QWidget;
    addButton_ = pushButton(tr("追加(&A) >>"), box);
    auto* separatorButton = pushButton(tr("区切り線の追加(&S)"), box);
    upButton_ = pushButton(tr("上へ(&U)"), box);
    downButton_ = pushButton(tr("下へ(&W)"), box);
    removeButton_ = pushButton(tr("<< 削除(&V)"), box);
    auto* layout = new QVBoxLayout(box);
    for (QPushButton* button : {addButton_, separatorButton, upButton_, downButton_, removeButton_})
        layout->addWidget(button);
    layout->addStretch();
    connect(addButton_, &QPushButton::clicked, this, [this] { addCommand(catalogCommand()); });
    connect(separatorButton, &QPushButton::clicked, this, &CToolbarCustomizeDlg::onAddSeparator);
    connect(upButton_, &QPushButton::clicked, this, [this] { onMoveCommand(-1); });
    connect(downButton_, &QPushButton::clicked, this, [this] { onMoveCommand(+1); });
    connect(removeButton_, &QPushButton::clicked, this, &CToolbarCustomizeDlg::onRemoveCommand);
    return box;
}

// The user images, offered only when the images file supplied some.
QWidget* CToolbarCustomizeDlg::createImageChooser()
{
    auto* box = new QWidget;
    imageList_ = new QListWidget(box);
    imageList_->setViewMode(QListView::IconMode);
    imageList_->setIconSize(QSize(kUserImageSize, kUserImageSize));
    imageList_->setMaximumHeight(72);
    // Row 0 stands for the default; image i sits at row i + 1, and refreshImageChoice and
    // onImageChosen shift by one to match, row 0 meaning image -1.
    imageList_->addItem(tr("既定"));
    for (const QPixmap& image : toolbars_->userImages())
        imageList_->addItem(new QListWidgetItem(QIcon(image), QString()));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buddyLabel(tr("ボタン イメージ(&I):"), imageList_));
    layout->addWidget(imageList_);
    // Without user images the chooser is still built, only hidden, so imageList_ is always there
    // for refreshImageChoice.
    box->setVisible(!toolbars_->userImages().isEmpty());
    connect(imageList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onImageChosen(imageList_->row(item)); });
    return box;
}

void CToolbarCustomizeDlg::refreshToolbars()
{
    // The selected toolbars are kept as pointers, not rows, so the selection follows them through
    // renames and deletions; one that is gone gives indexOf -1, which qMax turns into row 0.
    QToolBar* keptListed = listedToolbar();
    QToolBar* keptChosen = chosenToolbar();
    listed_.clear();
    // Blocked signals keep the clearing and refilling from calling updateButtons, onToolbarChecked
    // or refreshToolbarCommands while listed_ is half built; refreshToolbarCommands runs once at
    // the end instead.
    const QSignalBlocker blockList(toolbarList_);
    const QSignalBlocker blockChoice(toolbarChoice_);
    toolbarList_->clear();
    toolbarChoice_->clear();
    for (QToolBar* toolbar : toolbars_->toolbars()) {
        listed_.append(toolbar);
        auto* item = new QListWidgetItem(toolbar->windowTitle(), toolbarList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // isHidden, unlike isVisible, is true only for a toolbar hidden itself, so a toolbar of a
        // window not yet shown still counts as checked.
        item->setCheckState(toolbar->isHidden() ? Qt::Unchecked : Qt::Checked);
        toolbarChoice_->addItem(toolbar->windowTitle());
    }
    toolbarList_->setCurrentRow(qMax(0, listed_.indexOf(keptListed)));
    toolbarChoice_->setCurrentIndex(qMax(0, listed_.indexOf(keptChosen)));
    refreshToolbarCommands();
}

void CToolbarCustomizeDlg::refreshCategories()
{
    QStringList categories;
    for (const MenuCommand& command : catalog_) {
        // Categories appear once each, in the order their first command has in the catalog.
        if (!categories.contains(command.category))
            categories.append(command.category);
    }
    categoryList_->addItems(categories);
    categoryList_->setCurrentRow(0);
}

void CToolbarCustomizeDlg::refreshCatalog()
{
    const QListWidgetItem* category = categoryList_->currentItem();
    catalogList_->clear();
    shownCatalog_.clear();
    for (const MenuCommand& command : catalog_) {
        // With no category selected the catalog stays empty.
        if (!category || command.category != category->text())
            continue;
        shownCatalog_.append(command.action);
        catalogList_->addItem(commandItem(command.action));
    }
    catalogList_->setCurrentRow(0);
    updateButtons();
}

void CToolbarCustomizeDlg::refreshToolbarCommands()
{
    // The selected row survives the rebuild, clamped to the last row: row 5 with 3 commands
    // becomes row 2, and an empty list gives -1, no selection.
    const int row = commandList_->currentRow();
    commandList_->clear();
    shownCommands_.clear();
    if (QToolBar* toolbar = chosenToolbar()) {
        shownCommands_ = toolbarCommands(toolbar);
        for (const QAction* action : shownCommands_)
            commandList_->addItem(commandItem(action));
    }
    commandList_->setCurrentRow(qMin(row, commandList_->count() - 1));
    refreshImageChoice();
    updateButtons();
}

void CToolbarCustomizeDlg::refreshImageChoice()
{
    const QSignalBlocker block(imageList_);
    const QAction* command = chosenCommand();
    // Separators have no image, so the chooser is disabled for them and when no command is
    // selected.
    imageList_->setEnabled(command && !command->isSeparator());
    // -1 clears the selection when no command is chosen.
    imageList_->setCurrentRow(command ? toolbars_->commandImage(command) + 1 : -1);
}

void CToolbarCustomizeDlg::updateButtons()
{
    QToolBar* listed = listedToolbar();
    const bool user = listed && toolbars_->isUserToolbar(listed);
    newButton_->setEnabled(toolbars_->canCreate());
    renameButton_->setEnabled(user);
    deleteButton_->setEnabled(user);
    // Only built-in toolbars can be reset; user toolbars are renamed or deleted instead.
    resetButton_->setEnabled(listed && !user);
    const int row = commandList_->currentRow();
    // Adding needs both a toolbar to add to and a catalog command.
    addButton_->setEnabled(chosenToolbar() && catalogCommand());
    upButton_->setEnabled(row > 0);
    // Down needs a row below the selected one.
    downButton_->setEnabled(row >= 0 && row + 1 < commandList_->count());
    removeButton_->setEnabled(row >= 0);
}

QToolBar* CToolbarCustomizeDlg::listedToolbar() const
{
    const int row = toolbarList_->currentRow();
    return row >= 0 && row < listed_.size() ? listed_.at(row).data() : nullptr;
}

QToolBar* CToolbarCustomizeDlg::chosenToolbar() const
{
    const int index = toolbarChoice_ ? toolbarChoice_->currentIndex() : -1;
    return index >= 0 && index < listed_.size() ? listed_.at(index).data() : nullptr;
}

QAction* CToolbarCustomizeDlg::chosenCommand() const
{
    const int row = commandList_->currentRow();
    return row >= 0 && row < shownCommands_.size() ? shownCommands_.at(row) : nullptr;
}

QAction* CToolbarCustomizeDlg::catalogCommand() const
{
    const int row = catalogList_->currentRow();
    return row >= 0 && row < shownCatalog_.size() ? shownCatalog_.at(row) : nullptr;
}

QToolBar* CToolbarCustomizeDlg::createToolbar(const QString& name)
{
    QToolBar* toolbar = toolbars_->create(name);
    if (!toolbar)
        return nullptr;
    refreshToolbars();
    // The new toolbar is selected in both tabs, so commands can be added to it at once.
    selectToolbar(toolbar);
    return toolbar;
}

void CToolbarCustomizeDlg::selectToolbar(QToolBar* toolbar)
{
    const int row = listed_.indexOf(toolbar);
    if (row < 0)
        return;
    toolbarList_->setCurrentRow(row);
    toolbarChoice_->setCurrentIndex(row);
}

// New entries go after the selected one, so that commands added one after
// another keep their order.
QAction* CToolbarCustomizeDlg::commandAfterChosen() const
{
    // value gives nullptr past the end: with row 2 of 5 selected the entry goes before row 3, with
    // the last row selected the anchor is nullptr, and with no selection (-1) it goes before row
    // 0.
    return shownCommands_.value(commandList_->currentRow() + 1, nullptr);
}

void CToolbarCustomizeDlg::addCommand(QAction* command)
{
    QToolBar* toolbar = chosenToolbar();
    if (!toolbar || !command)
        return;
    QAction* before = commandAfterChosen();
    // A command that already follows the selection is not passed as its own anchor; nullptr is
    // passed instead.
    insertToolbarCommand(toolbar, command, before == command ? nullptr : before);
    refreshToolbarCommands();
    // The command is selected where it now sits; if it is not on the toolbar, indexOf gives -1 and
    // nothing is selected.
    commandList_->setCurrentRow(toolbarCommands(toolbar).indexOf(command));
}

void CToolbarCustomizeDlg::onNewToolbar()
{
    const QString name = askToolbarName(this, tr("新しいツール バー"), toolbars_->proposedName());
    if (name.isEmpty())
        return;
    // createToolbar fails only when toolbars_->create gives no toolbar, which the message takes as
    // the limit of kMaxUserToolbars being reached.
    if (!createToolbar(name)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("ユーザー ツール バーは %1 個までしか作成できません。").arg(kMaxUserToolbars));
    }
}

void CToolbarCustomizeDlg::onRenameToolbar()
{
    QToolBar* toolbar = listedToolbar();
    // The button is disabled for built-in toolbars, but the check is repeated so that no call can
    // rename one.
    if (!toolbar || !toolbars_->isUserToolbar(toolbar))
        return;
    const QString name = askToolbarName(this, tr("ツール バー名の変更"), toolbar->windowTitle());
    if (name.isEmpty())
        return;
    toolbars_->rename(toolbar, name);
    refreshToolbars();
}

void CToolbarCustomizeDlg::onDeleteToolbar()
{
    QToolBar* toolbar = listedToolbar();
    if (!toolbar || !toolbars_->isUserToolbar(toolbar))
        return;
    const auto answer =
        QMessageBox::question(this, windowTitle(), tr("ツール バー '%1' を削除しますか?").arg(toolbar->windowTitle()));
    if (answer != QMessageBox::Yes)
        return;
    toolbars_->remove(toolbar);
    refreshToolbars();
}

void CToolbarCustomizeDlg::onResetToolbar()
{
    if (QToolBar* toolbar = listedToolbar()) {
        toolbars_->reset(toolbar);
        // Resetting changes a toolbar's commands, not the set of toolbars, so only the command
        // list is rebuilt.
        refreshToolbarCommands();
    }
}

void CToolbarCustomizeDlg::onToolbarChecked(int row, bool visible)
{
    // The row must be in range and its toolbar must still exist before it is shown or hidden.
    if (row >= 0 && row < listed_.size() && listed_.at(row))
        listed_.at(row)->setVisible(visible);
}

void CToolbarCustomizeDlg::onAddSeparator()
{
    QToolBar* toolbar = chosenToolbar();
    if (!toolbar)
        return;
    const int row = commandList_->currentRow();
    // nullptr here adds a separator, placed after the selection; it is then selected at row + 1,
    // which with no selection (-1) is row 0, where it went.
    insertToolbarCommand(toolbar, nullptr, commandAfterChosen());
    refreshToolbarCommands();
    commandList_->setCurrentRow(row + 1);
}

void CToolbarCustomizeDlg::onMoveCommand(int step)
{
    QToolBar* toolbar = chosenToolbar();
    QAction* command = chosenCommand();
    const int row = commandList_->currentRow();
    const int target = row + step;
    if (!toolbar || !command || target < 0 || target >= shownCommands_.size())
        return;
    // Moving down means going before the command two places further on.
    QAction* before = step < 0 ? shownCommands_.at(target) : shownCommands_.value(target + 1, nullptr);
    // The same toolbar is both source and target, so the command only changes place.
    moveToolbarCommand(toolbar, toolbar, command, before);
    refreshToolbarCommands();
    commandList_->setCurrentRow(target);
}

void CToolbarCustomizeDlg::onRemoveCommand()
{
    QToolBar* toolbar = chosenToolbar();
    QAction* command = chosenCommand();
    if (!toolbar || !command)
        return;
    removeToolbarCommand(toolbar, command);
    // The rebuild keeps the row, clamped, so the command that followed the removed one becomes
    // selected.
    refreshToolbarCommands();
}

void CToolbarCustomizeDlg::onImageChosen(int row)
{
    QAction* command = chosenCommand();
    if (!command || command->isSeparator())
        return;
    // row - 1 turns the default's row 0 into image -1.
    toolbars_->setCommandImage(command, row - 1);
    // The command list is rebuilt so its row shows the new image.
    refreshToolbarCommands();
}
