#pragma once
// One elevation input: a raster GDAL reads, held in memory over the part of it that the lattice
// needs, and sampled at lattice points.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/ElevationSource.h"
#include "import/Lattice.h"
#include "import/VerticalUnit.h"

class OGRCoordinateTransformation;
class OGRSpatialReference;
typedef void* GDALRasterBandH;
typedef void* GDALDatasetH;

namespace orovia::import {

using fileio::Failure;
using fileio::Result;

struct PixelWindow;
struct HeightReading;  // see import/RasterReading.h

struct InputSpec {
    std::string path;
    bool zeroIsSea = false;                  // the raster codes the ocean as exactly 0
    HeightUnit unit = HeightUnit::Reported;  // what the heights are counted in
};

// What reading a raster may take, and whom it tells how far it has come.
struct ReadLimits {
    std::uint64_t memoryBytes = 0;                 // 0: the machine's physical memory
    std::function<void(double share)> progress;    // share of the raster read, 0 to 1
    std::function<void(const std::string&)> note;  // what the user should know of the input
};

// The machine's physical memory in bytes.
std::uint64_t PhysicalMemoryBytes();

class ElevationRaster : public ElevationSource {
public:
    // Opens the raster and reads the part of its first band that covers `region`, telling
    // `limits.progress` as it goes. Fails with a message for a missing or unreadable file, for
    // one that holds no elevations (no raster band, no georeferencing, or a band of colours
    // rather than heights), for heights in a unit it does not know (unless the input names one),
    // for pixels too small to place on the lattice, and for a read that
    // would need more memory than `limits` allows.
    static Result<std::unique_ptr<ElevationRaster>> Open(const InputSpec& input,
                                                         const GeoBounds& region,
                                                         const ReadLimits& limits = {});
    ~ElevationRaster() override;
    ElevationRaster(const ElevationRaster&) = delete;
    ElevationRaster& operator=(const ElevationRaster&) = delete;

    // The height at a point: sea where the nearest pixel is sea, no value where it has none.
    // Land is interpolated by cubic convolution over the sixteen nearest pixel centres, which
    // keeps more of a peak than a straight line between centres, bounded by their range; where
    // any of them is sea or empty, bilinearly between the four nearest that hold land.
    Sample SampleAt(double latitude, double longitudeWest) const override;

    // The area, within the region asked for, where this raster may have values.
    const GeoBounds& Coverage() const override { return coverage_; }
    const std::string& Path() const { return path_; }

private:
    ElevationRaster() = default;
    // The window's pixels, averaged down to MaxPixelsPerDegree where finer.
    fileio::Status ReadPixels(GDALRasterBandH band, const PixelWindow& window,
                              const GeoBounds& region, const HeightReading& reading,
                              const ReadLimits& limits);
    // Where the pixels read for the region's cells, PixelsPerCellSide to a cell's side, lie in
    // the source: read pixel (i, j) spans source pixels x0 + i dx to x0 + (i + 1) dx across and
    // y0 + j dy to y0 + (j + 1) dy down; those from (i0, j0) to before (i1, j1) lie wholly within
    // the raster. The first is the north-west one of the region's north-west cell.
    struct CellPixels {
        double x0 = 0, y0 = 0, dx = 0, dy = 0;
        int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
    };
    bool PlaceCellPixels(GDALRasterBandH band, const GeoBounds& region, CellPixels& place) const;
    // One value per sample of the region: the mean of the source over the sample's cell.
    fileio::Status ReadCellMeans(GDALRasterBandH band, const GeoBounds& region,
                                 const HeightReading& reading, const ReadLimits& limits);
    // The latitude and longitude bounds of `window` (in pixels of transform_) of a projected
    // source, within `region`.
    GeoBounds WindowBounds(const OGRSpatialReference& sourceSrs, const GeoBounds& region,
                           const PixelWindow& window) const;
    // Whether the window of a projected source holds more pixels than the region's cells it
    // covers, along both sides, and few enough that averaging them all is quick.
    bool FinerThanCells(const OGRSpatialReference& sourceSrs, const GeoBounds& region,
                        const PixelWindow& window) const;
    // One value per sample of the window's part of the region, each the mean of the projected
    // source over the sample's cell: the source warped into latitude and longitude by averaging.
    fileio::Status WarpCellMeans(GDALDatasetH source, const OGRSpatialReference& sourceSrs,
                                 const GeoBounds& region, const PixelWindow& window,
                                 const HeightReading& reading, const ReadLimits& limits);
    bool ToPixel(double latitude, double longitudeWest, double& px, double& py) const;
    bool IsValid(int x, int y) const;
    bool IsSea(int x, int y) const;
    bool IsLandPixel(int x, int y) const;
    float Value(int x, int y) const;
    // Interpolations at (fx, fy) in pixels from the first pixel centre; false where they lack the
    // land pixels they need.
    bool Cubic(double fx, double fy, double& metres) const;
    bool Bilinear(double fx, double fy, double& metres) const;

    std::string path_;
    bool zeroIsSea_ = false;
    int width_ = 0, height_ = 0;  // of the window held in memory
    std::vector<float> values_;
    std::vector<unsigned char> valid_;
    double transform_[6] = {};  // window pixel -> source coordinates
    double inverse_[6] = {};
    bool geographic_ = true;
    double wrapLow_ = -180, wrapHigh_ = 180;  // longitude range of a geographic source
    std::unique_ptr<OGRCoordinateTransformation> toSource_;
    GeoBounds coverage_;
};

}  // namespace orovia::import
