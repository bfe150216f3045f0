// A drift step at magnification 1, 2 and 3, shown on screen (the window's widget painted from the
// client bitmap), beside showing the whole client area once at that magnification: a magnified
// step should cost no more than the step at 1 plus one such showing.

#include <benchmark/benchmark.h>

#include "RunningProgram.h"
#include "win/testseam/TestSeam.h"
#include "win/widgets/Magnification.h"

namespace {

// The running program with its window magnified by the given factor.
class MagnifiedProgram : public RunningProgram {
public:
    explicit MagnifiedProgram(int factor) {
        Window().Magnify(factor);
        win::test::ProcessMessages();
    }
};

// One drift step east and back west (so the focus stays away from the edge), each shown.
void DriftStepShown(benchmark::State& state) {
    MagnifiedProgram program(static_cast<int>(state.range(0)));
    TMainWindow& window = program.Window();
    window.Drifting = 1;
    for (auto _ : state) {
        window.StepFocus(DriftEast);
        win::test::ShowClientNow(window.HWindow);
        window.StepFocus(DriftWest);
        win::test::ShowClientNow(window.HWindow);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(DriftStepShown)->Arg(1)->Arg(2)->Arg(3)->ArgName("zoom")->Unit(benchmark::kMillisecond);

// Showing the whole client area once: at 1 a copy, above it the scaling to blocks.
void ClientShownOnce(benchmark::State& state) {
    MagnifiedProgram program(static_cast<int>(state.range(0)));
    for (auto _ : state)
        win::test::ExposeClientNow(program.Window().HWindow);
}
BENCHMARK(ClientShownOnce)->Arg(1)->Arg(2)->Arg(3)->ArgName("zoom")->Unit(benchmark::kMillisecond);

}  // namespace
