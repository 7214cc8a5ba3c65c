// Marks a fixed Japanese text that the window shows in the language of its
// interface: the window looks the text up in its translation under the
// context. Everywhere else, brenno-cli and Python among them, it is the text.
#pragma once

#define TRANSLATABLE(context, text) text
