// Turning the 3D view as a drag or a held Shift+bracket turns it, in a 1920 x 1080 client area
// with colours on, in the main view and in the expanded 3D display: each step asks for a new
// heading, the message loop draws it (the compass, the readouts and the view) and the window
// shows it. The counter "pictures_per_s" must stay at 60 or more for turning to keep up with
// the screen.

#include <benchmark/benchmark.h>

#include "CommandIds.h"
#include "RunningProgram.h"
#include "win/testseam/TestSeam.h"

namespace {

void TurnStepShown(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    win::test::ResizeClient(window.HWindow, 1920, 1080);
    win::test::ProcessMessages();
    if (state.range(0) != 0) win::test::SendCommand(window.HWindow, cmd::Expand3DDisplay);
    window.ShowColors = 1;
    win::test::ProcessMessages();
    double heading = 10.0;
    for (auto _ : state) {
        heading += 1.5;
        window.TurnViewTo(heading);
        win::test::ProcessMessages();
        win::test::ShowClientNow(window.HWindow);
    }
    state.counters["pictures_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TurnStepShown)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("expanded")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
