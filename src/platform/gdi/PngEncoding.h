#pragma once
// Pictures as PNG files: a bitmap turned into the bytes of a file, so that the program's own file
// code writes them, and such bytes read back.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Bitmap.h"

namespace gdi {

// The bitmap as an opaque 8-bit RGB PNG; empty when it could not be encoded.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

// The picture a PNG file's bytes hold, nothing when they are not a PNG file.
std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace gdi
