#include "import/ElevationRaster.h"

#include <gdal.h>
#include <gdal_utils.h>
#include <ogr_spatialref.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "import/BandedRead.h"
#include "import/GdalSetup.h"
#include "terrain/GridArithmetic.h"

namespace orovia::import {

namespace {

// Finer sources are averaged down to this many pixels per degree when read: four per lattice
// sample is plenty for interpolation and keeps a 1" DEM of the whole region in memory.
constexpr double MaxPixelsPerDegree = 240;
// The pixels, along each side, read for a sample's cell from a source finer than the samples.
constexpr int PixelsPerCellSide = 4;
constexpr double CellDegrees = 1.0 / CellsPerDegree;
// Heights outside this range, in metres (-1,500 to 30,000 feet), are fill values that the file
// did not declare as nodata: no ground of the map lies there.
constexpr double LowestMetres = -1500 * 0.3048;
constexpr double HighestMetres = 30000 * 0.3048;

bool HoldsColoursNotHeights(GDALDatasetH dataset, GDALRasterBandH band) {
    const GDALColorInterp interp = GDALGetRasterColorInterpretation(band);
    if (interp == GCI_PaletteIndex || interp == GCI_RedBand || interp == GCI_GreenBand ||
        interp == GCI_BlueBand || interp == GCI_AlphaBand)
        return true;
    if (GDALGetRasterColorTable(band) != nullptr) return true;
    if (GDALGetRasterCount(dataset) >= 3 && GDALGetRasterDataType(band) == GDT_Byte) return true;
    return GDALDataTypeIsComplex(GDALGetRasterDataType(band)) != 0;
}

// Metres per unit of the band's heights: the unit the input names, else the one the band reports.
Result<double> MetresPerHeightUnit(const InputSpec& input, GDALRasterBandH band) {
    if (input.unit != HeightUnit::Reported) return MetresPer(input.unit);
    const char* reported = GDALGetRasterUnitType(band);
    const std::string unit = reported ? reported : "";
    if (const auto metres = MetresPerReportedUnit(unit)) return *metres;
    return Failure{input.path + ": its heights are in \"" + unit +
                   "\", a unit the importer does not know; say what to use with "
                   "--units metres|feet|us-feet"};
}

}  // namespace

struct PixelWindow {
    int x = 0, y = 0, width = 0, height = 0;
};

namespace {

// The window from the pixel bounds of the region's points, with a margin for interpolation,
// clamped to the raster. Bounds are doubles: pixels far smaller than the region put them far
// beyond any int.
PixelWindow WindowOf(double minX, double minY, double maxX, double maxY, int fullWidth,
                     int fullHeight) {
    const auto clamp = [](double v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    PixelWindow window;
    window.x = clamp(std::floor(minX) - 2, fullWidth);
    window.y = clamp(std::floor(minY) - 2, fullHeight);
    window.width = clamp(std::ceil(maxX) + 2, fullWidth) - window.x;
    window.height = clamp(std::ceil(maxY) + 2, fullHeight) - window.y;
    return window;
}

// GDAL's progress callback, passing the share done on.
int CPL_STDCALL TellProgress(double share, const char*, void* data) {
    const auto& progress = *static_cast<const std::function<void(double)>*>(data);
    progress(share);
    return TRUE;
}

std::string Mebibytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1024.0 * 1024.0));
    return text;
}

// The memory a read takes: the values and their validity held afterwards, and while reading
// about one output row's worth of source rows, as doubles, for the averaging.
double ReadBytes(const PixelWindow& window, int width, int height) {
    const double held = static_cast<double>(width) * height * (sizeof(float) + 1);
    const double rowsPerOutputRow = std::ceil(static_cast<double>(window.height) / height) + 2;
    return held + static_cast<double>(window.width) * rowsPerOutputRow * sizeof(double);
}

}  // namespace

// How a raw value of the band reads: its height in metres, or no height at all.
struct HeightReading {
    bool hasNoData = false;
    double noData = 0;
    double metresPerUnit = 1;

    bool Valid(float raw) const {
        const bool isNoData = hasNoData && (raw == static_cast<float>(noData) ||
                                            (std::isnan(noData) && std::isnan(raw)));
        const double metres = raw * metresPerUnit;
        return !isNoData && std::isfinite(metres) && metres >= LowestMetres &&
               metres <= HighestMetres;
    }
};

namespace {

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

// Keys' cubic convolution kernel (a = -1/2) at the four pixel centres around a point `t` of the
// way from the second to the third.
void CubicWeights(double t, double w[4]) {
    const double t2 = t * t, t3 = t2 * t;
    w[0] = -0.5 * t3 + t2 - 0.5 * t;
    w[1] = 1.5 * t3 - 2.5 * t2 + 1;
    w[2] = -1.5 * t3 + 2 * t2 + 0.5 * t;
    w[3] = 0.5 * t3 - 0.5 * t2;
}

}  // namespace

std::uint64_t PhysicalMemoryBytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

ElevationRaster::~ElevationRaster() = default;

Result<std::unique_ptr<ElevationRaster>> ElevationRaster::Open(const InputSpec& input,
                                                               const GeoBounds& region,
                                                               const ReadLimits& limits) {
    EnsureGdalReady();
    std::error_code ec;
    if (std::filesystem::is_directory(input.path, ec))
        return Failure{input.path + ": is a directory, not an elevation raster"};
    auto opened = OpenDataset(input.path, GDAL_OF_RASTER, "a raster");
    if (!opened.ok()) return Failure{opened.error()};
    DatasetPtr dataset = std::move(opened.value());
    if (GDALGetRasterCount(dataset.get()) < 1)
        return Failure{input.path + ": holds no raster band, so no elevations"};
    GDALRasterBandH band = GDALGetRasterBand(dataset.get(), 1);
    if (HoldsColoursNotHeights(dataset.get(), band))
        return Failure{input.path + ": holds an image of colours, not elevations"};

    const auto metresPerUnit = MetresPerHeightUnit(input, band);
    if (!metresPerUnit.ok()) return Failure{metresPerUnit.error()};

    std::unique_ptr<ElevationRaster> raster(new ElevationRaster);
    raster->path_ = input.path;
    raster->zeroIsSea_ = input.zeroIsSea;
    double gt[6];
    if (GDALGetGeoTransform(dataset.get(), gt) != CE_None || gt[1] == 0 || gt[5] == 0)
        return Failure{input.path + ": has no georeferencing, so its place is unknown"};
    if (gt[2] != 0 || gt[4] != 0)
        return Failure{input.path + ": is a rotated raster; warp it north-up first"};

    const int fullWidth = GDALGetRasterXSize(dataset.get());
    const int fullHeight = GDALGetRasterYSize(dataset.get());
    OGRSpatialReferenceH srs = GDALGetSpatialRef(dataset.get());
    raster->geographic_ = srs == nullptr || OSRIsGeographic(srs);
    if (srs == nullptr && limits.note) limits.note(NoCoordinateSystemNote(input.path));
    if (raster->geographic_) {
        raster->wrapLow_ = std::min(gt[0], gt[0] + gt[1] * fullWidth);
        raster->wrapHigh_ = std::max(gt[0], gt[0] + gt[1] * fullWidth);
    } else {
        OGRSpatialReference wgs84;
        wgs84.importFromEPSG(4326);
        wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        OGRSpatialReference source(*OGRSpatialReference::FromHandle(srs));
        source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        raster->toSource_.reset(OGRCreateCoordinateTransformation(&wgs84, &source));
        if (!raster->toSource_)
            return Failure{input.path +
                           ": its coordinate system cannot be related to latitude "
                           "and longitude"};
    }
    std::copy(gt, gt + 6, raster->transform_);
    if (!GDALInvGeoTransform(raster->transform_, raster->inverse_))
        return Failure{input.path + ": its georeferencing cannot be inverted"};

    // The source pixels that the region's points fall in, plus a margin for interpolation.
    double minX = fullWidth, minY = fullHeight, maxX = 0, maxY = 0;
    constexpr int Steps = 40;
    for (int i = 0; i <= Steps; ++i) {
        for (int j = 0; j <= Steps; ++j) {
            const double lat = region.south + (region.north - region.south) * i / Steps;
            const double lonW = region.east + (region.west - region.east) * j / Steps;
            double px = 0, py = 0;
            if (!raster->ToPixel(lat, lonW, px, py)) continue;
            minX = std::min(minX, px), maxX = std::max(maxX, px);
            minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
    }
    // GDAL counts pixels in ints; a region wider than that in pixels cannot be placed.
    constexpr double MostPixels = std::numeric_limits<int>::max();
    if (maxX - minX > MostPixels || maxY - minY > MostPixels) {
        char text[160];
        std::snprintf(text, sizeof text,
                      ": its pixels (%g x %g %s) are too small to place on the map's lattice: "
                      "its area would span %.3g x %.3g of them",
                      std::fabs(gt[1]), std::fabs(gt[5]), raster->geographic_ ? "degrees" : "units",
                      maxX - minX, maxY - minY);
        return Failure{input.path + text};
    }
    const PixelWindow window = WindowOf(minX, minY, maxX, maxY, fullWidth, fullHeight);
    if (window.width <= 0 || window.height <= 0) {
        raster->coverage_ = GeoBounds{};
        return raster;
    }

    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
    const HeightReading reading{hasNoData != 0, noData, metresPerUnit.value()};
    // Sources finer than the samples give each sample the mean over its cell.
    fileio::Status read;
    if (raster->geographic_ && gt[1] > 0 && gt[5] < 0 && gt[1] < CellDegrees &&
        -gt[5] < CellDegrees)
        read = raster->ReadCellMeans(band, region, reading, limits);
    else if (!raster->geographic_ &&
             raster->FinerThanCells(*OGRSpatialReference::FromHandle(srs), region, window))
        read = raster->WarpCellMeans(dataset.get(), *OGRSpatialReference::FromHandle(srs), region,
                                     window, reading, limits);
    else
        read = raster->ReadPixels(band, window, region, reading, limits);
    if (!read.ok()) return Failure{input.path + ": " + read.error()};
    if (raster->values_.empty()) {
        raster->coverage_ = GeoBounds{};
        return raster;
    }
    if (std::find(raster->valid_.begin(), raster->valid_.end(), 1) == raster->valid_.end())
        return Failure{input.path +
                       ": holds no usable height: every value is no data, not a finite number or "
                       "outside -1,500 to 30,000 feet"};

    raster->coverage_ = region;
    if (raster->geographic_) {
        const double xa = raster->transform_[0];
        const double xb = xa + raster->transform_[1] * raster->width_;
        const double ya = raster->transform_[3];
        const double yb = ya + raster->transform_[5] * raster->height_;
        double lonLow = std::min(xa, xb), lonHigh = std::max(xa, xb);
        if (lonLow >= 180) lonLow -= 360, lonHigh -= 360;
        raster->coverage_.north = std::min(region.north, std::max(ya, yb));
        raster->coverage_.south = std::max(region.south, std::min(ya, yb));
        raster->coverage_.west = std::min(region.west, -lonLow);
        raster->coverage_.east = std::max(region.east, -lonHigh);
    } else {
        raster->coverage_ = raster->WindowBounds(*OGRSpatialReference::FromHandle(srs), region,
                                                 {0, 0, raster->width_, raster->height_});
    }
    return raster;
}

fileio::Status ElevationRaster::ReadPixels(GDALRasterBandH band, const PixelWindow& window,
                                           const GeoBounds& region, const HeightReading& reading,
                                           const ReadLimits& limits) {
    const int maxWidth =
        static_cast<int>(std::ceil((region.west - region.east) * MaxPixelsPerDegree)) + 8;
    const int maxHeight =
        static_cast<int>(std::ceil((region.north - region.south) * MaxPixelsPerDegree)) + 8;
    width_ = std::min(window.width, maxWidth);
    height_ = std::min(window.height, maxHeight);
    const double needed = ReadBytes(window, width_, height_);
    const double available =
        static_cast<double>(limits.memoryBytes > 0 ? limits.memoryBytes : PhysicalMemoryBytes());
    if (needed > available)
        return Failure{"reading its " + std::to_string(window.width) + " x " +
                       std::to_string(window.height) + " pixels over the map would need about " +
                       Mebibytes(needed) + " of memory, more than the " + Mebibytes(available) +
                       " this machine has"};
    values_.resize(static_cast<size_t>(width_) * height_);
    const SourceWindow source{static_cast<double>(window.x), static_cast<double>(window.y),
                              static_cast<double>(window.width),
                              static_cast<double>(window.height)};
    const auto take = [this](int first, int count, const float* values) {
        std::copy(values, values + static_cast<std::size_t>(count) * width_,
                  values_.begin() + static_cast<std::ptrdiff_t>(first) * width_);
    };
    if (auto read = ReadBanded(band, source, width_, height_, take, limits.progress); !read.ok())
        return Failure{"reading its elevations failed (" + read.error() + ")"};

    // From now on pixel coordinates are those of the window held in memory.
    const double sx = static_cast<double>(window.width) / width_;
    const double sy = static_cast<double>(window.height) / height_;
    transform_[0] += window.x * transform_[1];
    transform_[3] += window.y * transform_[5];
    transform_[1] *= sx;
    transform_[5] *= sy;
    if (!GDALInvGeoTransform(transform_, inverse_))
        return Failure{"its georeferencing cannot be inverted"};

    valid_.resize(values_.size());
    for (size_t i = 0; i < values_.size(); ++i) {
        valid_[i] = reading.Valid(values_[i]);
        values_[i] = static_cast<float>(values_[i] * reading.metresPerUnit);
    }
    return {};
}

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
    const auto take = [&](int first, int count, const float* pixels) {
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
    if (auto read = ReadBanded(band, source, width, height, take, limits.progress); !read.ok())
        return Failure{"reading its elevations failed (" + read.error() + ")"};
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

GeoBounds ElevationRaster::WindowBounds(const OGRSpatialReference& sourceSrs,
                                        const GeoBounds& region, const PixelWindow& window) const {
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference source(sourceSrs);
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toDegrees(
        OGRCreateCoordinateTransformation(&source, &wgs84));
    if (!toDegrees) return region;
    // Points along the edge of the window held in memory.
    GeoBounds bounds{-90, 90, -180, 180};
    constexpr int Steps = 40;
    for (int i = 0; i <= Steps; ++i) {
        for (const auto& [fx, fy] : {std::pair{i / double(Steps), 0.0},
                                     {i / double(Steps), 1.0},
                                     {0.0, i / double(Steps)},
                                     {1.0, i / double(Steps)}}) {
            double x = transform_[0] + (window.x + fx * window.width) * transform_[1];
            double y = transform_[3] + (window.y + fy * window.height) * transform_[5];
            if (!toDegrees->Transform(1, &x, &y)) return region;
            bounds.north = std::max(bounds.north, y), bounds.south = std::min(bounds.south, y);
            bounds.west = std::max(bounds.west, -x), bounds.east = std::min(bounds.east, -x);
        }
    }
    return {std::min(bounds.north, region.north), std::max(bounds.south, region.south),
            std::min(bounds.west, region.west), std::max(bounds.east, region.east)};
}

bool ElevationRaster::ToPixel(double latitude, double longitudeWest, double& px, double& py) const {
    double x = -longitudeWest, y = latitude;
    if (geographic_) {
        if (x < wrapLow_ && x + 360 <= wrapHigh_) x += 360;
        if (x > wrapHigh_ && x - 360 >= wrapLow_) x -= 360;
    } else if (!toSource_->Transform(1, &x, &y)) {
        return false;
    }
    px = inverse_[0] + x * inverse_[1] + y * inverse_[2];
    py = inverse_[3] + x * inverse_[4] + y * inverse_[5];
    return std::isfinite(px) && std::isfinite(py);
}

bool ElevationRaster::IsValid(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ &&
           valid_[static_cast<size_t>(y) * width_ + x];
}

bool ElevationRaster::IsSea(int x, int y) const {
    return zeroIsSea_ && values_[static_cast<size_t>(y) * width_ + x] == 0.0f;
}

Sample ElevationRaster::SampleAt(double latitude, double longitudeWest) const {
    // The bounds test spares a projected source its coordinate transformation.
    const bool outside = latitude > coverage_.north || latitude < coverage_.south ||
                         longitudeWest > coverage_.west || longitudeWest < coverage_.east;
    double px = 0, py = 0;
    if (values_.empty() || outside || !ToPixel(latitude, longitudeWest, px, py)) return {};
    const int nx = static_cast<int>(std::floor(px));
    const int ny = static_cast<int>(std::floor(py));
    if (!IsValid(nx, ny)) return {};
    if (IsSea(nx, ny)) return {SampleKind::Sea, 0};

    const double fx = px - 0.5, fy = py - 0.5;  // from pixel centres
    double metres = 0;
    if (Cubic(fx, fy, metres) || Bilinear(fx, fy, metres)) return {SampleKind::Land, metres};
    return {SampleKind::Land, values_[static_cast<size_t>(ny) * width_ + nx]};
}

bool ElevationRaster::IsLandPixel(int x, int y) const {
    return IsValid(x, y) && !IsSea(x, y);
}

float ElevationRaster::Value(int x, int y) const {
    return values_[static_cast<size_t>(y) * width_ + x];
}

bool ElevationRaster::Cubic(double fx, double fy, double& metres) const {
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    double wx[4], wy[4];
    CubicWeights(fx - x0, wx);
    CubicWeights(fy - y0, wy);
    double sum = 0, low = HUGE_VAL, high = -HUGE_VAL;
    for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 4; ++dx) {
            const int x = x0 - 1 + dx, y = y0 - 1 + dy;
            if (!IsLandPixel(x, y)) return false;
            const double v = Value(x, y);
            sum += wx[dx] * wy[dy] * v;
            low = std::min(low, v), high = std::max(high, v);
        }
    }
    // Cubic convolution rings beside steep steps; the neighbourhood's own range bounds it.
    metres = std::clamp(sum, low, high);
    return true;
}

bool ElevationRaster::Bilinear(double fx, double fy, double& metres) const {
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    double sum = 0, weights = 0;
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const int x = x0 + dx, y = y0 + dy;
            if (!IsLandPixel(x, y)) continue;
            const double w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            sum += w * Value(x, y);
            weights += w;
        }
    }
    if (weights <= 0) return false;
    metres = sum / weights;
    return true;
}

}  // namespace orovia::import
