// The axis titles of the modern graph: the quantity and, in brackets, the
// unit the graph currently shows.
#pragma once
#include <QString>

QString frequencyAxisTitle(bool radianUnits);
QString gainAxisTitle(bool linearGain);
QString phaseAxisTitle(bool radianUnits);
QString timeAxisTitle();
QString levelAxisTitle();
QString realAxisTitle();
QString imaginaryAxisTitle();
