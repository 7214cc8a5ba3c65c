#include "analysis/filt/filt_tolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/filt/filt_parameter_check.h"
#include "analysis/output/number_format.h"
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

// The trial's points are points.
TrialResult assess(const TimePoint* points, const double* errors, int count, double tolerance)
{
    TrialResult result;
    for (int i = 0; i < count; ++i) {
        if (std::isfinite(errors[i]))
            result.worst = std::max(result.worst, errors[i]);
        if (!(errors[i] < tolerance)) {
            const double t = points[i].t;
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

namespace {

// The trials in order, with the best so far.
class ParameterSearch {
public:
    ParameterSearch(const AnalysisSettings& settings, const TimePoint* trialPoints, const FiltTrial& trial)
        : tolerance_(settings.filtTolerance), trialPoints_(trialPoints), trial_(trial), candidate_(settings),
          errors_(kResultCapacity)
    {
        candidate_.filtA = std::max(kLeastA, std::ceil(0.5 * std::log(kEstimateSafety / tolerance_)));
        candidate_.filtK1 = kFirstK1;
        candidate_.filtK2 = 0;
    }

    // Ends at once when the run was stopped.
    void run()
    {
        while (candidate_.filtK1 <= kLastK1 && filtParameterProblem(candidate_).empty()) {
            const int count = trial_(candidate_, errors_.data(), chosen_.evaluations);
            if (count == 0)
                return;
            if (takeTrial(assess(trialPoints_, errors_.data(), count, tolerance_)))
                break;
        }
        if (chosen_.trials > 0 && !lastTrialIsChosen_) {
            applyFiltChoice(chosen_, candidate_);
            trial_(candidate_, errors_.data(), chosen_.evaluations);
        }
        chosen_.reached = chosen_.trials > 0 && best_.pointsAbove == 0;
        chosen_.pointsAbove = best_.pointsAbove;
        chosen_.firstTimeAbove = best_.firstTimeAbove;
        chosen_.lastTimeAbove = best_.lastTimeAbove;
    }

    const FiltChoice& chosen() const { return chosen_; }

private:
    // Keeps the trial when it is the best; true when the search ends with it.
    bool takeTrial(const TrialResult& result)
    {
        ++chosen_.trials;
        lastTrialIsChosen_ = chosen_.trials == 1 || better(result, best_);
        if (lastTrialIsChosen_) {
            best_ = result;
            chosen_.a = candidate_.filtA;
            chosen_.b = candidate_.filtB;
            chosen_.k1 = candidate_.filtK1;
            chosen_.k2 = candidate_.filtK2;
        }
        trialsWithoutGain_ = lastTrialIsChosen_ ? 0 : trialsWithoutGain_ + 1;
        if (result.pointsAbove == 0 || trialsWithoutGain_ == kMostTrialsWithoutGain)
            return true;
        changeOfA_ = nextChangeOfA(result.worst, previousWorst_, changeOfA_);
        candidate_.filtA += changeOfA_;
        candidate_.filtK1 *= 2;
        previousWorst_ = result.worst;
        return false;
    }

    const double tolerance_;
    const TimePoint* const trialPoints_;
    const FiltTrial& trial_;
    AnalysisSettings candidate_;
    std::vector<double> errors_;
    FiltChoice chosen_;
    TrialResult best_;
    bool lastTrialIsChosen_ = false;
    int trialsWithoutGain_ = 0;
    double previousWorst_ = INFINITY;
    double changeOfA_ = 0;
};

}  // namespace

FiltChoice chooseFiltParameters(const AnalysisSettings& settings, const TimePoint* trialPoints,
                                const FiltTrial& trial)
{
    ParameterSearch search(settings, trialPoints, trial);
    search.run();
    return search.chosen();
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
