// The loop of a program for each value of one of its constants: the program
// compiled with the constant's number replaced, as a family's curve of that
// value compiles it, and its probe as L. Every compile starts from the value
// cells as they were when the loop was made, which are put back at the end.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "analysis/loop/root_locus.h"
#include "lang/value_cells.h"

struct ViewData;
struct WorkAreas;
class CapturingHooks;

class ProgramLoop : public ParameterLoop {
public:
    // w holds the program's work areas and outlives the loop; function: the
    // function probed instead of the program's probe, empty for its probe.
    ProgramLoop(WorkAreas& w, std::string programText, std::string constant, std::string function = {});
    ~ProgramLoop() override;

    SPlaneFunction* loopAt(double value, std::string& error) override;

private:
    WorkAreas& areas_;
    std::string constant_;
    std::string function_;
    ValueCells cells_;
    std::unique_ptr<CapturingHooks> hooks_;
    std::unique_ptr<ViewData> view_;
    std::optional<ProbeFunction> probe_;
};
