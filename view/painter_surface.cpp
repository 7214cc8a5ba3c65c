/*
 * Adapts a QPainter to a GDI-style drawing surface. Selecting a pen, font, text colour or raster
 * operation returns the previous value so callers can restore it. Lines run from a current point
 * that moveTo sets, and clipping can be narrowed repeatedly and then restored in one step.
 * Rectangle and ellipse outlines are shrunk so they land where GDI puts them. From construction
 * on, antialiasing is off and the brush and background are white.
 */
#include "view/painter_surface.h"

#include <QFontMetrics>
#include <QPolygon>

#include "gui/qt_color.h"

namespace {

// Qt strokes a rectangle one pixel beyond its size; GDI keeps the outline
// inside the right and bottom edges.
QRect outlineBox(const GraphRect& rect)
{
    // For left 10 and right 20 the box is 9 wide; Qt's one-pixel stroke then covers x 10 to 19,
    // the same as GDI.
    return QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
}

QRect areaOf(const GraphRect& rect)
{
    // Fills are not shrunk: left 10 and right 20 give width 10, covering x 10 to 19.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter) : painter_(painter)
{
    // Antialiasing is off so lines fall on whole pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // A white brush fills the inside of rectangles and ellipses.
    painter_.setBrush(Qt::white);
    painter_.setBackground(Qt::white);
    // Puts the default pen_ on the painter from the start.
    applyPen();
}

void PainterSurface::applyPen()
{
    QPen pen(toQColor(pen_.colour));
    pen.setWidth(pen_.width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

SurfacePen PainterSurface::selectPen(const SurfacePen& pen)
{
    const SurfacePen previous = pen_;
    pen_ = pen;
    applyPen();
    return previous;
}

QFont PainterSurface::selectFont(const QFont& font)
{
    const QFont previous = painter_.font();
    painter_.setFont(font);
    return previous;
}

Colorref PainterSurface::setTextColor(Colorref colour)
{
    const Colorref previous = textColour_;
    textColour_ = colour;
    return previous;
}

RasterOp PainterSurface::setRasterOp(RasterOp op)
{
    const RasterOp previous = rasterOp_;
    rasterOp_ = op;
    // Invert maps to NotDestination, which flips the pixels under the drawing, so drawing the same
    // thing twice restores them. Every other op draws normally.
    painter_.setCompositionMode(op == RasterOp::Invert ? QPainter::RasterOp_NotDestination
                                                       : QPainter::CompositionMode_SourceOver);
    return previous;
}

void PainterSurface::moveTo(int x, int y)
{
    current_ = QPoint(x, y);
}

void PainterSurface::lineTo(int x, int y)
{
    const QPoint to(x, y);
    painter_.drawLine(current_, to);
    // The end becomes the current point, so successive lineTo calls draw a connected polyline.
    current_ = to;
}

void PainterSurface::rectangle(const GraphRect& rect)
{
    painter_.drawRect(outlineBox(rect));
}

void PainterSurface::ellipse(const GraphRect& box)
{
    painter_.drawEllipse(outlineBox(box));
}

void PainterSurface::fillRect(const GraphRect& rect, Colorref colour)
{
    painter_.fillRect(areaOf(rect), toQColor(colour));
}

void PainterSurface::fillPolygon(const QPolygon& corners, Colorref colour, int alpha)
{
    QColor fill = toQColor(colour);
    // alpha runs from 0, transparent, to 255, opaque.
    fill.setAlpha(alpha);
    // save and restore return the pen and brush to what they were, and no outline is drawn.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fill);
    painter_.drawPolygon(corners);
    painter_.restore();
}

void PainterSurface::outline(const GraphRect& rect)
{
    // Unlike rectangle, the corners are the rectangle's own edges, not shrunk.
    const QPolygon corners({QPoint(rect.left, rect.top), QPoint(rect.right, rect.top),
                            QPoint(rect.right, rect.bottom), QPoint(rect.left, rect.bottom)});
    const QBrush brush = painter_.brush();
    // Only the outline is drawn; the brush is put back afterwards.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(corners);
    painter_.setBrush(brush);
    // Leaves the current point at the top-left corner.
    current_ = QPoint(rect.left, rect.top);
}

void PainterSurface::textOut(int x, int y, const QString& text)
{
    const TextExtent extent = textExtent(text);
    const QRect box(x, y, extent.cx, extent.cy);
    // Text is drawn on an opaque white box of its own extent.
    painter_.fillRect(box, Qt::white);
    const QPen pen = painter_.pen();
    // The text gets its own colour; the line pen is put back after.
    painter_.setPen(toQColor(textColour_));
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                      text);
    painter_.setPen(pen);
}

TextExtent PainterSurface::textExtent(const QString& text)
{
    const QFontMetrics metrics = painter_.fontMetrics();
    return TextExtent{metrics.horizontalAdvance(text), metrics.height()};
}

void PainterSurface::intersectClip(const GraphRect& rect)
{
    // Only the first call saves the clip. Later calls narrow it further, and removeClip returns to
    // the state before the first call.
    if (!clipSaved_) {
        savedClipping_ = painter_.hasClipping();
        savedClip_ = painter_.clipRegion();
        clipSaved_ = true;
    }
    painter_.setClipRect(areaOf(rect), Qt::IntersectClip);
}

void PainterSurface::removeClip()
{
    if (!clipSaved_)
        return;
    // Both the region and whether clipping was on are restored.
    painter_.setClipRegion(savedClip_);
    painter_.setClipping(savedClipping_);
    clipSaved_ = false;
}
