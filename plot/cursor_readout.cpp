#include "plot/cursor_readout.h"

#include <cmath>

#include "plot/axis_titles.h"

namespace {

constexpr int kReadoutDigits = 5;
const QChar kMinus(0x2212);

}  // namespace

QString readoutNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("—");
    if (std::isinf(value))
        return value < 0 ? QString(kMinus) + QChar(0x221E) : QString(QChar(0x221E));
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', kReadoutDigits);
    if (text.startsWith('-'))
        text[0] = kMinus;
    return text;
}

QString readoutLine(const QString& axisTitle, double value)
{
    const qsizetype unitStart = axisTitle.indexOf(QStringLiteral(" ["));
    if (unitStart < 0 || !axisTitle.endsWith(']'))
        return axisTitle + ' ' + readoutNumber(value);
    const QString quantity = axisTitle.left(unitStart);
    const QString unit = axisTitle.mid(unitStart + 2).chopped(1);
    return quantity + ' ' + readoutNumber(value) + ' ' + unit;
}

QStringList bodeReadout(const BodeDisplaySettings& bode, double frequency, double gain, double phase)
{
    return {readoutLine(frequencyAxisTitle(bode.radianUnits), frequency),
            readoutLine(gainAxisTitle(bode.linearGain), gain), readoutLine(phaseAxisTitle(bode.radianUnits), phase)};
}

QStringList timeReadout(double time, double level)
{
    return {readoutLine(timeAxisTitle(), time), readoutLine(levelAxisTitle(), level)};
}
