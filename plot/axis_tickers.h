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
    // At most this many steps where the axis is too short for the tick count's labels; 0: no limit.
    void setStepsThatFit(int steps) { stepsThatFit_ = steps; }
    int stepsThatFit() const { return stepsThatFit_; }
    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override;

private:
    StepRule rule_;
    int stepsThatFit_ = 0;
};
