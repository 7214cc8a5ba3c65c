// What the cursor readout reads and how it says it: on a graph of several
// curves, the curve nearest the cursor and its point under the cursor; then
// the values of that point, each read as its axis is titled, the value
// standing before the unit ("ゲイン [dB]" reads "ゲイン −12.35 dB").
#pragma once
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

#include "analysis/model/display_settings.h"
#include "plot/plot_series.h"

class QCPAxis;

// A point of one of a panel's curves; curve is -1 when there is none to read.
struct CurvePoint {
    int curve = -1;
    int point = -1;
};

// The curves' x increase along their points: each is searched about the
// cursor's x, so that the readout keeps up with the mouse over long families.
// The curve whose line passes nearest the cursor in pixels is read, the first
// of those as near (a cursor far from every curve compares them over a short
// stretch of the key axis about it); its point read is the one with a finite
// value nearest the cursor along the key axis, among those the axis shows.
CurvePoint nearestCurvePoint(const std::vector<const Curve*>& curves, const QCPAxis& key, const QCPAxis& value,
                             QPointF cursor);
// Loop curves turn back on themselves: the point nearest the cursor in the
// plane, in pixels, over every curve; none when it lies outside the axes' ranges.
CurvePoint nearestLoopPoint(const std::vector<const Curve*>& curves, const QCPAxis& x, const QCPAxis& y,
                            QPointF cursor);

// Five significant digits unless told, a typographic minus, and never "−0".
QString readoutNumber(double value, int significantDigits = 5);

// The unit in an axis title's brackets, "rad/s" of "角周波数 [rad/s]"; empty when it has none.
QString axisUnit(const QString& axisTitle);

// One line of the readout for a value on the axis titled axisTitle.
QString readoutLine(const QString& axisTitle, double value);

// Frequency, gain and phase in the units the Bode settings show.
QStringList bodeReadout(const BodeDisplaySettings& bode, double frequency, double gain, double phase);
QStringList timeReadout(double time, double level);

// Among several curves the readout ends by naming the one it reads, "(K = 2)";
// a lone curve's readout stays as it is.
QStringList namedReadout(QStringList lines, const QString& curveName, size_t curveCount);
