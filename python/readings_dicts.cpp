/*
 * Turns a run's readings into Python dicts. ReadingsDict gathers each value under its key and, for
 * each empty one, a reason in a second dict, which finish() adds under "reasons" once all keys are
 * in. The conversion helpers hand an empty Reading back unchanged, so its own reason reaches the
 * dict. bodeReadingsDict and stepReadingsDict build through ReadingsDict; stabilityDict fills a
 * plain dict with no reasons.
 */
#include "python/readings_dicts.h"

#include <pybind11/complex.h>

#include <cmath>

#include "analysis/loop/closed_loop_stability.h"
#include "analysis/output/closed_loop_listing.h"
#include "analysis/output/readings_listing.h"

namespace py = pybind11;

namespace {

// A reading that nobody gave a reason for still says that it is missing.
constexpr const char* kNoReasonGiven = "the run did not find it";

// The readings under their keys, and beside them under "reasons" why each
// None is None, in the words brenno-cli's notes use.
class ReadingsDict {
public:
    void add(const char* key, const Reading& reading)
    {
        dict_[key] = reading ? py::object(py::float_(*reading)) : py::none();
        // Uses the reading's own reason when it carries one, else the default text.
        if (!reading)
            because(key, reading.whyEmpty() ? reading.whyEmpty() : kNoReasonGiven);
    }
    // A later reason for the same key replaces the earlier one.
    void because(const char* key, const std::string& reason) { reasons_[key] = reason; }
    py::dict& dict() { return dict_; }
    // Call this only after every add and because, so that the reasons are attached under "reasons"
    // next to the keys they explain.
    py::dict finish()
    {
        dict_["reasons"] = reasons_;
        return dict_;
    }

private:
    py::dict dict_;
    py::dict reasons_;
};

// python-control gives the gain margin as a ratio, Brenno in dB.
double ratioOfDecibels(double decibels) { return std::pow(10.0, decibels / 20.0); }

// An empty reading keeps its reason through the conversions.
Reading gainRatio(const Reading& decibels)
{
    // For example, a margin of 6 dB becomes 10^(6/20), about 1.995.
    return decibels ? Reading(ratioOfDecibels(*decibels)) : decibels;
}

Reading reciprocal(const Reading& value)
{
    // A least distance of 0 would make ms infinite, so it becomes an empty reading with its own
    // reason; a distance of 0.5 gives ms 2.
    if (value && *value == 0)
        return Reading::none("the least distance from -1 is 0", nullptr);
    return value ? Reading(1.0 / *value) : value;
}

// The peak's value: overshoot is a percentage of the final value.
Reading peakLevel(const StepReadings& step)
{
    // If the final value is empty, its reason wins over the overshoot's. A final value of 1.0 with
    // 20 percent overshoot gives a peak of 1.2.
    if (!step.finalValue)
        return step.finalValue;
    if (!step.overshoot)
        return step.overshoot;
    return Reading(*step.finalValue * (1 + *step.overshoot / 100));
}

// Each value with its frequency as two lists, the values converted.
void addCrossings(py::dict dict, const char* values, const char* frequencies, const std::vector<MarginAt>& margins,
                  double (*convert)(double))
{
    // The two lists stay parallel: entry i of each belongs to the same margin. Only the values are
    // converted, never the frequencies.
    py::list valueList;
    py::list frequencyList;
    for (const MarginAt& margin : margins) {
        valueList.append(convert(margin.value));
        frequencyList.append(margin.omega);
    }
    dict[values] = valueList;
    dict[frequencies] = frequencyList;
}

// Passed as the converter for margins that are already in the unit the dict uses.
double asIs(double value) { return value; }

// As numpy.roots lists them: a pole as often as its multiplicity.
py::list polesList(const std::vector<ZeroOrPole>& poles)
{
    // A double pole appears twice; a multiplicity of 0 or less adds nothing.
    py::list list;
    for (const ZeroOrPole& pole : poles)
        for (int i = 0; i < pole.multiplicity; ++i)
            list.append(pole.s);
    return list;
}

py::object stableValue(StabilityVerdict verdict)
{
    // Only CannotDecide gives None; every other verdict except Stable gives False.
    if (verdict == StabilityVerdict::CannotDecide)
        return py::none();
    return py::bool_(verdict == StabilityVerdict::Stable);
}

}  // namespace

py::dict bodeReadingsDict(const RunReadings& readings)
{
    const BodeReadings& r = readings.bode;
    ReadingsDict readingsDict;
    readingsDict.add("gm", gainRatio(r.gainMargin));
    readingsDict.add("gm_db", r.gainMargin);
    readingsDict.add("pm", r.phaseMargin);
    readingsDict.add("wpc", r.phaseCrossover);
    readingsDict.add("wgc", r.gainCrossover);
    readingsDict.add("wb", r.bandwidth);
    readingsDict.add("sm", r.stabilityMargin);
    readingsDict.add("wms", r.stabilityMarginOmega);
    readingsDict.add("ms", reciprocal(r.stabilityMargin));
    readingsDict.add("dm", r.delayMargin);
    readingsDict.add("mr_db", r.peakGain);
    readingsDict.add("wr", r.peakOmega);
    // Entries written straight into the dict get no reason, unlike those added through add.
    py::dict& dict = readingsDict.dict();
    addCrossings(dict, "GainMargin", "GMFrequency", r.gainMargins, ratioOfDecibels);
    addCrossings(dict, "PhaseMargin", "PMFrequency", r.phaseMargins, asIs);
    addCrossings(dict, "DelayMargin", "DMFrequency", r.delayMargins, asIs);
    dict["Stable"] = r.closedLoop ? stableValue(r.closedLoop->verdict) : py::none();
    // Stable is None either when there is no closed-loop result or when its verdict is undecided,
    // and each case has its own reason.
    if (dict["Stable"].is_none())
        readingsDict.because("Stable", r.closedLoop ? undecidedLoopMessage(*r.closedLoop) : kNoReasonGiven);
    dict["UnstableClosedLoopPoles"] = r.closedLoop ? polesList(r.closedLoop->unstableClosedLoopPoles) : py::list();
    return readingsDict.finish();
}

py::dict stabilityDict(const ClosedLoopStability& closedLoop)
{
    py::dict dict;
    dict["Stable"] = stableValue(closedLoop.verdict);
    dict["UnstableClosedLoopPoles"] = polesList(closedLoop.unstableClosedLoopPoles);
    dict["OpenLoopUnstablePoles"] = polesList(closedLoop.openLoopUnstablePoles);
    return dict;
}

py::dict stepReadingsDict(const RunReadings& readings)
{
    const StepReadings& r = readings.step;
    ReadingsDict readingsDict;
    readingsDict.add("RiseTime", r.riseTime);
    readingsDict.add("SettlingTime", r.settlingTime);
    readingsDict.add("Overshoot", r.overshoot);
    readingsDict.add("Peak", peakLevel(r));
    readingsDict.add("PeakTime", r.peakTime);
    readingsDict.add("SteadyStateValue", r.finalValue);
    // The estimate is added only when present, so a missing one leaves no key, no None and no
    // reason.
    if (r.maxErrorEstimate)
        readingsDict.dict()["ErrorEstimate"] = *r.maxErrorEstimate;
    return readingsDict.finish();
}

std::string readingsNotTakenReason(ReadingsState state)
{
    // Any state other than READINGS_NOT_PURE gets the general note.
    return state == READINGS_NOT_PURE ? kReadingsNotPureNote : kReadingsNotTakenNote;
}
