/*
 * Copies a settings pane's values into the view's data, split between run settings in
 * view.settings and drawing settings in view.bode or view.filt. Each function is a plain
 * field-by-field assignment with no checks, so whatever the pane holds reaches the view as it is.
 * Pane fields not named here, such as the graph font, the graph style and the family texts, are
 * left untouched by these functions.
 */
#include "panes/pane_values_copy.h"

void copyBodePaneValues(const BodePaneValues& pane, ViewData& view)
{
    // run and graph are references, so each assignment writes straight into view.
    AnalysisSettings& run = view.settings;
    BodeDisplaySettings& graph = view.bode;
    run.sweepStart = pane.sweepStart;
    run.sweepEnd = pane.sweepEnd;
    run.sweepCount = pane.sweepCount;
    run.sweepInOmega = pane.sweepInOmega;
    run.sweepArithmetic = pane.sweepArithmetic;
    run.useProgramFreq = pane.useProgramFreq;
    graph.showGain = pane.showGain;
    graph.showPhase = pane.showPhase;
    graph.lineWidth = pane.lineWidth;
    graph.freqAxisMin = pane.freqAxisMin;
    graph.freqAxisMax = pane.freqAxisMax;
    graph.radianUnits = pane.radianUnits;
    graph.linearFreqAxis = pane.linearFreqAxis;
    graph.dbRef = pane.dbRef;
    graph.dbDiv = pane.dbDiv;
    graph.linGainMax = pane.linGainMax;
    graph.linGainMin = pane.linGainMin;
    graph.linearGain = pane.linearGain;
    graph.phaseRange = pane.phaseRange;
    graph.gainColor = pane.gainColor;
    graph.phaseColor = pane.phaseColor;
    graph.showMarkers = pane.showMarkers;
    graph.showLines = pane.showLines;
    graph.showNumbers = pane.showNumbers;
    graph.showReadings = pane.showReadings;
}

void copyFiltPaneValues(const FiltPaneValues& pane, ViewData& view)
{
    AnalysisSettings& run = view.settings;
    FiltDisplaySettings& graph = view.filt;
    run.timeStart = pane.timeStart;
    run.timeEnd = pane.timeEnd;
    run.timeCount = pane.timeCount;
    run.filtA = pane.filtA;
    run.filtB = pane.filtB;
    run.filtK1 = pane.filtK1;
    run.filtK2 = pane.filtK2;
    run.useProgramTime = pane.useProgramTime;
    // The error estimate, tolerance and inversion method are run settings, so they go to
    // view.settings rather than view.filt.
    run.filtErrorEstimate = pane.filtErrorEstimate;
    run.filtTolerance = pane.filtTolerance;
    run.inversionMethod = pane.inversionMethod;
    graph.timeAxisMin = pane.timeAxisMin;
    graph.timeAxisMax = pane.timeAxisMax;
    graph.levelMin = pane.levelMin;
    graph.levelMax = pane.levelMax;
    graph.lineWidth = pane.lineWidth;
    graph.curveColor = pane.curveColor;
    graph.showMarkers = pane.showMarkers;
    graph.showLines = pane.showLines;
    graph.showNumbers = pane.showNumbers;
}
