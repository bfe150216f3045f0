// The 3D view on the bundled sheet 50 N 125 W (the default 100-mile focus), in the main view's
// panel and in a 3840 x 2000 panel, with colours off and on. Each reports, as the counter
// "x_fill", its time over the floor any drawing of that size pays: one solid fill of the view's
// off-screen surface (1.25 times the panel's width), timed in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "TempDirectory.h"
#include "gdi/Bitmap.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "mainwin/MainWindowState.h"
#include "palette/Palettes.h"
#include "render/PerspectiveView.h"
#include "terrain/ElevationGrid.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"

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

void FillOnce(HDC dc, int width, int height) {
    const HBRUSH brush = CreateSolidBrush(0x00C0C0C0);
    const HBRUSH oldBrush = SelectObject(dc, brush);
    const HPEN oldPen = SelectObject(dc, HPEN{GetStockObject(NULL_PEN)});
    Rectangle(dc, 0, 0, width, height);
    GetPixel(dc, 0, 0);  // the pixels are written by the time anything reads them
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

// Milliseconds of one fill of the view's off-screen surface for that panel: the best of a few.
double FillMilliseconds(int width, int height) {
    const int surfaceWidth = width * 5 / 4;
    gdi::Bitmap surface(surfaceWidth, height);
    const HDC dc = gdi::CreateSurfaceDC(&surface);
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        FillOnce(dc, surfaceWidth, height);
        benchmark::ClobberMemory();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    gdi::ReleaseSurfaceDC(dc);
    return best;
}

// The machine is shared: each case runs five times and reports the fastest beside the median.
double Fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// The floor on its own: one solid fill of the off-screen surface of a panel of that size.
void SurfaceFill(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)) * 5 / 4;
    const int height = static_cast<int>(state.range(1));
    gdi::Bitmap surface(width, height);
    const HDC dc = gdi::CreateSurfaceDC(&surface);
    for (auto _ : state)
        FillOnce(dc, width, height);
    gdi::ReleaseSurfaceDC(dc);
}
BENCHMARK(SurfaceFill)
    ->Args({496, 249})
    ->Args({3840, 2000})
    ->ArgNames({"w", "h"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond);

void Draw3DView(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    MainWindowState view = LoadedState(width, height);
    view.ShowColors = static_cast<std::int16_t>(state.range(2));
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
    const double fill = FillMilliseconds(width, height);
    state.counters["fill_ms"] = fill;
    state.counters["x_fill"] = mean / fill;
}
BENCHMARK(Draw3DView)
    ->Args({496, 249, 0})
    ->Args({496, 249, 1})
    ->Args({3840, 2000, 0})
    ->Args({3840, 2000, 1})
    ->ArgNames({"w", "h", "colors"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace
