// What can be seen from Mount Whitney over the whole bundled sheet 40125.dat (600 x 300 samples),
// on one core, beside GDAL's viewshed (the library call gdal_viewshed makes) of the same heights
// in metres, from the same sample, with the same curvature coefficient. "x_orovia" is GDAL's time
// over ours, each the best of its runs.
#include <benchmark/benchmark.h>
#include <cpl_conv.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "SheetMosaic.h"
#include "import/GdalSetup.h"
#include "terrain/Viewshed.h"

namespace {

constexpr int WhitneyRow = 205, WhitneyColumn = 402;  // 36.5833 N, 118.3 W
// The arc-minutes at the observer's latitude on WGS84, in metres: the pixels GDAL is given.
constexpr double ColumnMetres = 1491.583384, RowMetres = 1849.497503;
constexpr double Curvature = 0.85714;

const GroundSurface& Ground() {
    static const GroundSurface ground = [] {
        const auto sheet = orovia::exporting::ReadSheets(
            std::filesystem::path(OROVIA_SOURCE_DIR) / "data", {{40, 125}});
        auto grid = std::make_unique<ElevationGrid>();
        if (sheet.Ok())
            for (int row = 0; row < GridRows; ++row)
                for (int column = 0; column < GridColumns; ++column)
                    grid->Put(column, row,
                              sheet.Value().codes[sheet.Value().grid.Index(row, column)]);
        return GroundSurface(*grid);
    }();
    return ground;
}

ViewshedRequest Whitney() {
    ViewshedRequest request;
    request.row = WhitneyRow;
    request.column = WhitneyColumn;
    request.curvature = Curvature;
    return request;
}

void RunOurs(Viewshed& viewshed) {
    viewshed.Compute(Ground(), SheetPlacement{40, 125}, Whitney());
    benchmark::DoNotOptimize(viewshed.Samples().data());
}

// The heights as a GDAL raster in memory, georeferenced in metres (an equidistant projection
// true at the observer's latitude), since GDAL measures distances on the georeferencing.
GDALDatasetH HeightsInMemory() {
    orovia::import::EnsureGdalReady();
    GDALDatasetH dataset =
        GDALCreate(GDALGetDriverByName("MEM"), "", GridColumns, GridRows, 1, GDT_Float32, nullptr);
    double transform[6] = {0, ColumnMetres, 0, 0, 0, -RowMetres};
    GDALSetGeoTransform(dataset, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromProj4(srs, "+proj=eqc +lat_ts=36.5833333 +lon_0=-118.3 +datum=WGS84 +units=m");
    GDALSetSpatialRef(dataset, srs);
    OSRDestroySpatialReference(srs);
    std::vector<float> metres(GridSamples);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            metres[static_cast<std::size_t>(row * GridColumns + column)] =
                static_cast<float>(Ground().FeetAt(row, column) * 0.3048);
    if (GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, 0, GridColumns, GridRows,
                     metres.data(), GridColumns, GridRows, GDT_Float32, 0, 0) != CE_None)
        return nullptr;
    return dataset;
}

void RunGdal(GDALDatasetH heights) {
    GDALDatasetH seen = GDALViewshedGenerate(
        GDALGetRasterBand(heights, 1), "MEM", "", nullptr, (WhitneyColumn + 0.5) * ColumnMetres,
        -(WhitneyRow + 0.5) * RowMetres, 2, 0, 255, 0, 0, -1, Curvature, GVM_Edge, 0, nullptr,
        nullptr, GVOT_NORMAL, nullptr);
    benchmark::DoNotOptimize(seen);
    GDALClose(seen);
}

template <typename Run>
double BestSeconds(Run run, int rounds = 20) {
    double best = 1e9;
    for (int k = 0; k < rounds; ++k) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void ViewshedWholeSheet(benchmark::State& state) {
    auto viewshed = std::make_unique<Viewshed>();
    for (auto _ : state)
        RunOurs(*viewshed);
    state.SetItemsProcessed(state.iterations() * GridSamples);
}
BENCHMARK(ViewshedWholeSheet)->Unit(benchmark::kMillisecond);

void GdalViewshedWholeSheet(benchmark::State& state) {
    CPLSetConfigOption("GDAL_NUM_THREADS", "1");
    GDALDatasetH heights = HeightsInMemory();
    if (heights == nullptr) {
        state.SkipWithError("GDAL could not hold the heights");
        return;
    }
    for (auto _ : state)
        RunGdal(heights);
    state.SetItemsProcessed(state.iterations() * GridSamples);
    auto viewshed = std::make_unique<Viewshed>();
    const double ours = BestSeconds([&] { RunOurs(*viewshed); });
    state.counters["x_orovia"] = BestSeconds([&] { RunGdal(heights); }) / ours;
    GDALClose(heights);
}
BENCHMARK(GdalViewshedWholeSheet)->Unit(benchmark::kMillisecond);

}  // namespace
