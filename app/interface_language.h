// The language of the interface: Japanese, the source text, or English from
// the translation built into the program. It follows the desktop's language
// unless the user chose one in 表示 → 言語; a choice takes effect at the next
// start, since the menus, panes and dialogs are built once.
#pragma once
#include <QString>

class QCoreApplication;
class QLocale;

enum class InterfaceLanguage { FollowDesktop, Japanese, English };

InterfaceLanguage chosenInterfaceLanguage();
void chooseInterfaceLanguage(InterfaceLanguage language);

// Japanese for a desktop whose first language is Japanese, English otherwise.
bool speaksEnglish(InterfaceLanguage choice, const QLocale& desktop);

// Installs the program's English translation (or Qt's own Japanese texts) as
// the choice and the desktop say; true when the interface speaks English.
bool installInterfaceTranslation(QCoreApplication& application);
