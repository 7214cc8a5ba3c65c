/*
 * Builds the in-place editor for each kind of grid property and writes the edited value back into
 * the property. Number, integer and text properties get a line edit, and choices get a combo box.
 * Colours get a ColourEditor with a popup palette and a dialog for other colours. Fonts get a
 * FontEditor that opens the font dialog. While a popup or dialog of an editor is open, the editor
 * carries the kEditorBusy property, which tells the delegate's filter to let focus loss pass. The
 * editors report picked, cancelled or fontPicked, and the delegate turns these into a finished,
 * abandoned or font edit.
 */
#include "panes/property_grid_editors.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "panes/font_dialog.h"
#include "panes/property_grid_text.h"
#include "gui/qt_color.h"

namespace {

// Five rows of eight, dark to light, as office palettes lay them out.
constexpr const char* kPaletteColours[] = {
    "#000000", "#993300", "#333300", "#003300", "#003366", "#000080", "#333399", "#333333",
    "#800000", "#FF6600", "#808000", "#008000", "#008080", "#0000FF", "#666699", "#808080",
    "#FF0000", "#FF9900", "#99CC00", "#339966", "#33CCCC", "#3366FF", "#800080", "#999999",
    "#FF00FF", "#FFCC00", "#FFFF00", "#00FF00", "#00FFFF", "#00CCFF", "#993366", "#C0C0C0",
    "#FF99CC", "#FFCC99", "#FFFF99", "#CCFFCC", "#CCFFFF", "#99CCFF", "#CC99FF", "#FFFFFF",
};
// The 40 palette entries fill five rows: entry i goes to row i / 8 and column i % 8.
constexpr int kPaletteColumns = 8;
// This is the side in pixels of every swatch, for both the palette buttons and the row icons.
constexpr int kSwatchSize = 14;

// Keeps the edit open while a popup or dialog of the editor has the focus.
class BusyEditor {
public:
    // The flag is set for the object's lifetime and cleared in the destructor, so it is cleared
    // however the scope is left, including through an exception.
    explicit BusyEditor(QWidget* editor) : editor_(editor) { editor_->setProperty(kEditorBusy, true); }
    ~BusyEditor() { editor_->setProperty(kEditorBusy, false); }
    BusyEditor(const BusyEditor&) = delete;
    BusyEditor& operator=(const BusyEditor&) = delete;

private:
    QWidget* editor_;
};

// The buttons expand sideways so that the automatic and other-colours buttons span the palette's
// width.
QToolButton* textButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// The tooltip is the colour in upper-case hex; a colour of red 18, green 52 and blue 86 shows as
// "#123456".
QToolButton* swatchButton(Colorref colour, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(colourSwatch(colour));
    button->setAutoRaise(true);
    button->setToolTip(toQColor(colour).name(QColor::HexRgb).toUpper());
    return button;
}

// Below the anchor, or above it where the screen ends below; never past the
// screen's sides.
QPoint popupPosition(const QWidget& anchor, QSize popup)
{
    // Example: the available screen runs from y 0 to 1079, the anchor spans y 980 to 1000, and the
    // popup is 200 tall. Since 1000 + 200 > 1080, the popup opens above at y 780. Each clamp's
    // upper bound is kept at least as large as its lower bound, because std::clamp needs lower <=
    // upper even for a popup larger than the screen.
    const QRect screen = anchor.screen()->availableGeometry();
    const QPoint below = anchor.mapToGlobal(QPoint(0, anchor.height()));
    int y = below.y();
    if (y + popup.height() > screen.bottom() + 1)
        y = anchor.mapToGlobal(QPoint(0, 0)).y() - popup.height();
    const int x = std::clamp(below.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - popup.width()));
    return QPoint(x, std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - popup.height())));
}

// The keys that open an editor's palette or dialog, as they open a list.
bool opensPopup(const QKeyEvent& key)
{
    // Alt+Down counts only with Alt held; plain Down moves between rows in the delegate.
    const bool altDown = key.key() == Qt::Key_Down && (key.modifiers() & Qt::AltModifier);
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_F4 || altDown;
}

// The current colour's button (or the automatic one) stays pressed in, as
// office palettes show it, and has the focus.
void markCurrent(QToolButton* button)
{
    // The button becomes checkable only to show it pressed in. The group is not exclusive, so no
    // other button unchecks it.
    button->setCheckable(true);
    button->setChecked(true);
    button->setFocus();
}

// The popup of the colour editor; it closes itself after any pick. It opens
// on the current colour (none: on the automatic button); the arrow keys move
// between its buttons, Space presses one.
QFrame* createPalette(ColourEditor* editor, Colorref automaticColour, std::optional<Colorref> current,
                      const std::function<void()>& pickAutomatic, const std::function<void(Colorref)>& pickColour,
                      const std::function<void()>& pickOther)
{
    // As a Qt::Popup, the palette closes on a click outside it. WA_DeleteOnClose destroys it on
    // every close, and its destroyed signal is what openPalette uses to clear the busy flag. Each
    // button closes the palette before it reports its pick.
    auto* palette = new QFrame(editor, Qt::Popup);
    palette->setAttribute(Qt::WA_DeleteOnClose);
    palette->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(palette);
    layout->setContentsMargins(3, 3, 3, 3);
    // A group lets the arrow keys move between the buttons as they are laid out.
    auto* keys = new QButtonGroup(palette);
    keys->setExclusive(false);

    QToolButton* automatic = textButton(automaticColourLabel(), palette);
    automatic->setIcon(colourSwatch(automaticColour));
    QObject::connect(automatic, &QToolButton::clicked, palette, [palette, pickAutomatic] {
        palette->close();
        pickAutomatic();
    });
    layout->addWidget(automatic);
    keys->addButton(automatic);
    QToolButton* start = automatic;

    auto* colours = new QGridLayout;
    colours->setSpacing(0);
    int index = 0;
    for (const char* name : kPaletteColours) {
        // An empty optional never equals a colour. A colour that is automatic or not in the
        // palette leaves the automatic button as the start.
        const Colorref colour = toColorref(QColor(QString::fromLatin1(name)));
        QToolButton* button = swatchButton(colour, palette);
        QObject::connect(button, &QToolButton::clicked, palette, [palette, pickColour, colour] {
            palette->close();
            pickColour(colour);
        });
        colours->addWidget(button, index / kPaletteColumns, index % kPaletteColumns);
        keys->addButton(button);
        if (current == colour)
            start = button;
        ++index;
    }
    layout->addLayout(colours);

    QToolButton* other = textButton(otherColoursLabel(), palette);
    QObject::connect(other, &QToolButton::clicked, palette, [palette, pickOther] {
        palette->close();
        pickOther();
    });
    layout->addWidget(other);
    keys->addButton(other);
    markCurrent(start);
    return palette;
}

// Underline and strike-out have no meaning for the graph texts.
std::optional<QFont> runFontDialog(const QFont& current, QWidget* parent)
{
    // FontEffects::Hidden is passed to askFont for the graph texts.
    return askFont(current, parent, FontEffects::Hidden);
}

std::optional<QColor> runColourDialog(const QColor& current, QWidget* parent)
{
    // A cancelled colour dialog returns an invalid colour, which becomes nullopt.
    const QColor picked = QColorDialog::getColor(current, parent);
    if (!picked.isValid())
        return std::nullopt;
    return picked;
}

QHBoxLayout* editorRow(QWidget* editor)
{
    // The small left margin keeps the swatch or text off the cell's edge.
    auto* row = new QHBoxLayout(editor);
    row->setContentsMargins(2, 0, 0, 0);
    row->setSpacing(3);
    return row;
}

QToolButton* editorButton(const QString& text, QWidget* editor)
{
    auto* button = new QToolButton(editor);
    button->setText(text);
    // NoFocus keeps the focus on the editor itself when the button is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

QPixmap colourSwatch(Colorref colour)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(toQColor(colour));
    return pixmap;
}

// These are the default dialogs every grid starts with; setDialogs can replace either function.
GridDialogs standardGridDialogs()
{
    return GridDialogs{runColourDialog, runFontDialog};
}

// The line edit starts with the shown text fully selected, so typing replaces it. The combo shows
// each choice's shown text but keeps the raw choice as item data. A current text found among none
// of the choices gives -1, so the combo falls back to the first item. Groups get no editor.
QWidget* createPropertyEditor(const GridProperty& property, const GridDialogs& dialogs, QWidget* parent)
{
    switch (property.kind()) {
    case GridProperty::Kind::Number:
    case GridProperty::Kind::Integer:
    case GridProperty::Kind::Text: {
        auto* edit = new QLineEdit(property.displayText(), parent);
        edit->setFrame(false);
        edit->selectAll();
        return edit;
    }
    case GridProperty::Kind::Choice: {
        auto* box = new QComboBox(parent);
        for (const QString& choice : property.choices())
            box->addItem(paneRowText(choice), choice);
        box->setCurrentIndex(std::max(0, box->findData(property.text())));
        return box;
    }
    case GridProperty::Kind::Colour:
        return new ColourEditor(property, dialogs, parent);
    case GridProperty::Kind::Font:
        return new FontEditor(property, dialogs, parent);
    case GridProperty::Kind::Group:
        break;
    }
    return nullptr;
}

// The combo writes back its data, the raw choice, and not the shown text. A font editor is ignored
// here; its value reaches the property only through fontPicked.
void takeEditorValue(QWidget* editor, GridProperty& property)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // Text left as shown keeps the full value behind it (1234567 shows as 1.23457E+006).
        if (edit->text() != property.displayText())
            property.takeText(edit->text());
    } else if (auto* box = qobject_cast<QComboBox*>(editor))
        property.takeText(box->currentData().toString());
    else if (auto* colour = qobject_cast<ColourEditor*>(editor)) {
        if (colour->isAutomatic())
            property.setAutomatic();
        else
            property.setColour(colour->colour());
    }
}

// The editor works on copies of the colour, the automatic colour and the automatic flag. The
// property changes only when takeEditorValue runs.
ColourEditor::ColourEditor(const GridProperty& property, const GridDialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      swatch_(new QLabel(this)),
      text_(new QLabel(this)),
      colour_(property.colour()),
      automaticColour_(property.automaticColour()),
      automatic_(property.isAutomatic()),
      dialogs_(dialogs)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    QHBoxLayout* row = editorRow(this);
    row->addWidget(swatch_);
    row->addWidget(text_, 1);
    QToolButton* open = editorButton(QStringLiteral("▼"), this);
    connect(open, &QToolButton::clicked, this, &ColourEditor::openPalette);
    row->addWidget(open);
    showValue();
}

// An automatic value opens the palette on the automatic button. The busy flag lasts exactly as
// long as the palette does. Esc closes the palette and emits cancelled, which the delegate treats
// as an abandoned edit. adjustSize runs before positioning, so the popup's real size decides
// whether it opens above or below.
void ColourEditor::openPalette()
{
    QFrame* palette = createPalette(
        this, automaticColour_, automatic_ ? std::nullopt : std::optional<Colorref>(colour_), [this] { pickAutomatic(); },
        [this](Colorref colour) { pickColour(colour); }, [this] { pickOther(); });
    setProperty(kEditorBusy, true);
    connect(palette, &QObject::destroyed, this, [this] { setProperty(kEditorBusy, false); });
    auto* escape = new QShortcut(QKeySequence::Cancel, palette, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this, palette] {
        palette->close();
        emit cancelled();
    });
    palette->adjustSize();
    palette->move(popupPosition(*this, palette->size()));
    palette->show();
}

void ColourEditor::keyPressEvent(QKeyEvent* event)
{
    if (opensPopup(*event))
        openPalette();
    else
        QWidget::keyPressEvent(event);
}

// colour_ takes the automatic colour so the swatch shows what will be used. picked makes the
// delegate commit and close the editor.
void ColourEditor::pickAutomatic()
{
    automatic_ = true;
    colour_ = automaticColour_;
    showValue();
    emit picked();
}

void ColourEditor::pickColour(Colorref colour)
{
    automatic_ = false;
    colour_ = colour;
    showValue();
    emit picked();
}

// The busy flag covers only the modal dialog and is cleared before the result is reported. A
// confirmed colour goes through pickColour exactly as a palette swatch would.
void ColourEditor::pickOther()
{
    std::optional<QColor> chosen;
    {
        BusyEditor busy(this);
        chosen = dialogs_.pickColour(toQColor(colour_), this);
    }
    if (chosen)
        pickColour(toColorref(*chosen));
    else
        emit cancelled();
}

// Automatic values show the automatic label instead of the colour's own text.
void ColourEditor::showValue()
{
    swatch_->setPixmap(colourSwatch(colour_));
    text_->setText(automatic_ ? automaticColourLabel() : showColour(colour_));
}

// The label starts with the property's shown text, and the dialog starts from a copy of its font.
FontEditor::FontEditor(const GridProperty& property, const GridDialogs& dialogs, QWidget* parent)
    : QWidget(parent), text_(new QLabel(property.displayText(), this)), font_(property.font()), dialogs_(dialogs)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    QHBoxLayout* row = editorRow(this);
    row->addWidget(text_, 1);
    QToolButton* open = editorButton(QStringLiteral("..."), this);
    connect(open, &QToolButton::clicked, this, &FontEditor::openDialog);
    row->addWidget(open);
}

void FontEditor::keyPressEvent(QKeyEvent* event)
{
    if (opensPopup(*event))
        openDialog();
    else
        QWidget::keyPressEvent(event);
}

// On confirm, the label shows the new font and fontPicked carries it to the grid, which marks the
// property edited and reports a change. On cancel, the delegate abandons the edit.
void FontEditor::openDialog()
{
    std::optional<QFont> chosen;
    {
        BusyEditor busy(this);
        chosen = dialogs_.pickFont(font_, this);
    }
    if (!chosen) {
        emit cancelled();
        return;
    }
    font_ = *chosen;
    text_->setText(showFont(font_));
    emit fontPicked(font_);
}
