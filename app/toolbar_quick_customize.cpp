/*
 * Lets the user rearrange toolbar buttons by dragging them with Alt and the left mouse button,
 * either within one toolbar or onto another watched toolbar. watch() makes a toolbar accept drops
 * and filters events on it and on its widget children, and ChildAdded extends the filter to
 * buttons added later. An Alt press on a button starts a QDrag whose data carries the source
 * toolbar and the action. A drop inserts the action before the place chosen by dropPlace, copying
 * it if Ctrl is held and moving it otherwise. A drag that no target accepts removes the button
 * from its source, and each change emits toolbarsChanged.
 */
#include "app/toolbar_quick_customize.h"

#include "gui/commands/toolbar_commands.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolBar>

namespace {

// What travels with a dragged button; it only makes sense inside this process.
class ToolbarButtonMime : public QMimeData {
public:
    // An empty payload is registered under the custom type so that format checks see it. The real
    // content is the two pointers below.
    ToolbarButtonMime(QToolBar* source, QAction* command) : source(source), command(command)
    {
        setData(QString::fromLatin1(ToolbarQuickCustomizer::mimeType()), QByteArray());
    }
    // Either object may be destroyed during the drag, so these become null and dropOn checks them
    // before use.
    QPointer<QToolBar> source;
    QPointer<QAction> command;
};

const ToolbarButtonMime* draggedButton(const QMimeData* mime)
{
    // Mime data from other applications or other kinds of drag fails the cast and gives null, so
    // the filter ignores those drags.
    return dynamic_cast<const ToolbarButtonMime*>(mime);
}

QToolBar* toolbarOfButton(QObject* object)
{
    // A toolbar's buttons are its widget children. Non-widget objects, or widgets whose parent is
    // not a toolbar, give null.
    return object->isWidgetType() ? qobject_cast<QToolBar*>(object->parent()) : nullptr;
}

bool isAltPress(const QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // Only a left press with Alt starts a drag; every other press passes through to the button
    // unchanged.
    return mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::AltModifier);
}

// A button dropped on the far half of another goes after it.
QAction* dropPlace(const QToolBar* toolbar, const QPoint& position)
{
    // Suppose a horizontal button spans x 40 to 64, so its centre is 52. A drop at x 45 returns
    // that button, and the dragged one goes before it. A drop at x 58 returns the next action
    // instead, so it lands after it.
    QAction* target = toolbar->actionAt(position);
    // The customise button is never a target. Dropping on it or on empty space gives null.
    if (!target || isCustomizeButton(target))
        return nullptr;
    const QRect place = toolbar->actionGeometry(target);
    const bool farHalf = toolbar->orientation() == Qt::Horizontal ? position.x() > place.center().x()
                                                                   : position.y() > place.center().y();
    if (!farHalf)
        return target;
    const QList<QAction*> actions = toolbar->actions();
    QAction* next = actions.value(actions.indexOf(target) + 1, nullptr);
    // If the target is last, or only the customise button follows it, the result is null, the same
    // as a drop on empty space.
    return next && !isCustomizeButton(next) ? next : nullptr;
}

bool wantsCopy(Qt::KeyboardModifiers modifiers)
{
    return modifiers & Qt::ControlModifier;
}

} // namespace

const char* ToolbarQuickCustomizer::mimeType()
{
    // Used only as a format key for the in-process drag data.
    return "application/x-brenno-toolbar-button";
}

QMimeData* ToolbarQuickCustomizer::createButtonData(QToolBar* source, QAction* command)
{
    return new ToolbarButtonMime(source, command);
}

void ToolbarQuickCustomizer::watch(QToolBar* toolbar)
{
    toolbar->setAcceptDrops(true);
    toolbar->installEventFilter(this);
    // Only children present now are filtered here; buttons added later are caught by the
    // ChildAdded case in eventFilter.
    for (QObject* child : toolbar->children()) {
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
}

bool ToolbarQuickCustomizer::eventFilter(QObject* watched, QEvent* event)
{
    // Events on the toolbar itself handle drags, drops and new children. Events on other watched
    // objects (buttons) go to the Alt check below.
    if (auto* toolbar = qobject_cast<QToolBar*>(watched)) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (draggedButton(drag->mimeData()))
                drag->acceptProposedAction();
            // Returning true consumes our drag events so QToolBar's own handling does not see
            // them. Foreign drags return false and are left unaccepted.
            return draggedButton(drag->mimeData()) != nullptr;
        }
        case QEvent::Drop:
            if (draggedButton(static_cast<QDropEvent*>(event)->mimeData())) {
                dropOn(toolbar, static_cast<QDropEvent*>(event));
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
    if (isAltPress(event)) {
        if (QToolBar* toolbar = toolbarOfButton(watched))
            return startDrag(toolbar, static_cast<QWidget*>(watched));
    }
    return false;
}

bool ToolbarQuickCustomizer::startDrag(QToolBar* source, QWidget* button)
{
    // The toolbar may be destroyed while exec runs its event loop, so it is checked again after
    // the drag.
    QPointer<QToolBar> toolbar(source);
    // The button is a child of the toolbar, so its geometry is already in toolbar coordinates,
    // which actionAt expects.
    QAction* command = toolbar->actionAt(button->geometry().center());
    if (!command || isCustomizeButton(command))
        return false;
    auto* drag = new QDrag(button);
    drag->setMimeData(createButtonData(toolbar, command));
    drag->setPixmap(button->grab());
    // Move is the default action, and Copy is allowed for drops made with Ctrl held.
    const Qt::DropAction result = drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    // IgnoreAction means no target accepted the drop. The button is removed only if the action is
    // still on the source toolbar.
    if (result == Qt::IgnoreAction && toolbar && toolbarCommands(toolbar).contains(command)) {
        removeToolbarCommand(toolbar, command);
        emit toolbarsChanged();
    }
    return true;
}

void ToolbarQuickCustomizer::dropOn(QToolBar* toolbar, QDropEvent* event)
{
    const ToolbarButtonMime* dragged = draggedButton(event->mimeData());
    QAction* command = dragged->command;
    if (!command || !dragged->source)
        return;
    QAction* before = dropPlace(toolbar, event->position().toPoint());
    // Separators are always moved, never copied, even with Ctrl held.
    const bool copy = wantsCopy(event->modifiers()) && !command->isSeparator();
    if (copy)
        insertToolbarCommand(toolbar, command, before);
    else
        moveToolbarCommand(dragged->source, toolbar, command, before);
    // Reporting Move or Copy makes exec in startDrag return something other than IgnoreAction, so
    // the source does not remove the button as well.
    event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    emit toolbarsChanged();
}
