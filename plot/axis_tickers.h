// QCustomPlot tickers that place and label ticks by the rules of tick_marks.h.
// The ticker's tick count is the most steps an axis takes.
#pragma once
#include <qcustomplot.h>

// Decades labelled 10ⁿ with unlabelled minor ticks at 2..9 times each decade.
class DecadeTicker : public QCPAxisTicker {
public:
    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override;
};

enum class StepRule { Round125, Decibel, PhaseDegrees, PhaseRadians };

// Multiples of a round step that the rule picks for the axis span.
class StepTicker : public QCPAxisTicker {
public:
    explicit StepTicker(StepRule rule) : rule_(rule) {}
    // The step the rule picks for a span, also used to round an axis range outward.
    double stepFor(double span) const;
    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override;

private:
    StepRule rule_;
};
