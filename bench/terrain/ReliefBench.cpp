// The relief of a loaded sheet: its hillshade beside gdaldem's multidirectional hillshade of the
// same heights (GDAL's own code, called as gdaldem calls it), and its contour lines. The sheet
// is the bundled 40 N 125 W, the Sierra Nevada and the Coast Ranges.

#include <benchmark/benchmark.h>
#include <cpl_string.h>
#include <gdal.h>
#include <gdal_utils.h>

#include <filesystem>
#include <vector>

#include "terrain/ContourLines.h"
#include "terrain/GroundShade.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"

namespace {

const GroundSurface& Sierra() {
    static const GroundSurface ground = [] {
        const auto kept = std::filesystem::current_path();
        std::filesystem::current_path(OROVIA_SOURCE_DIR "/data");
        std::int16_t latitude = 0, longitude = 0;
        MapFileSlots slots{};
        ChooseSheet(37, 120, latitude, longitude, slots);
        DecodeSheetFiles(slots);
        std::filesystem::current_path(kept);
        return GroundSurface(ProgramElevationGrid());
    }();
    return ground;
}

void ShadeWholeSheet(benchmark::State& state) {
    const GroundSurface& ground = Sierra();
    for (auto _ : state)
        benchmark::DoNotOptimize(ShadeGround(ground, 40));
    state.SetItemsProcessed(state.iterations() * GridSamples);
}
BENCHMARK(ShadeWholeSheet)->Unit(benchmark::kMicrosecond);

// gdaldem hillshade -multidirectional -compute_edges -s 111120 on the sheet's heights in metres,
// from memory to memory, so that neither side reads or writes a file.
void GdaldemWholeSheet(benchmark::State& state) {
    GDALAllRegister();
    const GroundSurface& ground = Sierra();
    std::vector<float> metres(ground.Row(0), ground.Row(0) + GridSamples);
    for (float& height : metres)
        height *= 0.3048f;
    GDALDatasetH heights =
        GDALCreate(GDALGetDriverByName("MEM"), "", GridColumns, GridRows, 1, GDT_Float32, nullptr);
    double transform[6] = {-125.0, 1.0 / 60, 0, 40.0, 0, -1.0 / 60};
    GDALSetGeoTransform(heights, transform);
    if (GDALRasterIO(GDALGetRasterBand(heights, 1), GF_Write, 0, 0, GridColumns, GridRows,
                     metres.data(), GridColumns, GridRows, GDT_Float32, 0, 0) != CE_None) {
        state.SkipWithError("GDAL could not hold the heights");
        return;
    }
    char** arguments = nullptr;
    for (const char* a : {"-multidirectional", "-compute_edges", "-s", "111120", "-of", "MEM"})
        arguments = CSLAddString(arguments, a);
    GDALDEMProcessingOptions* options = GDALDEMProcessingOptionsNew(arguments, nullptr);
    for (auto _ : state) {
        GDALDatasetH shade = GDALDEMProcessing("", heights, "hillshade", nullptr, options, nullptr);
        // The MEM driver computes on the first read: the read is part of the work.
        std::vector<std::uint8_t> out(GridSamples);
        if (GDALRasterIO(GDALGetRasterBand(shade, 1), GF_Read, 0, 0, GridColumns, GridRows,
                         out.data(), GridColumns, GridRows, GDT_Byte, 0, 0) != CE_None)
            state.SkipWithError("gdaldem gave no shade");
        benchmark::DoNotOptimize(out.data());
        GDALClose(shade);
    }
    state.SetItemsProcessed(state.iterations() * GridSamples);
    GDALDEMProcessingOptionsFree(options);
    CSLDestroy(arguments);
    GDALClose(heights);
}
BENCHMARK(GdaldemWholeSheet)->Unit(benchmark::kMicrosecond);

void TraceWholeSheet(benchmark::State& state) {
    const GroundSurface& ground = Sierra();
    for (auto _ : state)
        benchmark::DoNotOptimize(TraceContours(ground, static_cast<int>(state.range(0))));
}
BENCHMARK(TraceWholeSheet)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->ArgName("feet")
    ->Unit(benchmark::kMillisecond);

}  // namespace
