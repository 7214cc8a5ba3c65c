/*
 * Opens the application's settings store and reads and writes three choices. Each read falls back
 * to a default when the stored number is missing or is not one of the accepted values.
 */
#include "gui/app_settings.h"

#include <algorithm>

#include "gui/commands/command_ids.h"

namespace {

const char kGraphStyleKey[] = "GraphStyle";
// The slash puts the modern graph's two keys in one settings group.
const char kPhaseUnitKey[] = "ModernGraph/PhaseUnit";
const char kNicholsViewKey[] = "ModernGraph/NicholsView";

}  // namespace

std::unique_ptr<QSettings> openAppSettings()
{
    // QSettings places the store by these organization and application names, so changing either
    // one starts from an empty store.
    return std::make_unique<QSettings>(QStringLiteral("Drux-Brenno-AppType003"), QStringLiteral("Brenno"));
}

int beginReadBoundedArray(QSettings& store, const QString& name, int limit)
{
    // A negative stored size becomes 0 and one above limit becomes limit; the caller still has to
    // close the array with endArray.
    return std::clamp(store.beginReadArray(name), 0, limit);
}

GraphStyle readGraphStyle(const QSettings& store)
{
    const int stored = store.value(QLatin1String(kGraphStyleKey), GRAPH_STYLE_MODERN).toInt();
    // Any stored number other than the classic style's reads as modern, so a damaged value cannot
    // pass an unknown style on.
    return stored == GRAPH_STYLE_CLASSIC ? GRAPH_STYLE_CLASSIC : GRAPH_STYLE_MODERN;
}

void storeGraphStyle(QSettings& store, GraphStyle style) { store.setValue(QLatin1String(kGraphStyleKey), int(style)); }

int readPhaseUnit(const QSettings& store)
{
    const int stored = store.value(QLatin1String(kPhaseUnitKey), PHASE_UNIT_PAIRED).toInt();
    return stored == PHASE_UNIT_DEGREES || stored == PHASE_UNIT_RADIANS ? stored : PHASE_UNIT_PAIRED;
}

void storePhaseUnit(QSettings& store, int unit) { store.setValue(QLatin1String(kPhaseUnitKey), unit); }

int readNicholsViewCommand(const QSettings& store)
{
    const int stored = store.value(QLatin1String(kNicholsViewKey), ID_NICHOLS_VIEW_AUTO).toInt();
    // Unknown stored commands fall back to the automatic view, just as the phase unit falls back
    // to paired.
    return stored == ID_NICHOLS_VIEW_WRAPPED || stored == ID_NICHOLS_VIEW_UNWRAPPED ? stored : ID_NICHOLS_VIEW_AUTO;
}

void storeNicholsViewCommand(QSettings& store, int command) { store.setValue(QLatin1String(kNicholsViewKey), command); }
