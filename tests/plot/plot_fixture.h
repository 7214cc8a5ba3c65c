// Runs as the graphs receive them, made from known formulas instead of a program.
#pragma once
#include <cmath>
#include <complex>
#include <memory>

#include "analysis/model/view_data.h"

// The Bode run of 1/(s (s+1)^2) over 0.01..100 rad/s: its phase passes
// -180 degrees, where a wrapped phase would jump a full turn.
inline std::unique_ptr<ViewData> thirdOrderBodeRun(int count = 120)
{
    auto view = std::make_unique<ViewData>();
    view->graphMode = GRAPH_BODE;
    view->pointCount = count;
    view->bode.linearFreqAxis = 0;
    for (int i = 0; i < count; ++i) {
        const double omega = 0.01 * std::pow(1e4, i / double(count - 1));
        const std::complex<double> s(0, omega);
        const std::complex<double> value = 1.0 / (s * (s + 1.0) * (s + 1.0));
        view->frequencyPoints[i] = FrequencyPoint{omega, q_complex(value.real(), value.imag())};
    }
    return view;
}

// The impulse response of 1/(s^2 + 0.6 s + 1) over 0.1..9.9 s.
inline std::unique_ptr<ViewData> dampedTimeRun(int count = 99)
{
    auto view = std::make_unique<ViewData>();
    view->graphMode = GRAPH_FILT;
    view->pointCount = count;
    for (int i = 0; i < count; ++i) {
        const double t = 0.1 * (i + 1);
        const double damped = std::sqrt(1 - 0.09);
        view->timePoints[i] = TimePoint{t, std::exp(-0.3 * t) * std::sin(damped * t) / damped};
    }
    return view;
}

// The readings of thirdOrderBodeRun: the phase crosses -180 degrees at 1 rad/s,
// where the gain is 1/2; the gain crosses 0 dB at 0.682 rad/s, where the phase
// is -158.6 degrees. The bandwidth and the peak are made up, for a mark of
// each kind; the peak's label has the curve close above and right of it.
inline RunReadings marginReadings()
{
    RunReadings readings;
    readings.state = READINGS_TAKEN;
    readings.bode.phaseCrossover = 1.0;
    readings.bode.gainMargin = 20 * std::log10(2.0);
    readings.bode.gainCrossover = 0.6823;
    readings.bode.phaseMargin = 21.4;
    readings.bode.bandwidth = 0.5;
    readings.bode.peakOmega = 0.05;
    readings.bode.peakGain = 26;
    return readings;
}
