// A generic family such as "Sans Serif" is matched anew for each script run of
// a text, and the digits and brackets after a Katakana word belong to that
// word's run: they came out in the Japanese font ("ゲイン 0.2237", "ゲイン [dB]")
// while the same digits after a Latin or Han word did not. Naming the family
// the generic one stands for keeps every Latin character in it; Japanese
// characters still fall back glyph by glyph.
#pragma once
#include <QFont>

QFont withConcreteFamily(QFont font);
