#include "python/readings_dicts.h"

#include <pybind11/complex.h>

#include <cmath>

#include "analysis/loop/closed_loop_stability.h"
#include "analysis/output/readings_listing.h"

namespace py = pybind11;

namespace {

py::object valueOf(const Reading& reading) { return reading ? py::object(py::float_(*reading)) : py::none(); }

// python-control gives the gain margin as a ratio, Brenno in dB.
double ratioOfDecibels(double decibels) { return std::pow(10.0, decibels / 20.0); }

Reading gainRatio(const Reading& decibels)
{
    return decibels ? Reading(ratioOfDecibels(*decibels)) : Reading();
}

Reading reciprocal(const Reading& value)
{
    return value && *value != 0 ? Reading(1.0 / *value) : Reading();
}

// The peak's value: overshoot is a percentage of the final value.
Reading peakLevel(const StepReadings& step)
{
    if (!step.finalValue || !step.overshoot)
        return Reading();
    return Reading(*step.finalValue * (1 + *step.overshoot / 100));
}

// Each value with its frequency as two lists, the values converted.
void addCrossings(py::dict& dict, const char* values, const char* frequencies, const std::vector<MarginAt>& margins,
                  double (*convert)(double))
{
    py::list valueList;
    py::list frequencyList;
    for (const MarginAt& margin : margins) {
        valueList.append(convert(margin.value));
        frequencyList.append(margin.omega);
    }
    dict[values] = valueList;
    dict[frequencies] = frequencyList;
}

double asIs(double value) { return value; }

// As numpy.roots lists them: a pole as often as its multiplicity.
py::list polesList(const std::vector<ZeroOrPole>& poles)
{
    py::list list;
    for (const ZeroOrPole& pole : poles)
        for (int i = 0; i < pole.multiplicity; ++i)
            list.append(pole.s);
    return list;
}

py::object stableValue(StabilityVerdict verdict)
{
    if (verdict == StabilityVerdict::CannotDecide)
        return py::none();
    return py::bool_(verdict == StabilityVerdict::Stable);
}

}  // namespace

py::dict bodeReadingsDict(const RunReadings& readings)
{
    const BodeReadings& r = readings.bode;
    py::dict dict;
    dict["gm"] = valueOf(gainRatio(r.gainMargin));
    dict["gm_db"] = valueOf(r.gainMargin);
    dict["pm"] = valueOf(r.phaseMargin);
    dict["wpc"] = valueOf(r.phaseCrossover);
    dict["wgc"] = valueOf(r.gainCrossover);
    dict["wb"] = valueOf(r.bandwidth);
    dict["sm"] = valueOf(r.stabilityMargin);
    dict["wms"] = valueOf(r.stabilityMarginOmega);
    dict["ms"] = valueOf(reciprocal(r.stabilityMargin));
    dict["dm"] = valueOf(r.delayMargin);
    dict["mr_db"] = valueOf(r.peakGain);
    dict["wr"] = valueOf(r.peakOmega);
    addCrossings(dict, "GainMargin", "GMFrequency", r.gainMargins, ratioOfDecibels);
    addCrossings(dict, "PhaseMargin", "PMFrequency", r.phaseMargins, asIs);
    addCrossings(dict, "DelayMargin", "DMFrequency", r.delayMargins, asIs);
    dict["Stable"] = r.closedLoop ? stableValue(r.closedLoop->verdict) : py::none();
    dict["UnstableClosedLoopPoles"] = r.closedLoop ? polesList(r.closedLoop->unstableClosedLoopPoles) : py::list();
    return dict;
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
    py::dict dict;
    dict["RiseTime"] = valueOf(r.riseTime);
    dict["SettlingTime"] = valueOf(r.settlingTime);
    dict["Overshoot"] = valueOf(r.overshoot);
    dict["Peak"] = valueOf(peakLevel(r));
    dict["PeakTime"] = valueOf(r.peakTime);
    dict["SteadyStateValue"] = valueOf(r.finalValue);
    if (r.maxErrorEstimate)
        dict["ErrorEstimate"] = *r.maxErrorEstimate;
    return dict;
}

std::string readingsNotTakenReason(ReadingsState state)
{
    return state == READINGS_NOT_PURE ? kReadingsNotPureNote : kReadingsNotTakenNote;
}
