// The samples of an elevation raster finer than they are: each the mean of the raster over the
// sample's one-minute cell, read a band at a time, a projected raster warped into latitude and
// longitude first.
#include "import/ElevationRaster.h"

#include <gdal.h>
#include <gdal_utils.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "import/BandedRead.h"
#include "import/GdalSetup.h"
#include "import/RasterReading.h"

namespace orovia::import {

namespace {

// GDAL's progress callback, passing the share done on.
int CPL_STDCALL TellProgress(double share, const char*, void* data) {
    const auto& progress = *static_cast<const std::function<void(double)>*>(data);
    progress(share);
    return TRUE;
}

// The cells of a source finer than the samples: each the mean of the source over the cell, sea
// where most of the cell is sea (a zero of a zero-is-sea source).
class CellMeans {
public:
    CellMeans(int columns, int rows, bool zeroIsSea)
        : columns_(columns),
          zeroIsSea_(zeroIsSea),
          sums_(static_cast<std::size_t>(columns) * rows),
          counts_(sums_.size()),
          seas_(sums_.size()) {}

    void Add(int column, int row, double metres) {
        const std::size_t i = static_cast<std::size_t>(row) * columns_ + column;
        ++counts_[i];
        if (zeroIsSea_ && metres == 0.0)
            ++seas_[i];
        else
            sums_[i] += metres;
    }
    // The cell's value (0 for sea), or false where no source pixel gave it one.
    bool Mean(std::size_t i, float& metres) const {
        if (counts_[i] == 0) return false;
        const int land = counts_[i] - seas_[i];
        if (2 * seas_[i] >= counts_[i]) {
            metres = 0.0f;
        } else {
            metres = static_cast<float>(sums_[i] / land);
            // Land whose mean is 0 would read as sea.
            if (zeroIsSea_ && metres == 0.0f) metres = std::numeric_limits<float>::min();
        }
        return true;
    }

private:
    int columns_;
    bool zeroIsSea_;
    std::vector<double> sums_;
    std::vector<int> counts_, seas_;
};

}  // namespace

bool ElevationRaster::PlaceCellPixels(GDALRasterBandH band, const GeoBounds& region,
                                      CellPixels& place) const {
    const int columns =
        static_cast<int>(std::lround((region.west - region.east) * CellsPerDegree)) + 1;
    const int rows =
        static_cast<int>(std::lround((region.north - region.south) * CellsPerDegree)) + 1;
    if (!ToPixel(region.north + CellDegrees / 2, region.west + CellDegrees / 2, place.x0, place.y0))
        return false;
    place.dx = CellDegrees / PixelsPerCellSide / transform_[1];
    place.dy = CellDegrees / PixelsPerCellSide / -transform_[5];
    // The read pixels wholly within the raster.
    const auto inside = [](double start, double step, int count, int limit, int& first, int& end) {
        first = std::max(0, static_cast<int>(std::ceil(-start / step - 1e-9)));
        end = std::min(count, static_cast<int>(std::floor((limit - start) / step + 1e-9)));
    };
    inside(place.x0, place.dx, columns * PixelsPerCellSide, GDALGetRasterBandXSize(band), place.i0,
           place.i1);
    inside(place.y0, place.dy, rows * PixelsPerCellSide, GDALGetRasterBandYSize(band), place.j0,
           place.j1);
    return true;
}

fileio::Status ElevationRaster::ReadCellMeans(GDALRasterBandH band, const GeoBounds& region,
                                              const HeightReading& reading,
                                              const ReadLimits& limits) {
    CellPixels place;
    if (!PlaceCellPixels(band, region, place))
        return Failure{"its georeferencing cannot place the map's samples"};
    const auto [x0, y0, dx, dy, i0, i1, j0, j1] = place;
    if (i1 <= i0 || j1 <= j0) return {};

    const int width = i1 - i0, height = j1 - j0;
    const int c0 = i0 / PixelsPerCellSide, r0 = j0 / PixelsPerCellSide;
    width_ = (i1 - 1) / PixelsPerCellSide - c0 + 1;
    height_ = (j1 - 1) / PixelsPerCellSide - r0 + 1;
    CellMeans means(width_, height_, zeroIsSea_);
    // The bindings are copied in by name: clang before 16 cannot capture a structured binding.
    const auto take = [&, i0 = i0, j0 = j0](int first, int count, const float* pixels) {
        for (int j = 0; j < count; ++j) {
            const int row = (j0 + first + j) / PixelsPerCellSide - r0;
            for (int i = 0; i < width; ++i) {
                const float raw = pixels[static_cast<std::size_t>(j) * width + i];
                if (reading.Valid(raw))
                    means.Add((i0 + i) / PixelsPerCellSide - c0, row, raw * reading.metresPerUnit);
            }
        }
    };
    const SourceWindow source{x0 + i0 * dx, y0 + j0 * dy, width * dx, height * dy};
    if (auto read = ReadBanded(band, source, width, height, take, limits.progress); !read.Ok())
        return Failure{"reading its elevations failed (" + read.Error() + ")"};
    values_.assign(static_cast<std::size_t>(width_) * height_, 0.0f);
    valid_.assign(values_.size(), 0);
    for (std::size_t i = 0; i < values_.size(); ++i)
        valid_[i] = means.Mean(i, values_[i]);

    // From now on a pixel is a cell, its centre on a sample.
    const double west = transform_[0] + x0 * transform_[1];
    const double north = transform_[3] + y0 * transform_[5];
    transform_[0] = west + c0 * CellDegrees;
    transform_[1] = CellDegrees;
    transform_[3] = north - r0 * CellDegrees;
    transform_[5] = -CellDegrees;
    if (!GDALInvGeoTransform(transform_, inverse_))
        return Failure{"its georeferencing cannot be inverted"};
    return {};
}

bool ElevationRaster::FinerThanCells(const OGRSpatialReference& sourceSrs, const GeoBounds& region,
                                     const PixelWindow& window) const {
    const GeoBounds bounds = WindowBounds(sourceSrs, region, window);
    const double cellsAcross = (bounds.west - bounds.east) * CellsPerDegree;
    const double cellsDown = (bounds.north - bounds.south) * CellsPerDegree;
    // Beyond that many pixels averaging each would take minutes; the nearest ones are read.
    const double pixels = static_cast<double>(window.width) * window.height;
    return cellsAcross > 0 && cellsDown > 0 && window.width > cellsAcross &&
           window.height > cellsDown && pixels <= MostAveragedPixels;
}

fileio::Status ElevationRaster::WarpCellMeans(GDALDatasetH source,
                                              const OGRSpatialReference& sourceSrs,
                                              const GeoBounds& region, const PixelWindow& window,
                                              const HeightReading& reading,
                                              const ReadLimits& limits) {
    // The region's cells the window reaches, in whole cells centred on samples.
    const GeoBounds bounds = WindowBounds(sourceSrs, region, window);
    const double north =
        std::min(region.north, std::floor(bounds.north * CellsPerDegree + 0.5) / CellsPerDegree);
    const double south =
        std::max(region.south, std::ceil(bounds.south * CellsPerDegree - 0.5) / CellsPerDegree);
    const double west =
        std::min(region.west, std::floor(bounds.west * CellsPerDegree + 0.5) / CellsPerDegree);
    const double east =
        std::max(region.east, std::ceil(bounds.east * CellsPerDegree - 0.5) / CellsPerDegree);
    const int columns = static_cast<int>(std::lround((west - east) * CellsPerDegree)) + 1;
    const int rows = static_cast<int>(std::lround((north - south) * CellsPerDegree)) + 1;
    if (columns <= 0 || rows <= 0) return {};

    // GDAL's warper averages the source into PixelsPerCellSide pixels to a cell's side, in
    // latitude and longitude; the cells are then the means of those, as of a geographic source.
    const int width = columns * PixelsPerCellSide, height = rows * PixelsPerCellSide;
    DatasetPtr warped(
        GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 1, GDT_Float32, nullptr));
    if (!warped) return Failure{"no memory to reproject it"};
    const double step = CellDegrees / PixelsPerCellSide;
    double gt[6] = {-west - CellDegrees / 2, step, 0, north + CellDegrees / 2, 0, -step};
    GDALSetGeoTransform(warped.get(), gt);
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);  // x is the longitude
    GDALSetSpatialRef(warped.get(), OGRSpatialReference::ToHandle(&wgs84));
    GDALSetRasterNoDataValue(GDALGetRasterBand(warped.get(), 1), std::nan(""));

    const char* arguments[] = {"-r", "average", "-wo", "INIT_DEST=NO_DATA", "-wm", "64", nullptr};
    GDALWarpAppOptions* options = GDALWarpAppOptionsNew(const_cast<char**>(arguments), nullptr);
    if (limits.progress)
        GDALWarpAppOptionsSetProgress(options, TellProgress,
                                      const_cast<std::function<void(double)>*>(&limits.progress));
    GDALDatasetH sources[] = {source};
    CPLErrorReset();
    const bool done = GDALWarp(nullptr, warped.get(), 1, sources, options, nullptr) != nullptr;
    GDALWarpAppOptionsFree(options);
    if (!done) return Failure{"reprojecting it failed (" + LastGdalMessage("warp error") + ")"};

    // From now on the raster is the warped one, in latitude and longitude.
    geographic_ = true;
    toSource_.reset();
    std::copy(gt, gt + 6, transform_);
    if (!GDALInvGeoTransform(transform_, inverse_))
        return Failure{"its georeferencing cannot be inverted"};
    wrapLow_ = gt[0], wrapHigh_ = gt[0] + gt[1] * width;
    HeightReading warpedReading = reading;
    warpedReading.hasNoData = true;
    warpedReading.noData = std::nan("");
    return ReadCellMeans(GDALGetRasterBand(warped.get(), 1), region, warpedReading, {});
}

}  // namespace orovia::import
