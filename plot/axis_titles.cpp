#include "plot/axis_titles.h"

QString frequencyAxisTitle(bool radianUnits)
{
    return radianUnits ? QStringLiteral("角周波数 [rad/s]") : QStringLiteral("周波数 [Hz]");
}

// A linear gain is a ratio: it has no unit to show.
QString gainAxisTitle(bool linearGain)
{
    return linearGain ? QStringLiteral("ゲイン") : QStringLiteral("ゲイン [dB]");
}

QString phaseAxisTitle(bool radianUnits)
{
    return radianUnits ? QStringLiteral("位相 [rad]") : QStringLiteral("位相 [deg]");
}

QString timeAxisTitle()
{
    return QStringLiteral("時間 [s]");
}

QString levelAxisTitle()
{
    return QStringLiteral("振幅");
}

QString realAxisTitle()
{
    return QStringLiteral("実部");
}

QString imaginaryAxisTitle()
{
    return QStringLiteral("虚部");
}
