// The settings store: window and pane layout, the application look, the
// graph style, the modern graph's phase settings and the interface's
// language, nothing else.
#pragma once
#include <QSettings>
#include <memory>

#include "analysis/model/display_settings.h"

std::unique_ptr<QSettings> openAppSettings();

// beginReadArray for a store that may be damaged or hostile: no stored list is
// taken longer than a real one can be, so a huge stored size cannot stall start-up.
int beginReadBoundedArray(QSettings& store, const QString& name, int limit);

// The stored graph style; the modern one when none is stored or it is unknown.
GraphStyle readGraphStyle(const QSettings& store);
void storeGraphStyle(QSettings& store, GraphStyle style);

// The modern graph's phase unit (a PhaseUnit); paired with the frequency unit
// when none is stored or it is unknown.
int readPhaseUnit(const QSettings& store);
void storePhaseUnit(QSettings& store, int unit);

// The Nichols chart's phase view as its command: automatic, wrapped or unwrapped.
int readNicholsViewCommand(const QSettings& store);
void storeNicholsViewCommand(QSettings& store, int command);
