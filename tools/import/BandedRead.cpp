#include "import/BandedRead.h"

#include <algorithm>
#include <cmath>

#include "import/GdalSetup.h"

namespace orovia::import {

namespace {

// Buffer rows a band holds: enough that GDAL's own overhead stays small, few enough that the
// progress moves often even where one row covers many source rows.
constexpr int BandRows = 32;

// GDAL's integer window around a fractional one: no more than a pixel larger either way, within
// the raster.
void IntegerWindow(double offset, double size, int limit, int& first, int& count) {
    first = std::clamp(static_cast<int>(std::floor(offset)), 0, std::max(0, limit - 1));
    count = std::clamp(static_cast<int>(std::ceil(size)), 1, limit - first);
}

}  // namespace

fileio::Status ReadBanded(GDALRasterBandH band, const SourceWindow& window, int width, int height,
                          const BandOfRows& take, const std::function<void(double)>& progress) {
    const bool averaged = window.width * window.height <= MostAveragedPixels;
    const int rasterWidth = GDALGetRasterBandXSize(band);
    const int rasterHeight = GDALGetRasterBandYSize(band);
    const double rowsPerRow = window.height / height;
    std::vector<float> buffer(static_cast<std::size_t>(width) * std::min(BandRows, height));
    if (progress) progress(0.0);
    for (int first = 0; first < height; first += BandRows) {
        const int rows = std::min(BandRows, height - first);
        GDALRasterIOExtraArg extra;
        INIT_RASTERIO_EXTRA_ARG(extra);
        extra.eResampleAlg = averaged ? GRIORA_Average : GRIORA_NearestNeighbour;
        extra.bFloatingPointWindowValidity = TRUE;
        extra.dfXOff = window.x;
        extra.dfXSize = window.width;
        extra.dfYOff = window.y + first * rowsPerRow;
        extra.dfYSize = rows * rowsPerRow;
        int x = 0, y = 0, w = 0, h = 0;
        IntegerWindow(extra.dfXOff, extra.dfXSize, rasterWidth, x, w);
        IntegerWindow(extra.dfYOff, extra.dfYSize, rasterHeight, y, h);
        CPLErrorReset();
        if (GDALRasterIOEx(band, GF_Read, x, y, w, h, buffer.data(), width, rows, GDT_Float32, 0, 0,
                           &extra) != CE_None)
            return fileio::Failure{LastGdalMessage("read error")};
        take(first, rows, buffer.data());
        if (progress) progress(static_cast<double>(first + rows) / height);
    }
    return {};
}

}  // namespace orovia::import
