/*
 * Checks the property grid's edit cycle through `RecordingGrid`, which logs each ended edit
 * together with its display text and each changed value. Every test starts from the same tree:
 * group G holds a number, an integer, a choice and subgroup S, and S holds a colour and a font.
 * The colour and font dialogs are replaced by functions that return `dialogColour_` or
 * `dialogFont_`, so no modal window opens and an empty optional acts as a cancel. Tests open an
 * editor through `edit`, act on it, then compare both logs.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "panes/property_grid.h"

namespace {

// Records what the grid reports, as "name=shown value".
class RecordingGrid : public PropertyGrid {
public:
    // One entry per ended edit, taken after the value is stored, so it shows what the row
    // displays.
    QStringList ended;
    // Names only, one per change of value; an edit that leaves the value alone adds nothing.
    QStringList changed;

protected:
    void endOfEdit(GridProperty& property) override { ended << property.name() + "=" + property.displayText(); }
    void propertyChanged(GridProperty& property) override { changed << property.name(); }
};

// Returns the first tool button whose text matches exactly, or nullptr; callers click the result
// directly.
QToolButton* buttonLabelled(QWidget* parent, const QString& text)
{
    for (QToolButton* button : parent->findChildren<QToolButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

}  // namespace

class PropertyGridTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typedNumberIsTakenOnEnter();
    void unchangedEditStillEnds();
    void selectingAnotherRowEndsTheEdit();
    void losingTheFocusEndsTheEdit();
    void pickingAChoiceWaitsForTheEditToEnd();
    void modifiedValuesAreBoldUntilBackAtTheirCreationValue();
    void leavingAProgramValueUnchangedKeepsItWholeAndUnmarked();
    void automaticColourShowsItsLabelAndStandsForItsColour();
    void otherColoursOpenTheColourDialog();
    void fontDialogChangesThePropertyWithoutEndingTheEdit();
    void escapeAbandonsTheEdit_data();
    void escapeAbandonsTheEdit();
    void descriptionAreaShowsTheSelectedProperty();
    void descriptionAreaIsNoTallerThanItsText();
    void expandAllOpensSubgroups();
    void upAndDownMoveBetweenRowsWhateverTheEditor();
    void keysOpenEveryEditor_data();
    void keysOpenEveryEditor();
    void paletteWorksFromTheKeyboard();
    void paletteMarksTheCurrentColour();
    void paletteStaysOnTheScreen_data();
    void paletteStaysOnTheScreen();
    void dividerStartsAfterTheLongestNameAndFollowsTheMouse();
    void dividerKeepsTheFirstCharactersOfEveryName();

private:
    QTreeWidgetItem* rowOf(const QString& name) const;
    QWidget* edit(const QString& name);

    QWidget* window_ = nullptr;
    RecordingGrid* grid_ = nullptr;
    QLineEdit* elsewhere_ = nullptr;
    std::optional<QColor> dialogColour_;
    std::optional<QFont> dialogFont_;
};

// The line edit under the grid gives the focus somewhere outside the grid to go.
void PropertyGridTest::init()
{
    window_ = new QWidget;
    grid_ = new RecordingGrid;
    elsewhere_ = new QLineEdit;
    auto* layout = new QVBoxLayout(window_);
    layout->addWidget(grid_);
    layout->addWidget(elsewhere_);

    auto group = GridProperty::group("G");
    group->add(GridProperty::number("N", 0.1f, "number description"));
    group->add(GridProperty::integer("I", 80, "integer description"));
    group->add(GridProperty::choice("C", "b", {"a", "b"}, "choice description"));
    GridProperty* sub = group->add(GridProperty::group("S"));
    sub->add(GridProperty::colour("K", 0x0000FF, 0x0000FF, "colour description"));
    sub->add(GridProperty::font("F", QFont("Sans", 9), "font description"));
    grid_->addProperty(std::move(group));
    // The palette's "その他..." button and the font editor call these in place of real dialogs.
    grid_->setDialogs(GridDialogs{[this](const QColor&, QWidget*) { return dialogColour_; },
                                  [this](const QFont&, QWidget*) { return dialogFont_; }});

    window_->resize(400, 400);
    window_->show();
    window_->activateWindow();
    // An active window is needed for focus changes and popups to behave as they would for a user.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void PropertyGridTest::cleanup()
{
    delete window_;
}

// Searches column 0 through all levels; `value(0)` gives nullptr when no row has that name.
QTreeWidgetItem* PropertyGridTest::rowOf(const QString& name) const
{
    return grid_->list()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The property must exist, since `find`'s result is dereferenced. Returns the editor opened on the
// selected row.
QWidget* PropertyGridTest::edit(const QString& name)
{
    grid_->select(*grid_->find(name));
    return grid_->openEditor();
}

// The typed "1e-5" is stored as a float and shown as "1E-005", the form used in the ended log and
// the row.
void PropertyGridTest::typedNumberIsTakenOnEnter()
{
    auto* editor = qobject_cast<QLineEdit*>(edit("N"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("0.1"));
    editor->clear();
    QTest::keyClicks(editor, "1e-5");
    QTest::keyClick(editor, Qt::Key_Return);

    // Waits because the editor is closed on a later round of the event loop, after the Enter key.
    QTRY_COMPARE(grid_->ended, QStringList{"N=1E-005"});
    QCOMPARE(grid_->changed, QStringList{"N"});
    QCOMPARE(grid_->find("N")->number(), 1e-5f);
    QCOMPARE(rowOf("N")->text(1), QString("1E-005"));
    QVERIFY(!grid_->openEditor());
}

// An edit ended with no change still reaches `endOfEdit`, but not `propertyChanged`.
void PropertyGridTest::unchangedEditStillEnds()
{
    QTest::keyClick(edit("I"), Qt::Key_Return);
    QTRY_COMPARE(grid_->ended, QStringList{"I=80"});
    QVERIFY(grid_->changed.isEmpty());
}

// "12abc" is stored as 12, so only the leading number is taken.
void PropertyGridTest::selectingAnotherRowEndsTheEdit()
{
    auto* editor = qobject_cast<QLineEdit*>(edit("I"));
    editor->setText("12abc");
    QTest::mouseClick(grid_->list()->viewport(), Qt::LeftButton, {},
                      grid_->list()->visualItemRect(rowOf("N")).center());

    // No wait is needed here: the click itself ends the edit, and the new row opens its own line
    // edit.
    QCOMPARE(grid_->ended, QStringList{"I=12"});
    QCOMPARE(grid_->selected(), grid_->find("N"));
    QVERIFY(qobject_cast<QLineEdit*>(grid_->openEditor()));
}

// Text with no number in it ends as 0 when the focus moves elsewhere.
void PropertyGridTest::losingTheFocusEndsTheEdit()
{
    auto* editor = qobject_cast<QLineEdit*>(edit("N"));
    editor->setText("abc");
    elsewhere_->setFocus();
    QTRY_COMPARE(grid_->ended, QStringList{"N=0"});
}

// The list is fixed, not editable. Picking an entry changes the box but ends nothing until Enter.
void PropertyGridTest::pickingAChoiceWaitsForTheEditToEnd()
{
    auto* box = qobject_cast<QComboBox*>(edit("C"));
    QVERIFY(box);
    QCOMPARE(box->count(), 2);
    QVERIFY(!box->isEditable());
    box->setCurrentIndex(0);
    QVERIFY(grid_->ended.isEmpty());
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(grid_->ended, QStringList{"C=a"});
}

// The value is bold while it differs from the value the property was created with, 0.1. It stops
// being bold once the typed value is back at 0.1.
void PropertyGridTest::modifiedValuesAreBoldUntilBackAtTheirCreationValue()
{
    auto typeInto = [this](const QString& text) {
        auto* editor = qobject_cast<QLineEdit*>(edit("N"));
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid_->openEditor());
    };
    typeInto("5");
    QVERIFY(rowOf("N")->font(1).bold());
    typeInto("0.1");
    QVERIFY(!rowOf("N")->font(1).bold());

    // A value set by the program leaves the marking alone.
    grid_->find("N")->setNumber(7.0f);
    grid_->refresh(*grid_->find("N"));
    QCOMPARE(rowOf("N")->text(1), QString("7"));
    QVERIFY(!rowOf("N")->font(1).bold());
    QVERIFY(rowOf("G")->font(0).bold());
}

// The display shows 1234567 as "1.23457E+006". Enter with nothing typed must keep 1234567, not the
// 1234570 that the shown text would give, and must mark nothing.
void PropertyGridTest::leavingAProgramValueUnchangedKeepsItWholeAndUnmarked()
{
    grid_->find("N")->setNumber(1234567.0f);
    grid_->refresh(*grid_->find("N"));
    QTest::keyClick(edit("N"), Qt::Key_Return);
    QTRY_COMPARE(grid_->ended, QStringList{"N=1.23457E+006"});
    QCOMPARE(grid_->find("N")->number(), 1234567.0f);
    QVERIFY(grid_->changed.isEmpty());
    QVERIFY(!rowOf("N")->font(1).bold());
}

// Picking "既定値" marks the colour as automatic, while the colour itself stays at the value it was
// created with. The row shows the label instead of an RGB text.
void PropertyGridTest::automaticColourShowsItsLabelAndStandsForItsColour()
{
    auto* editor = qobject_cast<ColourEditor*>(edit("K"));
    QVERIFY(editor);
    editor->openPalette();
    QWidget* palette = QApplication::activePopupWidget();
    QVERIFY(palette);
    QVERIFY(buttonLabelled(palette, "その他..."));

    // A plain swatch first, so that the automatic pick is a change.
    palette->findChildren<QToolButton*>().at(1)->click();
    QCOMPARE(grid_->ended.size(), 1);
    QVERIFY(!grid_->find("K")->isAutomatic());

    editor = qobject_cast<ColourEditor*>(edit("K"));
    editor->openPalette();
    buttonLabelled(QApplication::activePopupWidget(), "既定値")->click();
    const GridProperty* colour = grid_->find("K");
    QCOMPARE(grid_->ended.last(), QString("K=既定値"));
    QVERIFY(colour->isAutomatic());
    QCOMPARE(colour->colour(), Colorref{0x0000FF});
    QCOMPARE(rowOf("K")->text(1), QString("既定値"));
    QCOMPARE(grid_->changed, (QStringList{"K", "K"}));
}

// Opens the substitute colour dialog twice: first it returns green, then it returns empty, as a
// cancel does.
void PropertyGridTest::otherColoursOpenTheColourDialog()
{
    dialogColour_ = QColor(0, 128, 0);
    auto* editor = qobject_cast<ColourEditor*>(edit("K"));
    editor->openPalette();
    buttonLabelled(QApplication::activePopupWidget(), "その他...")->click();
    QCOMPARE(grid_->find("K")->colour(), rgb(0, 128, 0));
    QCOMPARE(grid_->ended, QStringList{"K=RGB(0, 128, 0)"});

    dialogColour_.reset();
    edit("K");
    qobject_cast<ColourEditor*>(grid_->openEditor())->openPalette();
    buttonLabelled(QApplication::activePopupWidget(), "その他...")->click();
    // The cancelled dialog ends no edit and leaves the green colour in place.
    QCOMPARE(grid_->ended.size(), 1);
    QCOMPARE(grid_->find("K")->colour(), rgb(0, 128, 0));
}

// The font dialog changes the value and makes it bold at once, but the edit only ends when the row
// is left. Here that happens when N is selected.
void PropertyGridTest::fontDialogChangesThePropertyWithoutEndingTheEdit()
{
    auto* editor = qobject_cast<FontEditor*>(edit("F"));
    QVERIFY(editor);
    dialogFont_ = QFont("Serif", 14);
    editor->openDialog();
    QCOMPARE(grid_->changed, QStringList{"F"});
    QVERIFY(grid_->ended.isEmpty());
    QCOMPARE(grid_->find("F")->font().pointSize(), 14);
    QVERIFY(rowOf("F")->font(1).bold());

    grid_->select(*grid_->find("N"));
    QCOMPARE(grid_->ended.size(), 1);
    QVERIFY(grid_->ended[0].startsWith("F="));
}

// For K, `way` is either "Esc" or the label of the palette button to click. For F and C it only
// names the row.
void PropertyGridTest::escapeAbandonsTheEdit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    QTest::newRow("palette closed with Esc") << "K" << "Esc";
    QTest::newRow("colour dialog cancelled") << "K" << "その他...";
    QTest::newRow("font dialog cancelled") << "F" << "font dialog";
    QTest::newRow("choice list closed with Esc") << "C" << "Esc";
}

// A palette or choice list closed with Esc, or a colour or font dialog cancelled, leaves the
// value as it was and ends no edit: the editor closes on its row, and leaving
// the grid afterwards reports nothing either.
void PropertyGridTest::escapeAbandonsTheEdit()
{
    QFETCH(QString, name);
    QFETCH(QString, way);
    // Both substitute dialogs return empty, so every dialog path acts as a cancel.
    dialogColour_.reset();
    dialogFont_.reset();
    const QString before = grid_->find(name)->displayText();
    QWidget* editor = edit(name);
    if (auto* font = qobject_cast<FontEditor*>(editor)) {
        font->openDialog();
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Escape);
        // The closed list leaves the window inactive on the off-screen platform.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    } else {
        qobject_cast<ColourEditor*>(editor)->openPalette();
        QWidget* palette = QApplication::activePopupWidget();
        QVERIFY(palette);
        if (way == "Esc")
            QTest::keyClick(palette->focusWidget(), Qt::Key_Escape);
        else
            buttonLabelled(palette, way)->click();
    }
    // Waits because the editor closes on a later round of the event loop.
    QTRY_VERIFY(!grid_->openEditor());
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(grid_->selected(), grid_->find(name));

    // Moving the focus after the editor has closed shows that no delayed edit end is still
    // waiting.
    elsewhere_->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), elsewhere_);
    QVERIFY(grid_->ended.isEmpty());
    QVERIFY(grid_->changed.isEmpty());
    QCOMPARE(grid_->find(name)->displayText(), before);
}

// The description area shows the selected property's text, and its name in bold markup.
void PropertyGridTest::descriptionAreaShowsTheSelectedProperty()
{
    edit("I");
    QStringList shown;
    for (QLabel* label : grid_->findChildren<QLabel*>())
        shown << label->text();
    QVERIFY(shown.contains("integer description"));
    QVERIFY(shown.contains("<b>I</b>"));
}

void PropertyGridTest::descriptionAreaIsNoTallerThanItsText()
{
    edit("I");
    // The first two labels in child order are taken to be the name and the description.
    const QLabel* name = grid_->findChildren<QLabel*>().at(0);
    const QLabel* text = grid_->findChildren<QLabel*>().at(1);
    const QWidget* area = name->parentWidget();
    QVERIFY(name->height() >= name->sizeHint().height() && text->height() >= text->sizeHint().height());
    // The area may exceed its two labels by at most 12 pixels. The failure message prints its
    // actual height.
    QVERIFY2(area->height() <= name->height() + text->height() + 12, qPrintable(QString::number(area->height())));
    // The list and the description area take up the whole grid apart from 2 pixels.
    QCOMPARE(grid_->list()->height() + area->height() + 2, grid_->height());
}

// Both groups are collapsed first, so the check shows that expanding reaches S inside G.
void PropertyGridTest::expandAllOpensSubgroups()
{
    rowOf("S")->setExpanded(false);
    rowOf("G")->setExpanded(false);
    grid_->expandAll();
    QVERIFY(rowOf("G")->isExpanded());
    QVERIFY(rowOf("S")->isExpanded());
}

// Up and Down go from row to row, a choice keeping its value, each edit
// ending as the row is left.
void PropertyGridTest::upAndDownMoveBetweenRowsWhateverTheEditor()
{
    // C starts at "a", its first entry, so a Down key that reached the list would move it to "b".
    grid_->find("C")->setChoice("a");  // a list would take Down to "b"
    QTest::keyClick(edit("N"), Qt::Key_Down);
    QCOMPARE(grid_->selected(), grid_->find("I"));
    QTest::keyClick(grid_->openEditor(), Qt::Key_Down);
    QCOMPARE(grid_->selected(), grid_->find("C"));
    QTest::keyClick(grid_->openEditor(), Qt::Key_Down);
    QCOMPARE(grid_->selected(), grid_->find("S"));
    // S is a group row with no editor, so the key goes to the tree itself.
    QTest::keyClick(grid_->list(), Qt::Key_Down);
    QCOMPARE(grid_->selected(), grid_->find("K"));
    QTest::keyClick(grid_->openEditor(), Qt::Key_Down);
    QCOMPARE(grid_->selected(), grid_->find("F"));
    QTest::keyClick(grid_->openEditor(), Qt::Key_Up);
    QTest::keyClick(grid_->openEditor(), Qt::Key_Up);
    QTest::keyClick(grid_->list(), Qt::Key_Up);
    QCOMPARE(grid_->selected(), grid_->find("C"));
    QCOMPARE(grid_->find("C")->text(), QString("a"));
    // Traced step by step: each Down ends the row it leaves (N, I, C, K). Up from F ends F, Up
    // from K ends K again, and Up from S ends nothing. The colour created as 0x0000FF shows as
    // "RGB(255, 0, 0)".
    QCOMPARE(grid_->ended, (QStringList{"N=0.1", "I=80", "C=a", "K=RGB(255, 0, 0)", "F=" + grid_->find("F")->displayText(), "K=RGB(255, 0, 0)"}));
    QVERIFY(grid_->changed.isEmpty());
}

// Three editors times three keys make nine rows. Keys and modifiers are stored as ints and turned
// back into Qt types when used.
void PropertyGridTest::keysOpenEveryEditor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const QString name : {"C", "K", "F"}) {
        QTest::addRow("%s, Space", qPrintable(name)) << name << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::addRow("%s, F4", qPrintable(name)) << name << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::addRow("%s, Alt+Down", qPrintable(name)) << name << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
}

// The choice's list, the colour palette or the font dialog opens, and the
// row stays where it was.
void PropertyGridTest::keysOpenEveryEditor()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    bool fontAsked = false;
    // There is no colour function, and the font function only notes the call and returns empty, as
    // a cancel would.
    grid_->setDialogs(GridDialogs{{}, [&fontAsked](const QFont&, QWidget*) {
                                      fontAsked = true;
                                      return std::optional<QFont>();
                                  }});
    QWidget* editor = edit(name);
    QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The opened list or palette is closed again, so no popup is left open when the test ends.
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        QTRY_VERIFY(box->view()->isVisible());
        box->hidePopup();
    } else if (name == "K") {
        QVERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
    } else {
        QVERIFY(fontAsked);
    }
    QCOMPARE(grid_->selected(), grid_->find(name));
}

// The palette opens on the current colour; the arrow keys move between the
// colours and Space picks one.
void PropertyGridTest::paletteWorksFromTheKeyboard()
{
    QTest::keyClick(edit("K"), Qt::Key_F4);
    QWidget* palette = QApplication::activePopupWidget();
    QVERIFY(palette);
    QCOMPARE(palette->focusWidget()->toolTip(), QString("#FF0000"));
    QTest::keyClick(palette->focusWidget(), Qt::Key_Right);
    QTest::keyClick(palette->focusWidget(), Qt::Key_Down);
    QTest::keyClick(palette->focusWidget(), Qt::Key_Space);
    QTRY_COMPARE(grid_->ended, QStringList{"K=RGB(255, 204, 0)"});
}

// The current colour's button is pressed in, and shows it; the automatic
// button is, once the colour is automatic.
void PropertyGridTest::paletteMarksTheCurrentColour()
{
    // Names each checked button in the open palette: swatches by their tooltip, labelled buttons
    // by their text.
    const auto marked = [] {
        QStringList names;
        for (QToolButton* button : QApplication::activePopupWidget()->findChildren<QToolButton*>())
            if (button->isChecked())
                names << (button->text().isEmpty() ? button->toolTip() : button->text());
        return names;
    };
    qobject_cast<ColourEditor*>(edit("K"))->openPalette();
    QCOMPARE(marked(), QStringList{"#FF0000"});
    QToolButton* current = qobject_cast<QToolButton*>(QApplication::activePopupWidget()->focusWidget());
    // Grabbing the button before and after unchecking it shows that the checked state is drawn
    // differently.
    const QImage pressed = current->grab().toImage();
    current->setChecked(false);
    QVERIFY(current->grab().toImage() != pressed);

    buttonLabelled(QApplication::activePopupWidget(), "既定値")->click();
    qobject_cast<ColourEditor*>(edit("K"))->openPalette();
    QCOMPARE(marked(), QStringList{"既定値"});
    QApplication::activePopupWidget()->close();
}

void PropertyGridTest::paletteStaysOnTheScreen_data()
{
    QTest::addColumn<Qt::Corner>("corner");
    QTest::newRow("bottom right") << Qt::BottomRightCorner;
    QTest::newRow("top right") << Qt::TopRightCorner;
}

// The grid in a corner of the screen, as in a maximised window: the palette
// opens within the screen, above its editor where it cannot open below.
void PropertyGridTest::paletteStaysOnTheScreen()
{
    // Moves the window so its frame touches the chosen corner of the available area.
    QFETCH(Qt::Corner, corner);
    const QRect screen = window_->screen()->availableGeometry();
    QRect placed(QPoint(0, 0), window_->frameGeometry().size());
    if (corner == Qt::BottomRightCorner)
        placed.moveBottomRight(screen.bottomRight());
    else
        placed.moveTopRight(screen.topRight());
    window_->move(placed.topLeft());
    // Waits because the window system may apply the move after this call returns.
    QTRY_COMPARE(window_->frameGeometry().topLeft(), placed.topLeft());

    auto* editor = qobject_cast<ColourEditor*>(edit("K"));
    editor->openPalette();
    QWidget* palette = QApplication::activePopupWidget();
    QVERIFY(palette);
    QVERIFY2(screen.contains(palette->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                      .arg(palette->x())
                                                                      .arg(palette->y())
                                                                      .arg(palette->width())
                                                                      .arg(palette->height())));
    const QRect editorOnScreen(editor->mapToGlobal(QPoint(0, 0)), editor->size());
    // The palette must not cover its own editor, whichever side it opens on.
    QVERIFY(!palette->frameGeometry().intersects(editorOnScreen));
}

// The name column starts at least as wide as the longest name's text. A drag from x = `start`,
// where the divider is, narrows the column by exactly the 40 pixels moved, without opening an
// editor.
void PropertyGridTest::dividerStartsAfterTheLongestNameAndFollowsTheMouse()
{
    auto group = GridProperty::group("H");
    group->add(GridProperty::number("a rather long property name", 1.0f, "long"));
    grid_->addProperty(std::move(group));
    QTreeWidget* list = grid_->list();
    const QModelIndex longName = list->indexFromItem(rowOf("a rather long property name"));
    const int needed = QFontMetrics(list->font()).horizontalAdvance("a rather long property name");
    QVERIFY(list->visualRect(longName).width() >= needed);
    const int start = list->columnWidth(0);
    // `nameColumnWidth` reports the same width that the tree uses for column 0.
    QCOMPARE(start, grid_->nameColumnWidth());

    const QPoint from(start, list->visualRect(longName).center().y());
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(list->viewport(), from + QPoint(-40, 0));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, from + QPoint(-40, 0));
    QCOMPARE(list->columnWidth(0), start - 40);
    QVERIFY(!grid_->openEditor());

    // The divider keeps its place as the pane widens, and stays inside it as it narrows.
    window_->resize(600, 400);
    // The list fills the window apart from the layout margins, taken here as equal on both sides.
    QTRY_COMPARE(list->width(), 600 - 2 * window_->layout()->contentsMargins().left());
    QCOMPARE(list->columnWidth(0), start - 40);
    window_->resize(120, 400);
    // At 120 pixels wide, the divider moves back inside the viewport instead of keeping its
    // earlier width.
    QTRY_VERIFY(list->columnWidth(0) < list->viewport()->width());
}

// Dragged far left, the divider stops where every name still shows its first
// characters, wide ones and narrow ones, as the list elides them.
void PropertyGridTest::dividerKeepsTheFirstCharactersOfEveryName()
{
    auto group = GridProperty::group("H");
    group->add(GridProperty::number("解析開始周波数", 1.0f, "wide characters"));
    group->add(GridProperty::number("a rather long property name", 1.0f, "many narrow characters"));
    grid_->addProperty(std::move(group));
    QTreeWidget* list = grid_->list();
    const int start = list->columnWidth(0);
    const QPoint from(start, list->visualItemRect(rowOf("N")).center().y());
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
    // Dragging to x = 2 asks for an almost empty name column.
    QTest::mouseMove(list->viewport(), QPoint(2, from.y()));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(2, from.y()));
    QVERIFY(list->columnWidth(0) < start);

    // The margins the item view leaves around the text: twice the focus frame's horizontal margin
    // plus one on each side.
    const int textMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (const QString name : {"解析開始周波数", "a rather long property name", "N"}) {
        const QRect cell = list->visualRect(list->indexFromItem(rowOf(name)));
        // Elides each name the way the list does at its cell width. Each result must start with
        // the name's first four characters; for "N", that is the whole name.
        const QString shown = QFontMetrics(list->font()).elidedText(name, Qt::ElideRight, cell.width() - textMargins);
        QVERIFY2(shown.startsWith(name.left(4)), qPrintable(name + " shows as " + shown));
    }
}

// Creates the application object and runs every private slot, with `init` and `cleanup` around
// each one.
QTEST_MAIN(PropertyGridTest)
#include "property_grid_test.moc"
