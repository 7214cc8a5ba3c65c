#include "analysis/filt_tolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/filt_parameter_check.h"
#include "analysis/number_format.h"
#include "lang/workareas.h"

namespace {

// K1 doubles from the first to the last; K2 is 0, so every time gets the same terms.
constexpr double kFirstK1 = 16;
constexpr double kLastK1 = 4096;
// A starts where the estimate of the discretisation error of a unit
// response, about 2.5 e^(-2A), is below the tolerance, and moves by this much
// (see nextChangeOfA).
constexpr double kEstimateSafety = 2.5;
constexpr double kRiseOfA = 1;
constexpr double kLeastA = 4;
// The search ends after so many trials in a row that bettered nothing: the
// estimate has reached the floor of its rounding.
constexpr int kMostTrialsWithoutGain = 2;

struct TrialResult {
    int pointsAbove = 0;
    double worst = 0;  // the largest finite estimate
    double firstTimeAbove = 0, lastTimeAbove = 0;
};

// The trial's points are in workAreas.filtPoints.
TrialResult assess(const double* errors, int count, double tolerance)
{
    TrialResult result;
    for (int i = 0; i < count; ++i) {
        if (std::isfinite(errors[i]))
            result.worst = std::max(result.worst, errors[i]);
        if (!(errors[i] < tolerance)) {
            const double t = workAreas.filtPoints[i].t;
            if (result.pointsAbove++ == 0)
                result.firstTimeAbove = t;
            result.lastTimeAbove = t;
        }
    }
    return result;
}

bool better(const TrialResult& a, const TrialResult& b)
{
    return a.pointsAbove < b.pointsAbove || (a.pointsAbove == b.pointsAbove && a.worst < b.worst);
}

// Doubling the terms no longer halves the largest estimate: what is left is
// the discretisation error, and A rises; unless the last rise made the
// estimate larger (the rounding of a larger e^A), when A goes back down.
double nextChangeOfA(double worst, double previousWorst, double lastChange)
{
    if (worst <= previousWorst / 2)
        return 0;
    if (lastChange > 0 && worst > previousWorst)
        return -lastChange;
    return kRiseOfA;
}

}  // namespace

void applyFiltChoice(const FiltChoice& choice, AnalysisSettings& s)
{
    s.filtA = choice.a;
    s.filtB = choice.b;
    s.filtK1 = choice.k1;
    s.filtK2 = choice.k2;
}

FiltChoice chooseFiltParameters(const AnalysisSettings& settings, const FiltTrial& trial)
{
    const double tolerance = settings.filtTolerance;
    std::vector<double> errors(kResultCapacity);
    AnalysisSettings candidate = settings;
    candidate.filtA = std::max(kLeastA, std::ceil(0.5 * std::log(kEstimateSafety / tolerance)));
    candidate.filtK1 = kFirstK1;
    candidate.filtK2 = 0;
    FiltChoice chosen;
    TrialResult best;
    double previousWorst = INFINITY;
    double changeOfA = 0;
    int trialsWithoutGain = 0;
    bool lastTrialIsChosen = false;
    while (candidate.filtK1 <= kLastK1 && filtParameterProblem(candidate).empty()) {
        const int count = trial(candidate, errors.data(), chosen.evaluations);
        if (count == 0)
            return chosen;
        ++chosen.trials;
        const TrialResult result = assess(errors.data(), count, tolerance);
        lastTrialIsChosen = chosen.trials == 1 || better(result, best);
        if (lastTrialIsChosen) {
            best = result;
            chosen.a = candidate.filtA;
            chosen.b = candidate.filtB;
            chosen.k1 = candidate.filtK1;
            chosen.k2 = candidate.filtK2;
        }
        trialsWithoutGain = lastTrialIsChosen ? 0 : trialsWithoutGain + 1;
        if (result.pointsAbove == 0 || trialsWithoutGain == kMostTrialsWithoutGain)
            break;
        changeOfA = nextChangeOfA(result.worst, previousWorst, changeOfA);
        candidate.filtA += changeOfA;
        previousWorst = result.worst;
        candidate.filtK1 *= 2;
    }
    if (chosen.trials > 0 && !lastTrialIsChosen) {
        applyFiltChoice(chosen, candidate);
        trial(candidate, errors.data(), chosen.evaluations);
    }
    chosen.reached = chosen.trials > 0 && best.pointsAbove == 0;
    chosen.pointsAbove = best.pointsAbove;
    chosen.firstTimeAbove = best.firstTimeAbove;
    chosen.lastTimeAbove = best.lastTimeAbove;
    return chosen;
}

std::string filtChoiceNote(const FiltChoice& choice, double tolerance)
{
    std::string note = "note: for the error tolerance " + formatDouble("%G", tolerance) +
                       " the run chose FILT A = " + formatDouble("%G", choice.a) +
                       ", K1 = " + formatDouble("%G", choice.k1) + ", K2 = " + formatDouble("%G", choice.k2) +
                       " (" + std::to_string(choice.trials) + " trials, " + std::to_string(choice.evaluations) +
                       " evaluations)";
    if (!choice.reached)
        note += "; the error estimate is at or above it, or unknown, " +
                (choice.pointsAbove == 1 ? "at t = " + formatDouble("%G", choice.firstTimeAbove)
                                         : "at " + std::to_string(choice.pointsAbove) + " times from t = " +
                                               formatDouble("%G", choice.firstTimeAbove) + " to " +
                                               formatDouble("%G", choice.lastTimeAbove));
    return note + " \r\n";
}
