/*
 * A tree widget for the property grid that keeps a value editor open on the current row and lets
 * the mouse drag the column divider. When the current row changes, any editor open on another row
 * is committed before the value column's editor opens; edit sends every edit to the value column.
 * The divider's width is chosenNameWidth_ once the user has dragged, and the default before that.
 * placeDivider clamps that width on every resize and every width setting. Between press and
 * release, dragging_ makes the mouse handlers keep the events from the tree.
 */
#include "panes/property_tree.h"

#include <QMouseEvent>
#include <algorithm>

#include "panes/property_grid_delegate.h"
#include "panes/property_grid_property.h"

namespace {

// The mouse takes the divider this many pixels either side of it.
constexpr int kDividerReach = 3;
// Neither column is dragged narrower than this.
constexpr int kNarrowestColumn = 24;

}  // namespace

PropertyTree::PropertyTree(PropertyGridDelegate* delegate, QWidget* parent)
    : QTreeWidget(parent), delegate_(delegate)
{
    // Tracking lets mouseMoveEvent run with no button held, so the split cursor can show over the
    // divider.
    viewport()->setMouseTracking(true);
}

void PropertyTree::setDefaultNameWidth(int width)
{
    defaultNameWidth_ = width;
    placeDivider(chosenNameWidth_ > 0 ? chosenNameWidth_ : defaultNameWidth_);
}

void PropertyTree::setNarrowestNameWidth(int width)
{
    narrowestNameWidth_ = width;
    placeDivider(chosenNameWidth_ > 0 ? chosenNameWidth_ : defaultNameWidth_);
}

void PropertyTree::endOpenEdit()
{
    QWidget* editor = delegate_->openEditor();
    if (!editor)
        return;
    // Committing first keeps what was typed. NoHint opens no neighbouring editor after this one
    // closes.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void PropertyTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The open editor is committed and closed first, unless it sits on the new current row.
    endEditOutside(current);
    QTreeWidget::currentChanged(current, previous);
    GridProperty* property = propertyAt(current);
    // Group rows get no editor, and neither does an index with no property.
    if (property && property->kind() != GridProperty::Kind::Group)
        QTreeWidget::edit(current.siblingAtColumn(kValueColumn));
}

// Whichever column was clicked, the value is edited.
bool PropertyTree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return QTreeWidget::edit(index.siblingAtColumn(kValueColumn), trigger, event);
}

// The divider keeps its place as the list narrows or widens, within the list.
bool PropertyTree::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        placeDivider(chosenNameWidth_ > 0 ? chosenNameWidth_ : defaultNameWidth_);
    return QTreeWidget::viewportEvent(event);
}

void PropertyTree::mousePressEvent(QMouseEvent* event)
{
    // A left press on the divider starts a drag and is kept from the tree, so it neither selects
    // nor edits a row.
    if (event->button() == Qt::LeftButton && onDivider(event->position().toPoint().x())) {
        dragging_ = true;
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void PropertyTree::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    if (dragging_) {
        // The stored width follows the mouse down to either floor. placeDivider then caps what is
        // shown. Example: with a 300-pixel viewport and a floor of 40, x = 290 is stored as 290
        // but shown as 276.
        chosenNameWidth_ = std::max({kNarrowestColumn, narrowestNameWidth_, x});
        placeDivider(chosenNameWidth_);
        event->accept();
        return;
    }
    if (onDivider(x))
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QTreeWidget::mouseMoveEvent(event);
}

void PropertyTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging_) {
        dragging_ = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void PropertyTree::endEditOutside(const QModelIndex& current)
{
    const QModelIndex editing = delegate_->openIndex();
    // Only the row and its parent are compared, so moving between the columns of the edited row
    // keeps its editor open.
    if (editing.row() != current.row() || editing.parent() != current.parent())
        endOpenEdit();
}

bool PropertyTree::onDivider(int x) const
{
    // x is in viewport coordinates and is compared with the right edge of the name column.
    return std::abs(x - nameWidth()) <= kDividerReach;
}

// The names keep their first characters; a list too narrow for that still
// leaves room for the values.
void PropertyTree::placeDivider(int nameWidth)
{
    // widest is applied last, so it wins over narrowest. Example: in a 40-pixel viewport, widest
    // is 24, so the name column is at most 24 pixels wide whatever the floor.
    const int widest = std::max(kNarrowestColumn, viewport()->width() - kNarrowestColumn);
    const int narrowest = std::max(kNarrowestColumn, narrowestNameWidth_);
    setColumnWidth(kNameColumn, std::min(std::max(nameWidth, narrowest), widest));
}
