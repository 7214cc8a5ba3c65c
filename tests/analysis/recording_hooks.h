// Hooks that record what a run hands to the GUI, in order.
#pragma once
#include <string>
#include <vector>

#include "analysis/run/run_hooks.h"

// Holds the arguments of the last SetBodeAnalysisValues call, in parameter order, so a test can
// compare them field by field.
struct BodeAnalysisPush {
    double start, end;
    int count, inOmega, arithmetic;
};

// Holds the eleven arguments of the last SetBodeGraphValues call, in parameter order.
struct BodeGraphPush {
    int showGain, showPhase;
    double freqAxisMin, freqAxisMax;
    int radianUnits, linearFreqAxis;
    double dbRef, dbDiv, linGainMin, linGainMax;
    int linearGain;
};

// Holds the arguments of the last SetFiltAnalysisValues call, in parameter order.
struct FiltAnalysisPush {
    double start, end;
    int count;
    double a, b, k1, k2;
};

// Holds the four axis bounds of the last SetFiltGraphValues call.
struct FiltGraphPush {
    double timeAxisMin, timeAxisMax, levelMin, levelMax;
};

// Most hooks append a fixed name to events, so a test can check the order of calls. The hooks that
// carry data also keep their last argument, and each new call overwrites the one before.
// EditorText returns the text given at construction, and TakesReadings answers from takesReadings.
// Neither of these adds an event.
class RecordingHooks : public AnalysisHooks {
public:
    explicit RecordingHooks(std::string text) : editorText(std::move(text)) {}

    std::string EditorText() override { return editorText; }
    void SetCompileOutput(const std::string& utf8) override
    {
        compileOutput = utf8;
        events.push_back("output");
    }
    void ResetCodeListing() override { events.push_back("reset code"); }
    void ClearResultListing() override { events.push_back("clear results"); }
    void ShowCodeListing(const Listing& listing) override
    {
        codeListing = listing;
        events.push_back("code listing");
    }
    void ShowResultListing(const Listing& listing) override
    {
        resultListing = listing;
        events.push_back("result listing");
    }
    void SetBodeAnalysisValues(double start, double end, int count, int inOmega, int arithmetic) override
    {
        bodeAnalysis = BodeAnalysisPush{start, end, count, inOmega, arithmetic};
        events.push_back("bode analysis values");
    }
    void SetBodeGraphValues(int showGain, int showPhase, double freqAxisMin, double freqAxisMax, int radianUnits,
                            int linearFreqAxis, double dbRef, double dbDiv, double linGainMin, double linGainMax,
                            int linearGain) override
    {
        bodeGraph = BodeGraphPush{showGain,       showPhase, freqAxisMin, freqAxisMax, radianUnits, linearFreqAxis,
                                  dbRef,          dbDiv,     linGainMin,  linGainMax,  linearGain};
        events.push_back("bode graph values");
    }
    void SetFiltAnalysisValues(double start, double end, int count, double a, double b, double k1,
                               double k2) override
    {
        filtAnalysis = FiltAnalysisPush{start, end, count, a, b, k1, k2};
        events.push_back("filt analysis values");
    }
    void SetFiltGraphValues(double timeAxisMin, double timeAxisMax, double levelMin, double levelMax) override
    {
        filtGraph = FiltGraphPush{timeAxisMin, timeAxisMax, levelMin, levelMax};
        events.push_back("filt graph values");
    }
    bool TakesReadings() const override { return takesReadings; }
    // Keeps the listing but adds no event, so readings never appear in the events sequence.
    void ShowReadings(const Listing& listing) override { readingsListing = listing; }
    void RepaintView() override { events.push_back("repaint"); }
    void ShowStopMessage(const std::string& utf8) override
    {
        stopMessage = utf8;
        events.push_back("stop message");
    }
    // The cursor calls are recorded like the others. A stopped run is expected to leave only
    // "wait" and "end wait".
    void BeginWaitCursor() override { events.push_back("wait"); }
    void EndWaitCursor() override { events.push_back("end wait"); }

    std::string editorText;
    std::string compileOutput;
    std::string stopMessage;
    Listing codeListing;
    Listing resultListing;
    Listing readingsListing;
    // TakesReadings returns this value, which is true unless a test changes it.
    bool takesReadings = true;
    // Value-initialised, so a record whose hook was never called compares as all zeros.
    BodeAnalysisPush bodeAnalysis{};
    BodeGraphPush bodeGraph{};
    FiltAnalysisPush filtAnalysis{};
    FiltGraphPush filtGraph{};
    // Holds the fixed names pushed by the hooks, in call order, for example "result listing",
    // "code listing", "repaint" after RefreshListings.
    std::vector<std::string> events;
};
