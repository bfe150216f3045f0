// The main window's loads on the bundled data: a full paint of the default main view, a map load
// of a sheet made of four files, and the overview image's rebuild. Each beside the floor any
// drawing pays: filling the same surface once with a solid brush.

#include <benchmark/benchmark.h>

#include <memory>

#include "RunningProgram.h"
#include "SolidFill.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "mainwin/MainWindow.h"
#include "mainwin/MapLoading.h"
#include "render/OverviewImage.h"
#include "terrain/SheetChoice.h"
#include "win/messaging/Messages.h"
#include "win/testseam/TestSeam.h"
#include "win/widgets/WindowScreen.h"

namespace {

// The floor: one solid fill of a surface of the benchmark's size. A fill of a whole surface is
// only written out when a pixel is next read, so one is read.
void SolidFill(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    bench::FillRepeatedly(state, width, height);
}
// The default client area, the overview, the 3D panel; the client area magnified 2 and 3 times
// as the drift steps show it; the 1920 x 1080 client area the turning steps draw.
BENCHMARK(SolidFill)
    ->Args({587, 374})
    ->Args({303, 303})
    ->Args({496, 249})
    ->Args({1174, 748})
    ->Args({1761, 1122})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

// Everything the first paint draws, and showing it, in the default 587 x 374 client area.
void FullPaint(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    window.ShowColors = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        InvalidateRect(window.HWindow, nullptr, false);
        UpdateWindow(window.HWindow);
    }
}
BENCHMARK(FullPaint)->Arg(0)->Arg(1)->ArgName("colors")->Unit(benchmark::kMillisecond);

// The relief turned on as the Terrain menu turns it on: the overview lit and the contours of
// the sheet traced once, before the paints are timed.
void TurnReliefOn(TMainWindow& window, int contourFeet) {
    window.SetHillshade(true);
    window.SetContourInterval(contourFeet);
}

// The same paint with the hillshade and contours every `feet` feet: the map lit and lined, the
// coloured 3D view lit.
void FullPaintWithRelief(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    window.ShowColors = static_cast<std::int16_t>(state.range(0));
    TurnReliefOn(window, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        InvalidateRect(window.HWindow, nullptr, false);
        UpdateWindow(window.HWindow);
    }
}
BENCHMARK(FullPaintWithRelief)
    ->Args({0, 500})
    ->Args({1, 200})
    ->Args({1, 500})
    ->Args({1, 1000})
    ->ArgNames({"colors", "feet"})
    ->Unit(benchmark::kMillisecond);

// The expanded map drawn again at magnification 1, plain or with the hillshade and contours
// every `feet` feet (0: plain).
void ExpandedMap(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    window.Expanded3D = 0;
    window.ExpandedTopo = 1;
    window.LayoutPanels();
    if (state.range(0)) TurnReliefOn(window, static_cast<int>(state.range(0)));
    for (auto _ : state)
        window.Redraw(RedrawTopoView);
}
BENCHMARK(ExpandedMap)
    ->Arg(0)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->ArgName("feet")
    ->Unit(benchmark::kMillisecond);

// A later map load of the sheet at 39 N 122 W: its notice, four map files, the city file and the
// overview image.
void LoadMapOfFourFiles(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    ChooseSheet(36, 117, window.CandidateLatitude, window.CandidateLongitude, window.Slots);
    window.SheetLatitude = window.CandidateLatitude;
    window.SheetLongitude = window.CandidateLongitude;
    for (auto _ : state)
        LoadMap(false, window, window.HWindow, window.Overview.surface);
}
BENCHMARK(LoadMapOfFourFiles)->Unit(benchmark::kMillisecond);

void RebuildWholeOverview(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    for (auto _ : state)
        RebuildOverview(window.Overview.surface, -1);
}
BENCHMARK(RebuildWholeOverview)->Unit(benchmark::kMillisecond);

// One tick of a drift in the default window: the focus frame off and on, the readouts and the
// 3D view. North and south by turns, so the focus stays clear of the edges.
void DriftStepOfTheMainView(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    std::int16_t direction = 0;
    for (auto _ : state) {
        window.DriftDirection = direction;
        window.DriftStep();
        direction = static_cast<std::int16_t>(2 - direction);
    }
}
BENCHMARK(DriftStepOfTheMainView)->Unit(benchmark::kMillisecond);

// A legend swatch recoloured: one band of the overview image rebuilt, the map and the legend
// redrawn, in the expanded map.
void RecolourOneBand(benchmark::State& state) {
    RunningProgram program;
    TMainWindow& window = program.Window();
    window.Expanded3D = 0;
    window.ExpandedTopo = 1;
    window.LayoutPanels();
    COLORREF color = 0x00123456;
    for (auto _ : state) {
        window.SetBandColor(11, color);
        color ^= 0x00FFFFFF;
    }
}
BENCHMARK(RecolourOneBand)->Unit(benchmark::kMillisecond);

}  // namespace
