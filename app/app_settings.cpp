/*
 * Opens the settings store under fixed names, and reads stored array sizes clamped to a caller's
 * limit.
 */
#include "app/app_settings.h"

#include <algorithm>

std::unique_ptr<QSettings> openAppSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Drux-Brenno-AppType003"), QStringLiteral("Brenno"));
}

int beginReadBoundedArray(QSettings& store, const QString& name, int limit)
{
    return std::clamp(store.beginReadArray(name), 0, limit);
}
