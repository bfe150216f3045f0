#pragma once
// An indexed picture as a scalable SVG file: one square per pixel, runs of a colour along a row
// joined, edges kept crisp, so the icon stays sharp at any size a desktop draws it.

#include <string>

#include "IndexedImage.h"

namespace orovia::art {

std::string EncodeSvg(const IndexedImage& image);

}  // namespace orovia::art
