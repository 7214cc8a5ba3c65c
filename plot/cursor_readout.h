// The text of the cursor readout: the values of the point the cursor is on,
// each read as its axis is titled, the value standing before the unit
// ("ゲイン [dB]" reads "ゲイン −12.35 dB").
#pragma once
#include <QString>
#include <QStringList>

#include "analysis/display_settings.h"

// Five significant digits, a typographic minus, and never "−0".
QString readoutNumber(double value);

// One line of the readout for a value on the axis titled axisTitle.
QString readoutLine(const QString& axisTitle, double value);

// Frequency, gain and phase in the units the Bode settings show.
QStringList bodeReadout(const BodeDisplaySettings& bode, double frequency, double gain, double phase);
QStringList timeReadout(double time, double level);
