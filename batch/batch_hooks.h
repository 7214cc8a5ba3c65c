// What a run shows, kept for brenno-cli or the Python module to report: the
// compile output and any message box text. Panes, repaints and the cursor
// have no counterpart here.
#pragma once
#include <string>

#include "analysis/run/quiet_hooks.h"

class BatchHooks : public QuietHooks {
public:
    using QuietHooks::QuietHooks;

    void SetCompileOutput(const std::string& utf8) override { compileOutput = utf8; }
    void ShowStopMessage(const std::string& utf8) override { stopMessage = utf8; }
    bool TakesReadings() const override { return takesReadings; }
    bool DrawsBodeGraph() const override { return drawsBodeGraph; }

    std::string compileOutput;
    std::string stopMessage;
    bool takesReadings = false;
    bool drawsBodeGraph = false;
};
