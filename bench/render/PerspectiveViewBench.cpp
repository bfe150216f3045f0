// The 3D view on the bundled sheet 50 N 125 W (the default 100-mile focus), in the main view's
// panel and in panels of 1920 x 1080, 3840 x 2000 and 7680 x 4000 (to see how the cost grows with
// the pixels), with colours off and on, and looking each of the four ways. Each reports, as the
// counter "x_fill", its time over the floor any drawing of that size pays: one solid fill of the
// view's off-screen surface (1.25 times the panel's width), timed in the same run. Beside the
// turned views, the same pictures drawn looking north at the grid turned about: what a turned
// view costs beyond that is the walk's, not the picture's. And the view at headings between the
// quarter directions against the same view looking north.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "SolidFill.h"
#include "TempDirectory.h"
#include "TurnedGrid.h"
#include "gdi/Bitmap.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "palette/Palettes.h"
#include "render/MainWindowState.h"
#include "render/PerspectiveView.h"
#include "terrain/ElevationGrid.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"
#include "view/ViewHeading.h"

namespace {

using Clock = std::chrono::steady_clock;

// The main window's state over the loaded sheet 50 N 125 W, with the 3D panel at the right of
// a client area that leaves it width x height.
MainWindowState LoadedState(int width, int height) {
    static const bool loaded = [] {
        TempDirectory directory;
        TempDirectory::CopyBundledData();
        MainWindowState probe;
        ChooseSheet(47, 120, probe.CandidateLatitude, probe.CandidateLongitude, probe.Slots);
        DecodeSheetFiles(probe.Slots);
        return true;
    }();
    (void)loaded;
    MainWindowState state;
    InitPalettes(state);
    state.View3DRect = Rect16(91, 125, 91 + width, 125 + height);
    state.ClientWidth = static_cast<std::int16_t>(91 + width);
    state.ClientHeight = static_cast<std::int16_t>(125 + height);
    UpdateFocusArea(state);
    return state;
}

// The floor on its own: one solid fill of the off-screen surface of a panel of that size.
void SurfaceFill(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)) * 5 / 4;
    const int height = static_cast<int>(state.range(1));
    bench::FillRepeatedly(state, width, height);
}
BENCHMARK(SurfaceFill)
    ->Args({496, 249})
    ->Args({1920, 1080})
    ->Args({3840, 2000})
    ->Args({7680, 4000})
    ->ArgNames({"w", "h"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

// Times the 3D view of a panel of the given size looking the given way, with colours off or on,
// and reports it beside one solid fill of the view's off-screen surface.
void Time3DView(benchmark::State& state, int width, int height, ViewDirection look,
                std::int16_t colors) {
    MainWindowState view = LoadedState(width, height);
    view.LookDirection = look;
    view.ShowColors = colors;
    gdi::Bitmap client(91 + width, 125 + height, 0x00FFFFFF);
    const HDC dc = gdi::CreateSurfaceDC(&client);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Draw3DView(dc, view);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    gdi::ReleaseSurfaceDC(dc);
    const double mean = total / static_cast<double>(state.iterations());
    const double fill = bench::FillMilliseconds(width * 5 / 4, height);
    state.counters["fill_ms"] = fill;
    state.counters["x_fill"] = mean / fill;
}
void Draw3DView(benchmark::State& state) {
    Time3DView(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
               ViewDirection::North, static_cast<std::int16_t>(state.range(2)));
}
BENCHMARK(Draw3DView)
    ->Args({496, 249, 0})
    ->Args({496, 249, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2000, 0})
    ->Args({3840, 2000, 1})
    ->Args({7680, 4000, 0})
    ->Args({7680, 4000, 1})
    ->ArgNames({"w", "h", "colors"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

// The same view looking each way (0 north to 3 west): a quarter turn draws the same rows and
// samples of the focus area from another side, so it should take the time north takes.
void Draw3DViewLooking(benchmark::State& state) {
    Time3DView(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
               static_cast<ViewDirection>(state.range(2)),
               static_cast<std::int16_t>(state.range(3)));
}
BENCHMARK(Draw3DViewLooking)
    ->ArgsProduct({{496}, {249}, {0, 1, 2, 3}, {0, 1}})
    ->ArgsProduct({{3840}, {2000}, {0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"w", "h", "look", "colors"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

// The same view turned to a heading between the quarter directions (rows across the focus area
// at that angle, heights read between samples), reported as "x_north": its time over the time
// of the view looking north (heading 0), the two drawn by turns in the same run so that both meet
// the same load on the machine.
void Draw3DViewHeading(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    MainWindowState north = LoadedState(width, height);
    north.ShowColors = static_cast<std::int16_t>(state.range(3));
    MainWindowState turned = north;
    const ViewHeading heading = HeadingOf(static_cast<double>(state.range(2)));
    turned.LookDirection = heading.quarter;
    turned.LookTurn = heading.turn;
    gdi::Bitmap client(91 + width, 125 + height, 0x00FFFFFF);
    const HDC dc = gdi::CreateSurfaceDC(&client);
    const auto timed = [dc](MainWindowState& view) {
        const auto start = Clock::now();
        Draw3DView(dc, view);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double northTotal = 0.0;
    double turnedTotal = 0.0;
    for (auto _ : state) {
        northTotal += timed(north);
        const double seconds = timed(turned);
        turnedTotal += seconds;
        state.SetIterationTime(seconds);
    }
    gdi::ReleaseSurfaceDC(dc);
    const auto iterations = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["north_ms"] = northTotal * 1000.0 / iterations;
    state.counters["x_north"] = turnedTotal / northTotal;
}
BENCHMARK(Draw3DViewHeading)
    ->ArgsProduct({{496}, {249}, {0, 30, 45}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {45}, {1}})
    ->ArgsProduct({{3840}, {2000}, {0, 30, 45}, {0, 1}})
    ->ArgNames({"w", "h", "heading", "colors"})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

// The loaded sheet with every marker given the height it reads as, so that a turned grid shows
// the same picture (a marker reads a neighbour found in a fixed compass order). The picture of
// the sheet itself does not change: a marker and its height read alike in both colour modes.
const std::vector<std::int16_t>& SheetWithoutMarkers() {
    static const std::vector<std::int16_t> codes = [] {
        LoadedState(496, 249);
        std::vector<std::int16_t> sheet = turned_grid::Codes();
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column) {
                auto& code = sheet[static_cast<std::size_t>(row * GridColumns + column)];
                if (code == MarkerCode)
                    code = GetGroundElevation(static_cast<std::int16_t>(row),
                                              static_cast<std::int16_t>(column));
            }
        return sheet;
    }();
    return codes;
}

// The view of a panel looking `look` (South, East or West) at the sheet, or, with `turned`, the
// same picture drawn looking north at the sheet turned for `look`. The exaggeration is the one
// auto-scale picks looking `look`, kept for both. Fails the run if the two pictures differ.
void TimeTurnedPair(benchmark::State& state, int width, int height, ViewDirection look,
                    std::int16_t colors, bool turned) {
    const std::vector<std::int16_t>& sheet = SheetWithoutMarkers();
    MainWindowState view = LoadedState(width, height);
    view.ShowColors = colors;
    view.LookDirection = look;
    turned_grid::PutTurned(sheet, ViewDirection::North);
    gdi::Bitmap client(91 + width, 125 + height, 0x00FFFFFF);
    const HDC dc = gdi::CreateSurfaceDC(&client);
    Draw3DView(dc, view);
    const gdi::Bitmap looking = client;
    view.AutoScale = 0;
    MainWindowState north = view;
    north.LookDirection = ViewDirection::North;
    north.FocusRect =
        turned_grid::TurnedFocus(look, view.FocusRect, view.FocusWidthCells, view.FocusHeightCells);
    if (look != ViewDirection::South) std::swap(north.FocusWidthCells, north.FocusHeightCells);
    turned_grid::PutTurned(sheet, look);
    Draw3DView(dc, north);
    if (!(client == looking)) state.SkipWithError("the turned grid shows another picture");
    if (!turned) turned_grid::PutTurned(sheet, ViewDirection::North);
    MainWindowState& drawn = turned ? north : view;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Draw3DView(dc, drawn);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    gdi::ReleaseSurfaceDC(dc);
    turned_grid::PutTurned(sheet, ViewDirection::North);
    const double mean = total / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    const double fill = bench::FillMilliseconds(width * 5 / 4, height);
    state.counters["fill_ms"] = fill;
    state.counters["x_fill"] = mean / fill;
}
void Draw3DViewSamePicture(benchmark::State& state) {
    TimeTurnedPair(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   static_cast<ViewDirection>(state.range(2)),
                   static_cast<std::int16_t>(state.range(3)), state.range(4) != 0);
}
BENCHMARK(Draw3DViewSamePicture)
    ->ArgsProduct({{496}, {249}, {1, 2, 3}, {0, 1}, {0, 1}})
    ->ArgsProduct({{3840}, {2000}, {1, 2, 3}, {0, 1}, {0, 1}})
    ->ArgNames({"w", "h", "look", "colors", "northAtTurned"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace
