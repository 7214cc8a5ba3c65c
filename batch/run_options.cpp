/*
 * Copies a batch run's options into the analysis, engine, display and canvas settings; an option
 * left unset keeps its setting. The program-range flags, error estimate, tolerance, inversion
 * method and fit flag are always written.
 */
#include "batch/run_options.h"

#include "analysis/engine/evaluation_engine.h"

GraphStyle imageStyle(const CliOptions& o)
{
    if (o.style)
        return *o.style;
    return o.fitGraph ? GRAPH_STYLE_CLASSIC : GRAPH_STYLE_MODERN;
}

void applySetup(const CliOptions& o, AnalysisSettings& s)
{
    // One set of start, end and count options serves both analyses: a Bode run puts them on the
    // sweep, and any other run puts them on the time range.
    const bool bode = o.analysis == CLI_BODE;
    if (o.start)
        (bode ? s.sweepStart : s.timeStart) = *o.start;
    if (o.end)
        (bode ? s.sweepEnd : s.timeEnd) = *o.end;
    if (o.count)
        (bode ? s.sweepCount : s.timeCount) = *o.count;
    if (o.inOmega)
        s.sweepInOmega = *o.inOmega;
    if (o.arithmetic)
        s.sweepArithmetic = *o.arithmetic;
    if (o.filt) {
        s.filtA = (*o.filt)[0];
        s.filtB = (*o.filt)[1];
        s.filtK1 = (*o.filt)[2];
        s.filtK2 = (*o.filt)[3];
    }
    // fromProgram sets only the flag of the analysis being run and clears the other.
    s.useProgramFreq = bode && o.fromProgram ? 1 : 0;
    s.useProgramTime = !bode && o.fromProgram ? 1 : 0;
    s.filtErrorEstimate = o.errorEstimate ? 1 : 0;
    s.filtTolerance = o.tolerance ? *o.tolerance : 0;
    s.inversionMethod = o.inversionMethod;
}

void applyJobs(const CliOptions& o, WorkAreas& w)
{
    // Without jobs the engine settings stay untouched; with jobs, the path is also set to
    // PATH_FASTEST.
    if (o.jobs)
        setEngineSettings(w, EngineSettings{*o.jobs, PATH_FASTEST});
}

void applyDisplay(const CliOptions& o, BodeDisplaySettings& bode, FiltDisplaySettings& filt)
{
    if (o.radianUnits)
        bode.radianUnits = *o.radianUnits;
    if (o.linearGain)
        bode.linearGain = *o.linearGain;
    if (o.phaseUnit)
        bode.phaseUnit = *o.phaseUnit;
    if (o.showMarkers)
        bode.showMarkers = filt.showMarkers = *o.showMarkers;
}

void applyCanvas(const CliOptions& o, ViewData& view)
{
    view.fitGraphToImage = o.fitGraph ? 1 : 0;
    // The graph rectangle stays where the view starts it, as the size dialog leaves it.
    if (o.imageSize)
        view.canvasSize = *o.imageSize;
}

bool parseInversionMethod(const std::string& word, int& method)
{
    const std::pair<const char*, InversionMethod> words[] = {
        {"auto", INVERSION_AUTO}, {"filt", INVERSION_FILT}, {"fourier", INVERSION_FOURIER}};
    for (const auto& [name, value] : words)
        if (word == name) {
            method = value;
            return true;
        }
    return false;
}
