/*
 * Builds the language submenu with one checkable entry per choice, the stored choice checked when
 * the menu is made. Triggering an entry stores the new choice and tells the user it applies at the
 * next start; the running interface stays as it is.
 */
#include "app/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

#include "app/interface_language.h"

namespace
{

QString menuText(const char* source) { return QCoreApplication::translate("LanguageMenu", source); }

struct LanguageEntry {
    InterfaceLanguage language;
    QString text;
};

}  // namespace

QMenu* createLanguageMenu(QWidget* parent)
{
    auto* menu = new QMenu(menuText(QT_TRANSLATE_NOOP("LanguageMenu", "言語(&L)")), parent);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    // The group, owned by the menu, makes the entries exclusive, so checking one unchecks the
    // others.
    auto* group = new QActionGroup(menu);
    // Each language is named in itself, so that it can be found whatever the interface speaks.
    const LanguageEntry entries[] = {
        {InterfaceLanguage::FollowDesktop, menuText(QT_TRANSLATE_NOOP("LanguageMenu", "デスクトップの言語に合わせる"))},
        {InterfaceLanguage::Japanese, QStringLiteral("日本語")},
        {InterfaceLanguage::English, QStringLiteral("English")},
    };
    const InterfaceLanguage chosen = chosenInterfaceLanguage();
    for (const LanguageEntry& entry : entries) {
        QAction* action = menu->addAction(entry.text);
        action->setCheckable(true);
        action->setChecked(entry.language == chosen);
        group->addAction(action);
        // The value is copied out because entries is a local array, gone by the time an action is
        // triggered.
        const InterfaceLanguage language = entry.language;
        QObject::connect(action, &QAction::triggered, menu, [parent, language] {
            // Choosing the language already stored stores nothing and shows no message.
            if (language == chosenInterfaceLanguage())
                return;
            chooseInterfaceLanguage(language);
            QMessageBox::information(parent, QStringLiteral("Brenno"),
                                     menuText(QT_TRANSLATE_NOOP("LanguageMenu", "言語は次の起動から変わります。")));
        });
    }
    return menu;
}
