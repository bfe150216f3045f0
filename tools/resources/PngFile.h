#pragma once
// An indexed picture as a PNG file in true colour, each pixel scaled up to a square of `scale`
// pixels: the program's icon for desktops that show PNG icons.

#include <cstdint>
#include <vector>

#include "IndexedImage.h"

namespace orovia::art {

// The whole file; empty when GDAL could not make it.
std::vector<std::uint8_t> EncodePng(const IndexedImage& image, int scale);

}  // namespace orovia::art
