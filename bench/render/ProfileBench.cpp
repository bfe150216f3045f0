// The elevation profile of a 500-mile path on the bundled sheet 50 N 125 W: its heights read
// every quarter sample along the geodesics, then drawn as the profile window's chart and as the
// path on the map and the 3D view, against the 2 ms the viewer allows itself. Beside it, the
// reading alone and the floor any drawing of the chart's size pays (one solid fill), as "x_fill".

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "SolidFill.h"
#include "TempDirectory.h"
#include "gdi/Bitmap.h"
#include "gdi/Surface.h"
#include "palette/Palettes.h"
#include "paths/PathProfile.h"
#include "render/MainWindowState.h"
#include "render/PathOverlay.h"
#include "render/ProfileChart.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GroundSurface.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"

namespace {

constexpr SheetPlacement Sheet{50, 125};

const GroundSurface& LoadedGround() {
    static const GroundSurface ground = [] {
        TempDirectory directory;
        TempDirectory::CopyBundledData();
        MainWindowState probe;
        ChooseSheet(47, 120, probe.CandidateLatitude, probe.CandidateLongitude, probe.Slots);
        DecodeSheetFiles(probe.Slots);
        return GroundSurface(ProgramElevationGrid());
    }();
    return ground;
}

// Two legs across the sheet, a little over 500 miles: `GeodSolve -i` gives 469259.774 m and
// 358862.097 m, 514.6 miles in all.
std::vector<PathPoint> LongPath() {
    return {{{49.5, 124.5}, {}}, {{46.0, 121.0}, {}}, {{48.5, 118.0}, {}}};
}

void ReadProfile(benchmark::State& state) {
    const GroundSurface& ground = LoadedGround();
    const std::vector<PathPoint> path = LongPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileAlong(path, ground, Sheet));
    const Profile profile = ProfileAlong(path, ground, Sheet);
    state.counters["miles"] = profile.totals.distanceMetres / MetresPerMile;
    state.counters["points"] = static_cast<double>(profile.points.size());
}

void ReadAndDrawProfile(benchmark::State& state) {
    const GroundSurface& ground = LoadedGround();
    const std::vector<PathPoint> path = LongPath();
    gdi::Bitmap chart(ProfileChartWidth, ProfileChartHeight);
    const HDC chartDc = gdi::CreateSurfaceDC(&chart);
    gdi::Bitmap client(587, 374);
    const HDC clientDc = gdi::CreateSurfaceDC(&client);
    MainWindowState window;
    InitPalettes(window);
    window.TopoRect = Rect16(91, 0, 366, 125);
    window.View3DRect = Rect16(91, 125, 587, 374);
    window.FocusWidthMiles = 300;
    UpdateFocusArea(window);
    ShownPath shown;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shown.profile = ProfileAlong(path, ground, Sheet);
        DrawProfileChart(chartDc, shown.profile, ProfileChartWidth, ProfileChartHeight,
                         shown.profile.points.size() / 2);
        DrawPathOnMap(clientDc, window, shown);
        DrapePathOn3DView(clientDc, window, shown, 1.0f);  // a pixel per hundred feet
        benchmark::DoNotOptimize(GetPixel(chartDc, 0, 0));
        benchmark::DoNotOptimize(GetPixel(clientDc, 0, 0));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    const double fill = bench::FillMilliseconds(ProfileChartWidth, ProfileChartHeight);
    state.counters["fill_ms"] = fill;
    state.counters["x_fill"] = total / static_cast<double>(state.iterations()) / fill;
    gdi::ReleaseSurfaceDC(clientDc);
    gdi::ReleaseSurfaceDC(chartDc);
}

BENCHMARK(ReadProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndDrawProfile)->Unit(benchmark::kMillisecond);

}  // namespace
