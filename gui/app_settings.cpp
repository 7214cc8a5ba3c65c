#include "gui/app_settings.h"

#include <algorithm>

namespace {

const char kGraphStyleKey[] = "GraphStyle";

}  // namespace

std::unique_ptr<QSettings> openAppSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Drux-Brenno-AppType003"), QStringLiteral("Brenno"));
}

int beginReadBoundedArray(QSettings& store, const QString& name, int limit)
{
    return std::clamp(store.beginReadArray(name), 0, limit);
}

GraphStyle readGraphStyle(const QSettings& store)
{
    const int stored = store.value(QLatin1String(kGraphStyleKey), GRAPH_STYLE_MODERN).toInt();
    return stored == GRAPH_STYLE_CLASSIC ? GRAPH_STYLE_CLASSIC : GRAPH_STYLE_MODERN;
}

void storeGraphStyle(QSettings& store, GraphStyle style) { store.setValue(QLatin1String(kGraphStyleKey), int(style)); }
