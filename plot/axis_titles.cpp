/*
 * Builds the translated axis titles, each naming a quantity followed, where it has one, by its
 * unit in brackets at the end.
 */
#include "plot/axis_titles.h"

#include <QCoreApplication>

QString frequencyAxisTitle(bool radianUnits)
{
    // The unit must close the title: the cursor readout splits it off at " [" only when the title
    // ends with ']'.
    return radianUnits ? QCoreApplication::translate("Graph", "角周波数 [rad/s]")
                       : QCoreApplication::translate("Graph", "周波数 [Hz]");
}

// A linear gain is a ratio: it has no unit to show.
QString gainAxisTitle(bool linearGain)
{
    return linearGain ? QCoreApplication::translate("Graph", "ゲイン")
                      : QCoreApplication::translate("Graph", "ゲイン [dB]");
}

QString phaseAxisTitle(bool radianUnits)
{
    return radianUnits ? QCoreApplication::translate("Graph", "位相 [rad]")
                       : QCoreApplication::translate("Graph", "位相 [deg]");
}

QString timeAxisTitle() { return QCoreApplication::translate("Graph", "時間 [s]"); }

QString levelAxisTitle() { return QCoreApplication::translate("Graph", "振幅"); }

QString realAxisTitle() { return QCoreApplication::translate("Graph", "実部"); }

QString imaginaryAxisTitle() { return QCoreApplication::translate("Graph", "虚部"); }
