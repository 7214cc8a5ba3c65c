// The appearance of the Bode and time-response graphs (fonts live with the GUI).
#pragma once
#include <cstdint>

// Colours are 0x00BBGGRR.
using Colorref = uint32_t;

constexpr Colorref rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr unsigned redOf(Colorref c) { return c & 0xFF; }
constexpr unsigned greenOf(Colorref c) { return (c >> 8) & 0xFF; }
constexpr unsigned blueOf(Colorref c) { return (c >> 16) & 0xFF; }

// The classic graph is drawn line by line as it always was; the modern one
// fills its picture with report-style axes.
enum GraphStyle { GRAPH_STYLE_CLASSIC = 0, GRAPH_STYLE_MODERN = 1 };

// The modern graph's phase unit: paired with the frequency unit as
// radianUnits pairs them (the classic graph always is), or degrees or
// radians whatever the frequency's unit, as reports often show rad/s with degrees.
enum PhaseUnit { PHASE_UNIT_PAIRED = 0, PHASE_UNIT_DEGREES = 1, PHASE_UNIT_RADIANS = 2 };

// showMarkers: 0 no point marks; 1 (the pane's check) marks on every point
// in the classic graph, and in the modern one where the points lie apart or
// the lines are off; this value, marks on every point in both.
constexpr int kMarkersOnEveryPoint = 2;

struct BodeDisplaySettings {
    double dbRef = 10.0;       // dB at the top edge of the dB axis
    double dbDiv = 5.0;        // dB per division; the axis has ten
    double linGainMax = 2.0;
    double linGainMin = 0.0;
    double freqAxisMin = 0.1;  // in the unit chosen by radianUnits
    double freqAxisMax = 20.0;
    int linearGain = 1;
    int linearFreqAxis = 1;
    int phaseRange = 0;        // 0: -360..0 degrees, 1: -180..+180
    int radianUnits = 1;       // 1: rad/s and radians, 0: Hz and degrees
    int lineWidth = 2;
    int showGain = 1;
    int showPhase = 1;
    Colorref gainColor = 0x0000FF;
    Colorref phaseColor = 0xFF0000;
    int showMarkers = 1;       // see kMarkersOnEveryPoint
    int showLines = 1;
    int showNumbers = 0;
    int showReadings = 0;      // mark the margins, bandwidth and peak on the graph
    int phaseUnit = PHASE_UNIT_PAIRED;  // the modern graph's
};

// Whether the modern graph and its readings show the phase in radians.
inline bool phaseInRadians(const BodeDisplaySettings& bode)
{
    return bode.phaseUnit == PHASE_UNIT_PAIRED ? bode.radianUnits != 0 : bode.phaseUnit == PHASE_UNIT_RADIANS;
}

struct FiltDisplaySettings {
    double timeAxisMin = 0.0;
    double timeAxisMax = 10.0;
    double levelMin = 0.0;
    double levelMax = 2.0;
    int lineWidth = 2;
    Colorref curveColor = 0;
    int showMarkers = 1;
    int showLines = 1;
    int showNumbers = 0;
};
