// A close-up of the bundled sheet 50 N 125 W (the cell ending at row 190, column 310: 47 N 120 W
// in central Washington): its picture in colours, in colours with markings and in profiles, and
// one text export, built in memory and written to a temporary directory. Each reports, as the
// counter "x_fill", its time over one solid fill of the 300 x 300 picture, timed in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "SolidFill.h"
#include "TempDirectory.h"
#include "closeup/CloseUpDrawing.h"
#include "closeup/ElevationText.h"
#include "gdi/Bitmap.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "palette/Palettes.h"
#include "terrain/ElevationGrid.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"

namespace {

using Clock = std::chrono::steady_clock;

// The close-up's cell on the loaded sheet, with the high-contrast palette.
CloseUpState LoadedCell() {
    static const bool loaded = [] {
        TempDirectory directory;
        TempDirectory::CopyBundledData();
        std::int16_t latitude = 0;
        std::int16_t longitude = 0;
        MapFileSlots slots{};
        ChooseSheet(47, 120, latitude, longitude, slots);
        DecodeSheetFiles(slots);
        PaletteSelection selection;
        InitPalettes(selection);
        return true;
    }();
    (void)loaded;
    CloseUpState cell;
    cell.Latitude = 47;
    cell.Longitude = 120;
    cell.RowEnd = 190;
    cell.ColumnEnd = 310;
    return cell;
}

void ReportOverFill(benchmark::State& state, double totalMilliseconds) {
    const double mean = totalMilliseconds / static_cast<double>(state.iterations());
    const double fill = bench::FillMilliseconds(CloseUpPicture, CloseUpPicture, 50);
    state.counters["fill_ms"] = fill;
    state.counters["x_fill"] = mean / fill;
}

// The floor on its own.
void PictureFill(benchmark::State& state) {
    gdi::Bitmap surface(CloseUpPicture, CloseUpPicture);
    const HDC dc = gdi::CreateSurfaceDC(&surface);
    for (auto _ : state)
        bench::FillOnce(dc, CloseUpPicture, CloseUpPicture);
    gdi::ReleaseSurfaceDC(dc);
}
BENCHMARK(PictureFill)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

// Arguments: profiles (0 or 1), markings (0 or 1).
void DrawCloseUpPicture(benchmark::State& state) {
    CloseUpState cell = LoadedCell();
    cell.ContourMode = static_cast<std::int16_t>(state.range(0));
    cell.ShowMarkings = static_cast<std::int16_t>(state.range(1));
    gdi::Bitmap client(CloseUpPicture, CloseUpPicture, 0x00FFFFFF);
    const HDC dc = gdi::CreateSurfaceDC(&client);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        DrawCloseUp(cell, dc, false);
        GetPixel(dc, 0, 0);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    gdi::ReleaseSurfaceDC(dc);
    ReportOverFill(state, total);
}
BENCHMARK(DrawCloseUpPicture)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->ArgNames({"profiles", "markings"})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

// The 16,714 bytes of the export, built in memory.
void BuildTextExport(benchmark::State& state) {
    const CloseUpState cell = LoadedCell();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ElevationText(cell));
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    ReportOverFill(state, total);
}
BENCHMARK(BuildTextExport)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

// The whole export: the bytes built and the file replaced with them (temporary file, flush to
// disk, rename), in a temporary directory under TMPDIR. The flush waits for the disk.
void WriteTextExport(benchmark::State& state) {
    const CloseUpState cell = LoadedCell();
    TempDirectory directory;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const fileio::Status written = WriteElevationText("47120.txt", cell);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!written.Ok()) state.SkipWithError(written.Error().c_str());
    }
    ReportOverFill(state, total);
}
BENCHMARK(WriteTextExport)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", bench::Fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace
