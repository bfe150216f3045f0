#pragma once
// An indexed picture as a PNG file in true colour at any size: the program's icon for desktops
// that show PNG icons.

#include <cstdint>
#include <vector>

#include "IndexedImage.h"

namespace orovia::art {

// The picture drawn at width x height, each pixel the colour of the part of the picture it
// covers, weighted by area. At a whole multiple of the picture's size every pixel of it becomes
// a square of one colour; at other sizes the pixels that straddle an edge blend the two.
// Red, green and blue bytes, row by row.
std::vector<std::uint8_t> ResampleToRgb(const IndexedImage& image, int width, int height);

// The whole file of the picture at size x size; empty when GDAL could not make it.
std::vector<std::uint8_t> EncodePng(const IndexedImage& image, int size);

}  // namespace orovia::art
