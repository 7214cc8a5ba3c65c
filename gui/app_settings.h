// The settings store: window and pane layout, the application look and the
// graph style, nothing else.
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
