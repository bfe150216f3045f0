// The viewshed following the pointer with Shift held in the main view, on the sheet of Mount
// Whitney: each round one pointer move, the viewshed of the whole sheet worked out again and the
// map drawn and shown with it. "follows_per_second" must stay above 30.

#include <benchmark/benchmark.h>

#include "CommandIds.h"
#include "RunningProgram.h"
#include "mainwin/MainWindow.h"
#include "win/TestSeam.h"

namespace {

void FollowPointerWithShift(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.window();
    window.GoToLocation(36.5785f, 118.2923f);
    win::test::ProcessMessages();
    win::test::SendCommand(window.HWindow, cmd::Viewshed);
    int step = 0;
    for (auto _ : state) {
        // Back and forth along the Sierra's crest near the focus.
        win::test::MovePointerWithShiftTo(window.HWindow, 210 + step % 20, 58 + step % 7);
        win::test::ProcessMessages();
        win::test::ShowClientNow(window.HWindow);
        ++step;
    }
    state.counters["follows_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (window.Shading.computations != step) state.SkipWithError("a move was not followed");
}
BENCHMARK(FollowPointerWithShift)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
