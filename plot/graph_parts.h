// What the Bode and time graphs share: the text size, axis titles and
// tickers, the curves' pens and marks, and axis ranges that cover the data.
#pragma once
#include <QFont>
#include <QSharedPointer>
#include <qcustomplot.h>

#include "analysis/display_settings.h"

class StepTicker;

struct PlotLook {
    // Text height in pixels; points when drawn at 72 dpi (PDF, SVG).
    double fontPixels = 9;
};

QFont plotFont(const PlotLook& look);
void styleAxis(QCPAxis* axis, const QFont& font, const QString& title, QSharedPointer<QCPAxisTicker> ticker);

struct CurveLook {
    Colorref color = 0;
    int lineWidth = 1;
    bool markers = true;
    bool lines = true;
};
void applyCurveLook(QCPGraph* graph, const CurveLook& look);

// The range of the finite values widened to the ticker's steps; a flat or
// empty curve gets a range around its value.
QCPRange steppedRange(const std::vector<double>& values, const StepTicker& ticker, bool withZero);
// The range of the finite values, exactly.
QCPRange dataRange(const std::vector<double>& values);
