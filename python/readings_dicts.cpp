#include "python/readings_dicts.h"

#include <cmath>

#include "analysis/output/readings_listing.h"

namespace py = pybind11;

namespace {

py::object valueOf(const Reading& reading) { return reading ? py::object(py::float_(*reading)) : py::none(); }

// python-control gives the gain margin as a ratio, Brenno in dB.
Reading gainRatio(const Reading& decibels)
{
    return decibels ? Reading(std::pow(10.0, *decibels / 20.0)) : Reading();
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
