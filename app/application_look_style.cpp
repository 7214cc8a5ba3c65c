/*
 * Implements ApplicationLookStyle, a proxy over a named base style that swaps in a look's palette
 * and paints some elements itself. For every look, drawControl and drawPrimitive send dock
 * captions, menu items, exclusive check marks and tree branch arrows to private helpers. Toolbars,
 * the menu bar and auto-raised tool buttons get the look's gradient and hot colours only when the
 * look is not classic. Every other element, and any option of an unexpected type, goes to the base
 * style. Caption button icons are painted into small pixmaps from the caption colours, so they
 * follow whether the pane has the focus.
 */
#include "app/application_look_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Averages two colours channel by channel for derived roles. Integer division truncates, so
// 0x000000 and 0xFFFFFF give (127, 127, 127).
QColor blend(QRgb a, QRgb b)
{
    return QColor((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
}

// Falls back to Fusion when the named style cannot be created, so the proxy still gets a base
// style.
QStyle* createBaseStyle(const char* name)
{
    if (QStyle* style = QStyleFactory::create(QString::fromLatin1(name)))
        return style;
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

// Caption button images are square pixmaps of this many pixels, and drawPin's coordinates are laid
// out on this grid.
constexpr int kCaptionIconSize = 10;

// These five images are painted by this style; any other icon request goes to the base style.
bool isCaptionButton(QStyle::StandardPixmap icon)
{
    return icon == QStyle::SP_TitleBarCloseButton || icon == QStyle::SP_DockWidgetCloseButton ||
           icon == QStyle::SP_TitleBarNormalButton || icon == SP_PanePinned || icon == SP_PaneUnpinned;
}

// A drawing pin seen from the side: head, collar and needle, upright or lying with the needle left.
void drawPin(QPainter& painter, bool lying)
{
    // Translating by the width before the quarter turn brings the drawing back into the pixmap. A
    // point (x, y) lands at (10 - y, x), so the needle, drawn low, ends up on the left.
    if (lying) {
        painter.translate(kCaptionIconSize, 0);
        painter.rotate(90);
    }
    // The head spans y 1 to 5 and the collar crosses at y 5.5. The needle runs from the collar's
    // centre at x 4.5 down to y 9, all inside the 10-pixel square.
    painter.drawRect(QRectF(3, 1, 3, 4));
    painter.drawLine(QPointF(1.5, 5.5), QPointF(7.5, 5.5));
    painter.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 9));
}

// True only for a menu item option whose check type is Exclusive. A null option or any other
// option type gives false.
bool isExclusiveMenuItem(const QStyleOption* option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && item->checkType == QStyleOptionMenuItem::Exclusive;
}

// The gradient runs from the area's top edge to its bottom, so colour changes only vertically and
// every column matches.
QLinearGradient verticalGradient(const QRect& area, QRgb top, QRgb bottom)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, QColor(top));
    gradient.setColorAt(1, QColor(bottom));
    return gradient;
}

} // namespace

// QPalette(button, window) calculates the remaining shades from those two colours; the roles the
// look names are then overridden.
QPalette lookPalette(const LookColors& colors)
{
    QPalette palette(QColor(colors.button), QColor(colors.window));
    palette.setColor(QPalette::WindowText, QColor(colors.windowText));
    palette.setColor(QPalette::ButtonText, QColor(colors.buttonText));
    palette.setColor(QPalette::Base, QColor(colors.base));
    // Alternate rows, placeholder text and disabled text are halfway blends. They sit between a
    // foreground and its background in every look without extra table entries.
    palette.setColor(QPalette::AlternateBase, blend(colors.base, colors.window));
    palette.setColor(QPalette::Text, QColor(colors.text));
    palette.setColor(QPalette::Highlight, QColor(colors.highlight));
    palette.setColor(QPalette::HighlightedText, QColor(colors.highlightedText));
    // Tooltip colours are fixed here and shared by every look, independent of the table.
    palette.setColor(QPalette::ToolTipBase, QColor(0xFFFFE1));
    palette.setColor(QPalette::ToolTipText, QColor(Qt::black));
    palette.setColor(QPalette::PlaceholderText, blend(colors.text, colors.base));
    const QColor disabledWindowText = blend(colors.windowText, colors.window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledWindowText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, blend(colors.buttonText, colors.button));
    palette.setColor(QPalette::Disabled, QPalette::Text, blend(colors.text, colors.base));
    return palette;
}

// QProxyStyle takes ownership of the base style created here.
ApplicationLookStyle::ApplicationLookStyle(int lookId, const LookColors& colors)
    : QProxyStyle(createBaseStyle(colors.baseStyle)), lookId_(lookId), colors_(colors)
{
}

// Anything asking the style for its standard palette gets the look's palette, the same one applied
// to the application.
QPalette ApplicationLookStyle::standardPalette() const
{
    return lookPalette(colors_);
}

void ApplicationLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    // Dock captions and menu items are redrawn in every look, classic ones included. Only the bar
    // and menu bar item overrides are kept for non-classic looks.
    if (element == CE_DockWidgetTitle) {
        drawDockTitle(option, painter, widget);
        return;
    }
    if (element == CE_MenuItem) {
        drawMenuItem(option, painter, widget);
        return;
    }
    if (!colors_.classic) {
        switch (element) {
        case CE_ToolBar:
        case CE_MenuBarEmptyArea:
            // The fill covers only the piece being painted, while the gradient spans the whole
            // widget. Without a widget, the option's rect serves as both.
            drawBar(option->rect, widget ? widget->rect() : option->rect, painter);
            return;
        case CE_MenuBarItem:
            drawMenuBarItem(option, painter, widget);
            return;
        default:
            break;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ApplicationLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const
{
    // Only auto-raised tool buttons, the flat kind on toolbars, get the hot frame.
    if (!colors_.classic && element == PE_PanelButtonTool && (option->state & State_AutoRaise)) {
        drawHotToolButton(option, painter);
        return;
    }
    // Checked items that are not exclusive fall through to the base style's tick.
    if (element == PE_IndicatorMenuCheckMark && isExclusiveMenuItem(option)) {
        drawMenuRadioDot(option, painter);
        return;
    }
    if (element == PE_IndicatorBranch) {
        drawBranch(*option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The pane captions' float and close buttons are drawn in the caption's text
// colour, so that they stay visible on every caption gradient, the focused
// pane's included (an option with State_HasFocus asks for that one); a classic
// look puts them on raised buttons and draws them in the button text colour.
QIcon ApplicationLookStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (!isCaptionButton(icon))
        return QProxyStyle::standardIcon(icon, option, widget);
    return captionButtonIcon(icon, option && option->state.testFlag(State_HasFocus));
}

QIcon ApplicationLookStyle::captionButtonIcon(StandardPixmap icon, bool focused) const
{
    // The pixmap starts transparent so that only the strokes show over the caption gradient or
    // button.
    QPixmap pixmap(kCaptionIconSize, kCaptionIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRgb captionText = focused ? colors_.focusText : colors_.captionText;
    painter.setPen(QPen(QColor(colors_.classic ? colors_.buttonText : captionText), 1.5));
    // With 10-pixel icons, last is 8. The float image is two squares of side 5 at (3.5, 1.5) and
    // (1.5, 3.5), and the close cross runs corner to corner from 1.5 to 8.5.
    const int last = kCaptionIconSize - 2;
    if (icon == SP_PanePinned || icon == SP_PaneUnpinned) {
        drawPin(painter, icon == SP_PaneUnpinned);
    } else if (icon == SP_TitleBarNormalButton) {
        painter.drawRect(QRectF(3.5, 1.5, last - 3, last - 3));
        painter.drawRect(QRectF(1.5, 3.5, last - 3, last - 3));
    } else {
        // Antialiasing is switched on only for the diagonal cross.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(QPointF(1.5, 1.5), QPointF(last + 0.5, last + 0.5));
        painter.drawLine(QPointF(1.5, last + 0.5), QPointF(last + 0.5, 1.5));
    }
    return QIcon(pixmap);
}

// The gradient spans the whole bar, so that the menu bar's items and its empty
// area, painted piece by piece, join up.
void ApplicationLookStyle::drawBar(const QRect& fill, const QRect& span, QPainter* painter) const
{
    // save and restore keep the pen change from leaking into the caller's painter state.
    painter->save();
    painter->fillRect(fill, verticalGradient(span, colors_.barTop, colors_.barBottom));
    painter->setPen(QColor(colors_.barBorder));
    // The border sits on the span's bottom row but runs only across the fill's width, so pieces
    // painted side by side form one continuous line.
    painter->drawLine(fill.left(), span.bottom(), fill.right(), span.bottom());
    painter->restore();
}

void ApplicationLookStyle::drawMenuBarItem(const QStyleOption* option, QPainter* painter,
                                           const QWidget* widget) const
{
    // Any other option type draws nothing.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    drawBar(item->rect, widget ? widget->rect() : item->rect, painter);
    // Hot means both selected and enabled, so a selected disabled item stays plain.
    const bool hot = (item->state & State_Selected) && (item->state & State_Enabled);
    painter->save();
    if (hot) {
        painter->setPen(QColor(colors_.hotBorder));
        painter->setBrush(QColor(colors_.hotFill));
        // The frame is inset from the item's rect: one pixel at the top, two at the bottom and one
        // at the right.
        painter->drawRect(item->rect.adjusted(0, 1, -1, -2));
    }
    const QPalette::ColorRole role = hot ? QPalette::HighlightedText : QPalette::WindowText;
    drawItemText(painter, item->rect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, item->palette,
                 item->state & State_Enabled, item->text, role);
    painter->restore();
}

// Menus are drawn on the base colour, in the text colour; a look whose button
// text is light (the black one) would otherwise draw the radio dot of the chosen
// entry light on light.
void ApplicationLookStyle::drawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item) {
        QProxyStyle::drawControl(CE_MenuItem, option, painter, widget);
        return;
    }
    // A copy is changed so the caller's option stays as it is. Active and Inactive ButtonText take
    // the Text colour, while Disabled is left alone.
    QStyleOptionMenuItem marked = *item;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        marked.palette.setColor(group, QPalette::ButtonText, item->palette.color(group, QPalette::Text));
    QProxyStyle::drawControl(CE_MenuItem, &marked, painter, widget);
}

// The classic base style marks every checked entry with a tick; one of a group
// of choices gets a round dot instead, as in the other looks.
void ApplicationLookStyle::drawMenuRadioDot(const QStyleOption* option, QPainter* painter) const
{
    const bool selected = option->state & State_Selected;
    // The diameter is half the smaller side, capped at 7. A 20 by 16 rect gives min(8, 7) = 7, and
    // a 10 by 12 rect gives 5.
    const qreal diameter = qMin(qMin(option->rect.width(), option->rect.height()) * 0.5, 7.0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // A selected item uses the highlighted text colour, so the dot stands out on the highlight.
    painter->setBrush(option->palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawEllipse(QRectF(option->rect).center(), diameter / 2, diameter / 2);
    painter->restore();
}

// The base style draws a tree's expand arrows in the window text colour, which
// the darker looks make light, on the list's light paper. They take the list's
// text colour instead, which always stands out from it.
void ApplicationLookStyle::drawBranch(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
    // The copy has WindowText replaced by Text in all three groups, disabled included.
    QStyleOption inked(option);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        inked.palette.setColor(group, QPalette::WindowText, option.palette.color(group, QPalette::Text));
    QProxyStyle::drawPrimitive(PE_IndicatorBranch, &inked, painter, widget);
}

void ApplicationLookStyle::drawHotToolButton(const QStyleOption* option, QPainter* painter) const
{
    // A disabled button, or one neither hovered, pressed nor checked, draws nothing, so the bar's
    // gradient shows through.
    const State active = State_MouseOver | State_Sunken | State_On;
    if (!(option->state & State_Enabled) || !(option->state & active))
        return;
    const bool pressed = option->state & (State_Sunken | State_On);
    // darker(112) divides the brightness by 1.12, so a value of 255 drops to about 228.
    const QColor fill = pressed ? QColor(colors_.hotFill).darker(112) : QColor(colors_.hotFill);
    painter->save();
    painter->setPen(QColor(colors_.hotBorder));
    painter->setBrush(fill);
    // The rect is shrunk by one pixel at the right and bottom so the one-pixel outline stays
    // inside the option rect.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ApplicationLookStyle::drawDockTitle(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // Any other option type leaves the caption unpainted.
    const auto* title = qstyleoption_cast<const QStyleOptionDockWidget*>(option);
    if (!title)
        return;
    const bool focused = title->state.testFlag(State_HasFocus);
    painter->save();
    painter->fillRect(title->rect, focused ? verticalGradient(title->rect, colors_.focusTop, colors_.focusBottom)
                                           : verticalGradient(title->rect, colors_.captionTop, colors_.captionBottom));
    const QRect textArea = subElementRect(SE_DockWidgetTitleBarText, option, widget);
    // The title is cut with a trailing ellipsis to fit the text area, whose rect comes through the
    // base style.
    const QString text = title->fontMetrics.elidedText(title->title, Qt::ElideRight, textArea.width());
    painter->setPen(QColor(focused ? colors_.focusText : colors_.captionText));
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}
