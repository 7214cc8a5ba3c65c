/*
 * Stores the user's interface language in the application settings under one key, and turns that
 * choice and the desktop's languages into the translation installed at start. Each call reads the
 * settings afresh and nothing is cached, so chooseInterfaceLanguage changes only what a later
 * installInterfaceTranslation installs.
 */
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "app/qt_translations.h"
#include "gui/app_settings.h"

namespace
{

const char kLanguageKey[] = "View/Language";
const char kEnglishTranslation[] = ":/i18n/brenno_en.qm";

}  // namespace

InterfaceLanguage chosenInterfaceLanguage()
{
    const QString stored = openAppSettings()->value(QLatin1String(kLanguageKey)).toString();
    if (stored == QLatin1String("ja"))
        return InterfaceLanguage::Japanese;
    if (stored == QLatin1String("en"))
        return InterfaceLanguage::English;
    // Any other stored value, or none at all, counts as following the desktop.
    return InterfaceLanguage::FollowDesktop;
}

void chooseInterfaceLanguage(InterfaceLanguage language)
{
    const std::unique_ptr<QSettings> settings = openAppSettings();
    switch (language) {
    case InterfaceLanguage::Japanese: settings->setValue(QLatin1String(kLanguageKey), QStringLiteral("ja")); break;
    case InterfaceLanguage::English: settings->setValue(QLatin1String(kLanguageKey), QStringLiteral("en")); break;
    // Following the desktop removes the key instead of storing a value, which
    // chosenInterfaceLanguage reads back the same way.
    case InterfaceLanguage::FollowDesktop: settings->remove(QLatin1String(kLanguageKey)); break;
    }
}

bool speaksEnglish(InterfaceLanguage choice, const QLocale& desktop)
{
    if (choice != InterfaceLanguage::FollowDesktop)
        return choice == InterfaceLanguage::English;
    const QStringList languages = desktop.uiLanguages();
    // With no UI languages listed, the locale's name is tested instead; for example "ja_JP" gives
    // Japanese, and "en_US" or "de_DE" gives English.
    const QString first = languages.isEmpty() ? desktop.name() : languages.constFirst();
    return !first.startsWith(QLatin1String("ja"));
}

bool installInterfaceTranslation(QCoreApplication& application)
{
    if (!speaksEnglish(chosenInterfaceLanguage(), QLocale::system())) {
        installQtTranslations(application);
        return false;
    }
    auto* translator = new QTranslator(&application);
    if (translator->load(QLatin1String(kEnglishTranslation)) && QCoreApplication::installTranslator(translator))
        return true;
    // A translation that fails to load or install is deleted, leaving the Japanese source text.
    delete translator;
    return false;
}
