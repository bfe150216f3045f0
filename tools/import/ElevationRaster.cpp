#include "import/ElevationRaster.h"

#include <gdal.h>
#include <ogr_spatialref.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "import/BandedRead.h"
#include "import/GdalSetup.h"
#include "import/RasterReading.h"
#include "terrain/GridArithmetic.h"

namespace orovia::import {

namespace {

// Finer sources are averaged down to this many pixels per degree when read: four per lattice
// sample is plenty for interpolation and keeps a 1" DEM of the whole region in memory.
constexpr double MaxPixelsPerDegree = 240;

// A single byte band without a colour table or colour role passes, as it may hold heights. Complex
// numbers are turned away as well, since they give no single height.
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

// The window from the pixel bounds of the region's points, with a margin for interpolation,
// clamped to the raster. Bounds are doubles: pixels far smaller than the region put them far
// beyond any int.
PixelWindow WindowOf(double minX, double minY, double maxX, double maxY, int fullWidth,
                     int fullHeight) {
    const auto clamp = [](double v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    PixelWindow window;
    // Both ends are clamped before the width is taken. With minX 100.3, maxX 200.2 and a raster
    // 150 wide, x is 98, the far end 203 is cut to 150, and the width is 52.
    window.x = clamp(std::floor(minX) - 2, fullWidth);
    window.y = clamp(std::floor(minY) - 2, fullHeight);
    window.width = clamp(std::ceil(maxX) + 2, fullWidth) - window.x;
    window.height = clamp(std::ceil(maxY) + 2, fullHeight) - window.y;
    return window;
}

std::string Mebibytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1024.0 * 1024.0));
    return text;
}

// The memory a read takes: the values and their validity held afterwards, and while reading
// about one output row's worth of source rows, as doubles, for the averaging.
double ReadBytes(const PixelWindow& window, int width, int height) {
    // A window of 10000 x 10000 held as 2000 x 2000 keeps 4 million values at 5 bytes, 20 MB, and
    // needs 10000 * (5 + 2) * 8 bytes, 0.56 MB, while reading. The products are formed in doubles
    // because they can exceed an int.
    const double held = static_cast<double>(width) * height * (sizeof(float) + 1);
    const double rowsPerOutputRow = std::ceil(static_cast<double>(window.height) / height) + 2;
    return held + static_cast<double>(window.width) * rowsPerOutputRow * sizeof(double);
}

// Keys' cubic convolution kernel (a = -1/2) at the four pixel centres around a point `t` of the
// way from the second to the third.
void CubicWeights(double t, double w[4]) {
    // The weights add up to 1 for any t. At t = 0 they are 0, 1, 0, 0, which gives back the second
    // pixel; at t = 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625, and the negative ones can carry
    // a result beyond its inputs.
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
    // When the system does not tell its memory, the largest number stands in, which in effect
    // lifts the limit in Open.
    if (pages <= 0 || pageSize <= 0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

// Defined here because the header only declares OGRCoordinateTransformation, and toSource_ needs
// the complete type to delete it.
ElevationRaster::~ElevationRaster() = default;

Result<std::unique_ptr<ElevationRaster>> ElevationRaster::Open(const InputSpec& input,
                                                               const GeoBounds& region,
                                                               const ReadLimits& limits) {
    EnsureGdalReady();
    std::error_code ec;
    if (std::filesystem::is_directory(input.path, ec))
        return Failure{input.path + ": is a directory, not an elevation raster"};
    auto opened = OpenDataset(input.path, GDAL_OF_RASTER, "a raster");
    if (!opened.Ok()) return Failure{opened.Error()};
    DatasetPtr dataset = std::move(opened.Value());
    if (GDALGetRasterCount(dataset.get()) < 1)
        return Failure{input.path + ": holds no raster band, so no elevations"};
    GDALRasterBandH band = GDALGetRasterBand(dataset.get(), 1);
    if (HoldsColoursNotHeights(dataset.get(), band))
        return Failure{input.path + ": holds an image of colours, not elevations"};

    const auto metresPerUnit = MetresPerHeightUnit(input, band);
    if (!metresPerUnit.Ok()) return Failure{metresPerUnit.Error()};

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
    const HeightReading reading{hasNoData != 0, noData, metresPerUnit.Value()};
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
    if (!read.Ok()) return Failure{input.path + ": " + read.Error()};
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
    if (auto read = ReadBanded(band, source, width_, height_, take, limits.progress); !read.Ok())
        return Failure{"reading its elevations failed (" + read.Error() + ")"};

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

// Gives fractional pixel coordinates in which whole numbers are pixel edges: pixel 0 spans 0 to 1
// and has its centre at 0.5. The result may lie outside the raster, so callers check or clamp it.
bool ElevationRaster::ToPixel(double latitude, double longitudeWest, double& px, double& py) const {
    double x = -longitudeWest, y = latitude;
    if (geographic_) {
        // In a source that runs from 0 to 360, 110 W arrives as -110 and becomes 250. A shift that
        // would overshoot the other end of the range is not made.
        if (x < wrapLow_ && x + 360 <= wrapHigh_) x += 360;
        if (x > wrapHigh_ && x - 360 >= wrapLow_) x -= 360;
    } else if (!toSource_->Transform(1, &x, &y)) {
        return false;
    }
    px = inverse_[0] + x * inverse_[1] + y * inverse_[2];
    py = inverse_[3] + x * inverse_[4] + y * inverse_[5];
    return std::isfinite(px) && std::isfinite(py);
}

// The range is tested before valid_ is read, so any pixel may be asked about. IsSea and Value
// index without such a test and need a pixel that has passed this one.
bool ElevationRaster::IsValid(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ &&
           valid_[static_cast<size_t>(y) * width_ + x];
}

bool ElevationRaster::IsSea(int x, int y) const {
    // Conversion to metres leaves 0 at 0, so the test holds in any unit. A held pixel averaged
    // from zeros and positive heights is above 0 and counts as land.
    return zeroIsSea_ && values_[static_cast<size_t>(y) * width_ + x] == 0.0f;
}

Sample ElevationRaster::SampleAt(double latitude, double longitudeWest) const {
    // The bounds test spares a projected source its coordinate transformation.
    const bool outside = latitude > coverage_.north || latitude < coverage_.south ||
                         longitudeWest > coverage_.west || longitudeWest < coverage_.east;
    double px = 0, py = 0;
    if (values_.empty() || outside || !ToPixel(latitude, longitudeWest, px, py)) return {};
    // A plain cast would turn -0.3 into 0 and take a point just outside the window for one in its
    // first pixel.
    const int nx = static_cast<int>(std::floor(px));
    const int ny = static_cast<int>(std::floor(py));
    if (!IsValid(nx, ny)) return {};
    if (IsSea(nx, ny)) return {SampleKind::Sea, 0};

    const double fx = px - 0.5, fy = py - 0.5;  // from pixel centres
    double metres = 0;
    // Cubic needs all sixteen pixels to be land, so it often gives way near coasts and gaps.
    // Bilinear makes do with fewer: the nearest pixel, known to be land by now, is one of its four
    // and weighs at least a quarter.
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
    // For fx = 10.25, x0 is 10, the columns used are 9 to 12, and the weights are taken at t =
    // 0.25.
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
    // Dividing by the weights found shares out those of the skipped pixels. Midway between four
    // centres each weighs 0.25; if only two are land, at 100 and 200 m, the sum is 75, the weights
    // 0.5 and the height 150.
    metres = sum / weights;
    return true;
}

}  // namespace orovia::import
