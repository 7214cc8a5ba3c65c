// The settings store: window and pane layout and the application look, nothing else.
#pragma once
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> openAppSettings();

// beginReadArray for a store that may be damaged or hostile: no stored list is
// taken longer than a real one can be, so a huge stored size cannot stall start-up.
int beginReadBoundedArray(QSettings& store, const QString& name, int limit);
