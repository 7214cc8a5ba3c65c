// The window following a tuning slider: from a slider's new number to the
// modern graph drawn again and painted, for a 2047-point Bode run with its
// readings and for an 80-point FILT run, in a 1400x900 window. Each
// iteration is one update; "updates" is their rate (the target is 30 a
// second), "gui_ms" the GUI thread's processor time per update (the target
// is under 10 ms), the engine's threads not counted.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSlider>
#include <ctime>

#include "app/main_frame.h"
#include "gui/commands/command_ids.h"
#include "panes/edit_text_wnd.h"
#include "panes/tuning_wnd.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace {

const char kBodeLoop[] =
    "K = 2;\r\nT = 0.5;\r\nL(s) = K*exp(-s*T)/(s*(s+1)*(1+0.1*s));\r\nFREQ 0.01, 100, 2047, GEO;\r\nPROBE L(s);\r\n";
const char kStep[] =
    "Z = 0.5;\r\nG(s) = 1/(s*(s*s + 2*Z*s + 1));\r\nTIME 0.1, 20, 80;\r\nFILT 4.0, 0.0, 4.0, 0.2;\r\nPROBE G(s);\r\n";

double guiThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Waits for the run of the slider's number and the graph drawn from it.
void waitForGraph(CMainFrame& frame, const bool& redrawn)
{
    while (!(redrawn && frame.view()->TuningSettled()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();  // the window's paint
}

void tune(benchmark::State& state, const char* program, int analysis, const char* constant)
{
    CMainFrame frame;
    frame.resize(1400, 900);
    frame.view()->ChooseGraphStyle(GRAPH_STYLE_MODERN);
    frame.show();
    frame.editTextWnd()->SetText(QString::fromUtf8(program));
    frame.view()->data().settings.useProgramFreq = 1;
    frame.view()->data().settings.useProgramTime = 1;
    frame.OnCommand(analysis);
    bool redrawn = true;  // the first run is not timed
    waitForGraph(frame, redrawn);
    QObject::connect(frame.view()->modernGraph(), &ModernGraphHost::redrawn, [&redrawn] { redrawn = true; });
    QSlider* slider = frame.tuningWnd()->slider(QString::fromUtf8(constant));
    slider->setSliderDown(true);
    int position = slider->value();
    double guiSeconds = 0;
    for (auto _ : state) {
        position = position >= 900 ? 100 : position + 7;
        redrawn = false;
        const double start = guiThreadSeconds();
        slider->setValue(position);
        waitForGraph(frame, redrawn);
        guiSeconds += guiThreadSeconds() - start;
    }
    slider->setSliderDown(false);
    state.counters["updates"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["gui_ms"] = guiSeconds * 1e3 / static_cast<double>(state.iterations());
}

void bodeWithReadings(benchmark::State& state) { tune(state, kBodeLoop, ID_BODE_ANALYSIS, "K"); }
void filtStep(benchmark::State& state) { tune(state, kStep, ID_FILT_ANALYSIS, "Z"); }

BENCHMARK(bodeWithReadings)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(filtStep)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
