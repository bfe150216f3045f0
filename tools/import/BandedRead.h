#pragma once
// Reading a window of a raster band into a buffer, resampled, a band of rows at a time: GDAL then
// holds only a band's source rows, and the share read moves as each band comes in.

#include <gdal.h>

#include <cstdint>
#include <functional>
#include <string>

#include "fileio/Result.h"

namespace orovia::import {

// A window of source pixels, in fractions of a pixel, within the raster.
struct SourceWindow {
    double x = 0, y = 0, width = 0, height = 0;
};

// Source pixels beyond which a read no longer averages every one of them but takes the pixel
// nearest each buffer pixel's centre: a raster of billions of pixels still reads in seconds.
constexpr double MostAveragedPixels = 8.0e9;

// Reads `window` of `band` into `buffer` (width x height floats, rows north to south), averaging
// the source pixels under each buffer pixel, or for a window of more than MostAveragedPixels
// taking the nearest. `progress` hears the share read, from 0 to 1. The failure is GDAL's reason.
fileio::Status ReadBanded(GDALRasterBandH band, const SourceWindow& window, float* buffer,
                          int width, int height, const std::function<void(double)>& progress);

}  // namespace orovia::import
