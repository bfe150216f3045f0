#pragma once
// Reading a window of a raster band into a buffer, resampled, a band of rows at a time: GDAL then
// holds only a band's source rows, and the share read moves as each band comes in.

#include <gdal.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fileio/Result.h"

namespace orovia::import {

// A window of source pixels, in fractions of a pixel, within the raster.
struct SourceWindow {
    double x = 0, y = 0, width = 0, height = 0;
};

// Source pixels beyond which a read no longer averages every one of them but takes the pixel
// nearest each buffer pixel's centre: a raster of billions of pixels still reads in seconds.
constexpr double MostAveragedPixels = 8.0e9;

// Rows `first` to `first + rows` of the picture read, `width` floats each, north to south.
using BandOfRows = std::function<void(int first, int rows, const float* values)>;

// Reads `window` of `band` as a picture of width x height pixels, averaging the source pixels
// under each, or for a window of more than MostAveragedPixels taking the nearest, and hands it
// to `take` a band of rows at a time. `progress` hears the share read, from 0 to 1. The failure
// is GDAL's reason.
fileio::Status ReadBanded(GDALRasterBandH band, const SourceWindow& window, int width, int height,
                          const BandOfRows& take, const std::function<void(double)>& progress);

}  // namespace orovia::import
