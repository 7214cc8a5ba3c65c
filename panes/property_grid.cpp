/*
 * Shows a tree of GridProperty objects as a two-column list of names and values, with a
 * description area under it. The grid owns the properties. rows_ maps each property to its tree
 * item, and each item stores a pointer back to its property under kPropertyRole, so propertyAt can
 * work in both directions. The delegate reports edits through editorFinished and fontPicked. These
 * take the value in, mark a real change as edited, redraw the row, and then run the virtual hooks
 * endOfEdit and propertyChanged. The name column's default and narrowest widths are measured again
 * whenever rows or fonts change.
 */
#include "panes/property_grid.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "panes/property_grid_delegate.h"
#include "panes/property_tree.h"

namespace {

// Word wrap lets a long description take several lines inside the description area instead of
// widening the pane. With no text interaction, a click on the label does not select its text.
QLabel* descriptionLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

// The list always has two columns, names and then values, and a single-row selection. Its
// horizontal scrollbar is off, so a pane narrower than its names cuts them instead of scrolling
// sideways.
PropertyGrid::PropertyGrid(QWidget* parent)
    : QWidget(parent),
      delegate_(new PropertyGridDelegate(this)),
      list_(new PropertyTree(delegate_, this)),
      descriptionName_(nullptr),
      descriptionText_(nullptr)
{
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setItemDelegate(delegate_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    list_->setExpandsOnDoubleClick(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The description area is as tall as its text and no taller.
    auto* description = new QFrame(this);
    description->setFrameShape(QFrame::StyledPanel);
    description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->setContentsMargins(4, 2, 4, 2);
    descriptionLayout->setSpacing(1);
    descriptionName_ = descriptionLabel(description);
    descriptionText_ = descriptionLabel(description);
    descriptionLayout->addWidget(descriptionName_);
    descriptionLayout->addWidget(descriptionText_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(list_, 1);
    layout->addWidget(description);
    // Focus given to the grid goes to the list, so keyboard navigation starts there.
    setFocusProxy(list_);

    // A null row, which happens when nothing is current, clears the description area.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        describe(row ? propertyAt(list_->indexFromItem(row)) : nullptr);
    });
    // The description labels start empty, so the area shows no stale text before the first
    // selection.
    describe(nullptr);
}

PropertyGrid::~PropertyGrid() = default;

// Each property lives in its own heap object held by a unique_ptr, so the pointers in rows_ and in
// the item data stay valid as properties_ grows. spanGroups needs the row to be in the list
// already, because indexFromItem and spanning work only on items that belong to a view.
GridProperty* PropertyGrid::addProperty(std::unique_ptr<GridProperty> property)
{
    properties_.push_back(std::move(property));
    GridProperty* added = properties_.back().get();
    QTreeWidgetItem* row = createRow(*added);
    list_->addTopLevelItem(row);
    spanGroups(row);
    list_->expandAll();
    fitNameColumn();
    return added;
}

QTreeWidgetItem* PropertyGrid::createRow(GridProperty& property)
{
    // The row is registered in rows_ before its children, and every child row is built by the same
    // recursion. The stored pointer is a void*, which propertyAt casts back.
    auto* row = new QTreeWidgetItem;
    rows_.insert(&property, row);
    row->setData(kNameColumn, kPropertyRole, QVariant::fromValue(static_cast<void*>(&property)));
    row->setText(kNameColumn, property.shownName());
    // The whole name, for a pane made narrower than its names.
    row->setToolTip(kNameColumn, property.shownName());
    // Groups can be selected but not edited, so the delegate never opens an editor on them. Their
    // name cell is shaded with the palette's button brush.
    if (property.kind() == GridProperty::Kind::Group) {
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        row->setBackground(kNameColumn, palette().brush(QPalette::Button));
        for (const auto& child : property.children())
            row->addChild(createRow(*child));
    } else {
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    showRow(row, property);
    return row;
}

// Group rows span both columns on a shaded band.
void PropertyGrid::spanGroups(QTreeWidgetItem* row)
{
    // Every row must carry a property, because the result of propertyAt is used without a check.
    // The recursion stops at the first non-group row, so only groups and their subgroups span both
    // columns.
    if (propertyAt(list_->indexFromItem(row))->kind() != GridProperty::Kind::Group)
        return;
    row->setFirstColumnSpanned(true);
    for (int i = 0; i < row->childCount(); ++i)
        spanGroups(row->child(i));
}

// The value cell is bold only for a modified non-group property. Colour rows also get a swatch
// icon beside their text.
void PropertyGrid::showRow(QTreeWidgetItem* row, const GridProperty& property)
{
    const bool group = property.kind() == GridProperty::Kind::Group;
    row->setFont(kNameColumn, rowFont(group));
    row->setFont(kValueColumn, rowFont(!group && property.isModified()));
    row->setText(kValueColumn, property.displayText());
    if (property.kind() == GridProperty::Kind::Colour)
        row->setIcon(kValueColumn, colourSwatch(property.colour()));
}

// Group names and modified values are bold.
QFont PropertyGrid::rowFont(bool bold) const
{
    // The font is copied from the list's own font, so a font given through setListFont carries
    // into every row.
    QFont font = list_->font();
    font.setBold(bold);
    return font;
}

// The iterator walks the tree in pre-order, collapsed rows included, and compares name(), not the
// shown name. It returns null when no row matches.
GridProperty* PropertyGrid::find(const QString& name) const
{
    for (QTreeWidgetItemIterator it(list_); *it; ++it) {
        GridProperty* property = propertyAt(list_->indexFromItem(*it));
        if (property->name() == name)
            return property;
    }
    return nullptr;
}

// For a property the grid does not show, rows_.value gives null and nothing happens.
void PropertyGrid::refresh(const GridProperty& property)
{
    if (QTreeWidgetItem* row = rows_.value(&property))
        showRow(row, property);
}

// The repaint draws the expanded rows at once instead of waiting for the next paint event.
void PropertyGrid::expandAll()
{
    list_->expandAll();
    list_->viewport()->repaint();
}

// Every row's fonts are rebuilt, because rowFont copies the list's font. The name widths are then
// measured again in the new font.
void PropertyGrid::setListFont(const QFont& font)
{
    setFont(font);
    for (auto row = rows_.cbegin(); row != rows_.cend(); ++row)
        showRow(row.value(), *row.key());
    fitNameColumn();
}

// Text widths in a column of the list, with the margins the style leaves
// around an item's text. A text a fraction of a pixel wider than its cell is
// cut, so the fraction counts as a whole pixel.
int PropertyGrid::cellWidth(const QString& text, bool bold) const
{
    // Example: a text advance of 50.3 pixels and a focus-frame margin of 2 give ceil(50.3) = 51,
    // plus 2 * (2 + 1) = 6, so 57.
    const int margin = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
    return static_cast<int>(std::ceil(QFontMetricsF(rowFont(bold)).horizontalAdvance(text))) + margin;
}

// Top-level rows are indented too, for their branch mark.
int PropertyGrid::nameIndent(const GridProperty& property) const
{
    // Depth counts the property itself plus each ancestor. With an indentation of 20, a top-level
    // row gets 20 pixels and a row inside one group gets 40.
    int depth = 1;
    for (const GridProperty* parent = property.parent(); parent; parent = parent->parent())
        ++depth;
    return depth * list_->indentation();
}

// The widest name cell, each name shown as `shown` makes it.
int PropertyGrid::widestNameCell(const std::function<QString(const QString&)>& shown) const
{
    // Group rows are skipped because they span both columns and do not set the divider. With no
    // non-group rows, the result is 0.
    int widest = 0;
    for (auto row = rows_.cbegin(); row != rows_.cend(); ++row) {
        const GridProperty& property = *row.key();
        if (property.kind() != GridProperty::Kind::Group)
            widest = std::max(widest, nameIndent(property) + cellWidth(shown(property.shownName()), false));
    }
    return widest;
}

int PropertyGrid::nameColumnWidth() const
{
    return widestNameCell([](const QString& name) { return name; });
}

// Every name's first few characters and the ellipsis after them, so that a
// divider dragged far left still shows which row is which. The elision wants
// a few pixels more than the text's own advance to keep the last character.
int PropertyGrid::narrowestNameWidth() const
{
    // A name such as "Start time" is measured as "Star" followed by the ellipsis. A name of four
    // characters or fewer still gets the ellipsis added.
    constexpr int kLeadingCharacters = 4;
    constexpr int kElisionPadding = 4;
    return kElisionPadding +
           widestNameCell([](const QString& name) { return name.left(kLeadingCharacters) + QChar(0x2026); });
}

// updateGeometry tells the layout that sizeHint, which depends on the name width, may have
// changed.
void PropertyGrid::fitNameColumn()
{
    list_->setNarrowestNameWidth(narrowestNameWidth());
    list_->setDefaultNameWidth(nameColumnWidth());
    updateGeometry();
}

// Every name in full beside the widest value the list shows or offers.
QSize PropertyGrid::sizeHint() const
{
    // Each choice is measured in its shown form, along with the current value. Everything is
    // measured bold, as a modified value is drawn, so the hint covers the widest case. Colour rows
    // add the icon width plus 4 pixels.
    int widestValue = 0;
    for (auto row = rows_.cbegin(); row != rows_.cend(); ++row) {
        const GridProperty& property = *row.key();
        QStringList texts;
        for (const QString& choice : property.choices())
            texts << paneRowText(choice);
        texts << property.displayText();
        const int icon = property.kind() == GridProperty::Kind::Colour ? list_->iconSize().width() + 4 : 0;
        for (const QString& text : texts)
            widestValue = std::max(widestValue, icon + cellWidth(text, true));
    }
    // The chrome allows for the frame on both sides and for a vertical scrollbar, whether or not
    // one is showing. The height is left to QWidget.
    const int chrome = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    return QSize(nameColumnWidth() + widestValue + chrome, QWidget::sizeHint().height());
}

void PropertyGrid::endEdit()
{
    list_->endOpenEdit();
}

void PropertyGrid::select(const GridProperty& property)
{
    // A property without a row is ignored. A value row opens its editor only when no editor is
    // open already; group rows are only selected.
    QTreeWidgetItem* row = rows_.value(&property);
    if (!row)
        return;
    list_->setCurrentItem(row, kNameColumn);
    if (!openEditor() && property.kind() != GridProperty::Kind::Group)
        list_->editItem(row, kValueColumn);
}

QWidget* PropertyGrid::openEditor() const
{
    return delegate_->openEditor();
}

GridProperty* PropertyGrid::selected() const
{
    return list_->currentItem() ? propertyAt(list_->currentIndex()) : nullptr;
}

void PropertyGrid::editorFinished(QWidget* editor, GridProperty& property)
{
    // Change is judged by comparing snapshots from before and after the value is taken. refresh
    // and endOfEdit run on every finished edit, while markEdited and propertyChanged run only on a
    // real change. Both hooks see the value already taken.
    const GridProperty::Snapshot before = property.snapshot();
    takeEditorValue(editor, property);
    const bool changed = !(property.snapshot() == before);
    // Only a change by the user moves the marking: a value a run wrote stays unmarked.
    if (changed)
        property.markEdited();
    refresh(property);
    endOfEdit(property);
    if (changed)
        propertyChanged(property);
}

void PropertyGrid::fontPicked(GridProperty& property, const QFont& font)
{
    // There is no before-and-after comparison here. Confirming the dialog counts as a change even
    // when the same font is picked again.
    property.setFont(font);
    property.markEdited();
    refresh(property);
    propertyChanged(property);
}

// This does nothing here. Subclasses override it to act after each finished edit.
void PropertyGrid::endOfEdit(GridProperty&) {}

// This does nothing here. Subclasses override it to act on changed values.
void PropertyGrid::propertyChanged(GridProperty&) {}

void PropertyGrid::describe(const GridProperty* property)
{
    // The name is HTML-escaped because it is wrapped in bold markup, so characters such as < in a
    // name show literally. The description text is set as it is.
    descriptionName_->setText(property ? QStringLiteral("<b>%1</b>").arg(property->shownName().toHtmlEscaped())
                                       : QString());
    descriptionText_->setText(property ? property->shownDescription() : QString());
}

QTreeWidget* PropertyGrid::list() const
{
    return list_;
}
