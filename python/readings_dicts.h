// A run's readings as dicts keyed as python-control keys them, so that code
// written for its stability_margins and step_info reads Brenno's readings.
// A reading that does not exist is None, and the dict's "reasons" maps its
// key to why, in the words of brenno-cli's notes.
#pragma once
#include <pybind11/pybind11.h>

#include <string>

#include "analysis/model/readings.h"

// gm (a gain ratio, as python-control gives it) and gm_db, pm (degrees), wpc,
// wgc, wb, sm, wms, ms (1/sm), dm (delay margin, s), mr_db and wr (the peak
// gain and where it lies); frequencies in rad/s. Beside them, as MATLAB's
// allmargin names them, every crossing: GainMargin (ratios) at GMFrequency,
// PhaseMargin at PMFrequency, DelayMargin at DMFrequency; Stable (None when
// it could not be decided) and UnstableClosedLoopPoles.
pybind11::dict bodeReadingsDict(const RunReadings& readings);

// Stable, UnstableClosedLoopPoles and OpenLoopUnstablePoles, each pole as
// often as its multiplicity, of a loop that was decided.
pybind11::dict stabilityDict(const ClosedLoopStability& closedLoop);
// RiseTime, SettlingTime, Overshoot (percent), Peak, PeakTime,
// SteadyStateValue, and ErrorEstimate when the run estimated the error.
pybind11::dict stepReadingsDict(const RunReadings& readings);

// Why a run took no readings at all, as brenno-cli says it.
std::string readingsNotTakenReason(ReadingsState state);
