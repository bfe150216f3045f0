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

// An animated PNG (APNG, which browsers play), built frame by frame: every frame whole, of the
// first frame's size, shown for the same time, played over and over. A reader that knows only
// still PNG files sees the first frame.
class AnimatedPng {
public:
    // `frames` > 0 frames of `delayMs` milliseconds each.
    AnimatedPng(int frames, int delayMs);

    // Adds the next frame; false (and the animation spoiled) when it cannot be encoded, has
    // another size than the first, or is one frame too many.
    bool AddFrame(const Bitmap& frame);

    // The file's bytes once every frame is in; empty when one failed or some are missing.
    std::vector<std::uint8_t> Finish();

private:
    int frames_;
    int delayMs_;
    int added_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
    std::uint32_t sequence_ = 0;  // the fcTL and fdAT chunks' shared count
    std::vector<std::uint8_t> bytes_;
};

}  // namespace gdi
