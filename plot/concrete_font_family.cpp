/*
 * Replaces a font's family with the concrete family Qt matches it to.
 */
#include "plot/concrete_font_family.h"

#include <QFontInfo>

QFont withConcreteFamily(QFont font)
{
    font.setFamily(QFontInfo(font).family());
    return font;
}
