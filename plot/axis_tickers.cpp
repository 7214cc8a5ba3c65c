/*
 * Implements the two QCustomPlot tickers by turning the lists from tick_marks.h into QCustomPlot
 * vectors. DecadeTicker hands over to a round 1-2-5 StepTicker when the lower end is not positive
 * or fewer than two decades lie in the range. Neither ticker uses the locale, format character or
 * precision that QCustomPlot passes in.
 */
#include "plot/axis_tickers.h"

#include <algorithm>

#include "plot/tick_marks.h"

namespace {

QVector<double> toVector(const std::vector<double>& values)
{
    return QVector<double>(values.begin(), values.end());
}

}  // namespace

void DecadeTicker::generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                            QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    // Less than a decade shown: round linear steps say more than one or no label.
    if (range.lower <= 0 || decadesWithin(range.lower, range.upper).size() < 2) {
        StepTicker(StepRule::Round125).generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        return;
    }
    // Only the decades are labelled; the minor ticks stay unlabelled.
    ticks = toVector(decadesWithin(range.lower, range.upper));
    if (subTicks)
        *subTicks = toVector(decadeMinorsWithin(range.lower, range.upper));
    if (tickLabels) {
        tickLabels->clear();
        for (double tick : ticks)
            tickLabels->append(QString::fromStdString(decadeLabel(tick)));
    }
}

double StepTicker::stepFor(double span) const
{
    // The tick count caps the steps, and stepsThatFit_ can lower that cap but never raise it.
    // Example: a tick count of 5 with stepsThatFit 3 gives 3.
    const int maxSteps = stepsThatFit_ > 0 ? std::min(tickCount(), stepsThatFit_) : tickCount();
    switch (rule_) {
    case StepRule::Decibel:
        return decibelStep(span, maxSteps);
    case StepRule::PhaseDegrees:
        return phaseStep(span, false, maxSteps);
    case StepRule::PhaseRadians:
        return phaseStep(span, true, maxSteps);
    // Round125 falls through to roundStep below, so every rule returns a step.
    case StepRule::Round125:
        break;
    }
    return roundStep(span, maxSteps);
}

void StepTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                          QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    const double step = stepFor(range.size());
    ticks = toVector(multiplesWithin(range.lower, range.upper, step));
    if (subTicks)
        subTicks->clear();
    if (!tickLabels)
        return;
    // Radian axes get fractions of pi as labels only when quarterPiStep accepts the step;
    // otherwise they get plain numbers.
    const bool piLabels = rule_ == StepRule::PhaseRadians && quarterPiStep(step);
    tickLabels->clear();
    for (double tick : ticks)
        tickLabels->append(QString::fromStdString(piLabels ? piFractionLabel(tick) : stepLabel(tick, step)));
}
