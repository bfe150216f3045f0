#pragma once
// Setting a run of pixels to one colour: the innermost loop of every solid span.

#include <cstring>

#include "gdi/GdiTypes.h"

namespace gdi::detail {

// The plain reference: one pixel at a time.
inline void FillPixelsReference(COLORREF* pixels, int count, COLORREF color) {
    for (int i = 0; i < count; ++i)
        pixels[i] = color;
}

// The same pixels, eight at a time: each block of eight is one fixed-size copy, which the
// compiler turns into a few wide stores; the last block may overlap the one before it.
inline void FillPixels(COLORREF* pixels, int count, COLORREF color) {
    constexpr int Block = 8;
    if (count < Block) {
        FillPixelsReference(pixels, count, color);
        return;
    }
    COLORREF block[Block];
    FillPixelsReference(block, Block, color);
    for (int i = 0; i + Block <= count; i += Block)
        std::memcpy(pixels + i, block, sizeof block);
    std::memcpy(pixels + count - Block, block, sizeof block);
}

}  // namespace gdi::detail
