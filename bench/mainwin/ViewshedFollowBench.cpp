// The viewshed following the pointer with Shift held, on the sheet of Mount Whitney: each round
// one pointer move, the viewshed of the whole sheet worked out again and the map drawn and shown
// with it. In the main view "follows_per_second" must stay above 30; the expanded map in a
// 1280 x 720 window is shown for comparison.

#include <benchmark/benchmark.h>

#include "CommandIds.h"
#include "RunningProgram.h"
#include "mainwin/MainWindow.h"
#include "win/testseam/TestSeam.h"

namespace {

void FollowPointerWithShift(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    const bool expanded = state.range(0) != 0;
    if (expanded) {
        win::test::ResizeClient(window.HWindow, 1280, 720);
        win::test::SendCommand(window.HWindow, cmd::ExpandTopographicView);
    }
    window.GoToLocation(36.5785f, 118.2923f);
    win::test::ProcessMessages();
    win::test::SendCommand(window.HWindow, cmd::Viewshed);
    // Near Mount Whitney on the map: column 282, row 145 of the sheet of 39 N 123 W.
    const Rect16& map = window.TopoRect;
    const int x = map.left + 282 * (map.right - map.left) / 600;
    const int y = map.top + 145 * (map.bottom - map.top) / 300;
    int step = 0;
    for (auto _ : state) {
        // Back and forth along the Sierra's crest.
        win::test::MovePointerWithShiftTo(window.HWindow, x - 10 + step % 20, y - 3 + step % 7);
        win::test::ProcessMessages();
        win::test::ShowClientNow(window.HWindow);
        ++step;
    }
    state.counters["follows_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (window.Shading.computations != step) state.SkipWithError("a move was not followed");
}
BENCHMARK(FollowPointerWithShift)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("expanded")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
