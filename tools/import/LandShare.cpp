#include "import/LandShare.h"

#include <gdal.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "import/GdalSetup.h"
#include "terrain/GridArithmetic.h"

namespace orovia::import {

namespace {

// Points looked at across each cell, in each direction: one per pixel of a ten arc-second mask.
constexpr int PointsAcross = 6;

// The mask's band, its pixel rows read one at a time and kept while the cells of a row of samples
// use them.
class MaskReader {
public:
    MaskReader(GDALDatasetH dataset, const double* gt)
        : band_(GDALGetRasterBand(dataset, 1)),
          width_(GDALGetRasterXSize(dataset)),
          height_(GDALGetRasterYSize(dataset)) {
        std::copy(gt, gt + 6, gt_);
        noData_ = GDALGetRasterNoDataValue(band_, &hasNoData_);
    }

    // The samples of `grid` whose cells the raster reaches, as [first, last] rows and columns.
    void Reach(const SampleGrid& grid, int& firstRow, int& lastRow, int& firstColumn,
               int& lastColumn) const {
        const double north = std::max(gt_[3], gt_[3] + height_ * gt_[5]);
        const double south = std::min(gt_[3], gt_[3] + height_ * gt_[5]);
        const double west = -std::min(gt_[0], gt_[0] + width_ * gt_[1]);
        const double east = -std::max(gt_[0], gt_[0] + width_ * gt_[1]);
        firstRow = std::max(0, static_cast<int>(std::floor((grid.north - north) * CellsPerDegree)));
        lastRow = std::min(grid.rows - 1,
                           static_cast<int>(std::ceil((grid.north - south) * CellsPerDegree)));
        firstColumn = std::max(0, static_cast<int>(std::floor((grid.west - west) * 60)));
        lastColumn =
            std::min(grid.columns - 1, static_cast<int>(std::ceil((grid.west - east) * 60)));
    }

    // The mean of the mask over PointsAcross x PointsAcross points spread over the cell of the
    // sample at (latitude, longitude east), clamped to 0..1; negative where it holds no value.
    // False when a row cannot be read.
    bool CellShare(double latitude, double longitude, double& share) {
        double sum = 0;
        int count = 0;
        for (int i = 0; i < PointsAcross * PointsAcross; ++i) {
            const double lat = latitude + (0.5 - (i / PointsAcross + 0.5) / PointsAcross) / 60;
            const double lon = longitude + ((i % PointsAcross + 0.5) / PointsAcross - 0.5) / 60;
            const auto x = static_cast<int>(std::floor((lon - gt_[0]) / gt_[1]));
            const auto y = static_cast<int>(std::floor((lat - gt_[3]) / gt_[5]));
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            const float* values = Row(y);
            if (values == nullptr) return false;
            const float v = values[x];
            if ((hasNoData_ && v == static_cast<float>(noData_)) || !std::isfinite(v)) continue;
            sum += std::clamp(v, 0.0f, 1.0f);
            ++count;
        }
        share = count > 0 ? sum / count : -1.0;
        return true;
    }

    void Forget() { rows_.clear(); }

private:
    const float* Row(int y) {
        auto found = rows_.find(y);
        if (found != rows_.end()) return found->second.data();
        std::vector<float> values(static_cast<std::size_t>(width_));
        if (GDALRasterIO(band_, GF_Read, 0, y, width_, 1, values.data(), width_, 1, GDT_Float32, 0,
                         0) != CE_None)
            return nullptr;
        return rows_.emplace(y, std::move(values)).first->second.data();
    }

    GDALRasterBandH band_;
    int width_, height_;
    double gt_[6] = {};
    int hasNoData_ = 0;
    double noData_ = 0;
    std::map<int, std::vector<float>> rows_;
};

}  // namespace

Result<LandShare> LandShare::Read(const std::string& path, const SampleGrid& grid,
                                  const std::function<void(const std::string&)>& note) {
    auto opened = OpenDataset(path, GDAL_OF_RASTER, "a land mask");
    if (!opened.Ok()) return Failure{opened.Error()};
    DatasetPtr dataset = std::move(opened.Value());
    if (GDALGetRasterCount(dataset.get()) < 1) return Failure{path + ": holds no raster band"};
    OGRSpatialReferenceH srs = GDALGetSpatialRef(dataset.get());
    double gt[6];
    if (GDALGetGeoTransform(dataset.get(), gt) != CE_None || gt[1] == 0 || gt[5] == 0 ||
        gt[2] != 0 || gt[4] != 0 || (srs != nullptr && !OSRIsGeographic(srs)))
        return Failure{path + ": a land mask must be a north-up raster in latitude and longitude"};
    if (srs == nullptr && note) note(NoCoordinateSystemNote(path));

    MaskReader reader(dataset.get(), gt);
    LandShare share;
    share.grid_ = grid;
    share.shares_.assign(grid.Size(), -1.0f);
    int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
    reader.Reach(grid, firstRow, lastRow, firstColumn, lastColumn);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            double cell = -1;
            if (!reader.CellShare(grid.SampleLatitude(row), -grid.SampleLongitudeWest(column),
                                  cell))
                return Failure{path + ": reading it failed (" + LastGdalMessage("read error") +
                               ")"};
            share.shares_[grid.Index(row, column)] = static_cast<float>(cell);
        }
        reader.Forget();
    }
    share.MarkSea();
    return share;
}

bool LandShare::Locate(double latitude, double longitudeWest, std::size_t& i) const {
    const auto row = static_cast<int>(std::lround((grid_.north - latitude) * 60));
    const auto column = static_cast<int>(std::lround((grid_.west - longitudeWest) * 60));
    if (!grid_.Contains(row, column)) return false;
    i = grid_.Index(row, column);
    return true;
}

double LandShare::At(double latitude, double longitudeWest) const {
    std::size_t i = 0;
    return Locate(latitude, longitudeWest, i) ? shares_[i] : -1.0;
}

bool LandShare::SeaAt(double latitude, double longitudeWest) const {
    std::size_t i = 0;
    return Locate(latitude, longitudeWest, i) && sea_[i];
}

// A land sample between sea samples on opposite sides, mostly water itself, is a channel's
// narrows.
bool LandShare::Narrows(int row, int column) const {
    const std::size_t i = grid_.Index(row, column);
    if (sea_[i] || shares_[i] < 0 || shares_[i] >= 0.5) return false;
    const auto seaAt = [&](int r, int c) {
        return grid_.Contains(r, c) && sea_[grid_.Index(r, c)];
    };
    return (seaAt(row - 1, column) && seaAt(row + 1, column)) ||
           (seaAt(row, column - 1) && seaAt(row, column + 1));
}

// Of two land samples between sea samples that touch only at their corners, the wetter one, or
// none when either has no share.
bool LandShare::CornerJoin(int row, int column, std::size_t& wetter) const {
    const std::size_t a = grid_.Index(row, column), b = a + 1;
    const std::size_t c = grid_.Index(row + 1, column), d = c + 1;
    const bool falling = sea_[a] && sea_[d] && !sea_[b] && !sea_[c];
    const bool rising = sea_[b] && sea_[c] && !sea_[a] && !sea_[d];
    if (!falling && !rising) return false;
    const std::size_t x = falling ? b : a, y = falling ? c : d;
    if (shares_[x] < 0 || shares_[y] < 0) return false;
    wetter = shares_[y] < shares_[x] ? y : x;
    return true;
}

void LandShare::MarkSea() {
    sea_.assign(shares_.size(), 0);
    for (std::size_t i = 0; i < shares_.size(); ++i)
        sea_[i] = shares_[i] >= 0 && shares_[i] < LandAtLeast;
    // Opening one sample can leave another narrows beside it: repeat until none is left.
    for (bool changed = true; changed;) {
        changed = false;
        for (int row = 0; row < grid_.rows; ++row) {
            for (int column = 0; column < grid_.columns; ++column) {
                std::size_t wetter = 0;
                if (Narrows(row, column)) {
                    sea_[grid_.Index(row, column)] = 1;
                    changed = true;
                } else if (row + 1 < grid_.rows && column + 1 < grid_.columns &&
                           CornerJoin(row, column, wetter)) {
                    sea_[wetter] = 1;
                    changed = true;
                }
            }
        }
    }
}

}  // namespace orovia::import
