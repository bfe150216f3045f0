#pragma once
// Setting a run of pixels to one colour: the innermost loop of every solid span.

#include <cstddef>
#include <cstring>

#include "gdi/GdiTypes.h"

namespace gdi::detail {

// The plain reference: one pixel at a time.
inline void FillPixelsReference(COLORREF* pixels, int count, COLORREF color) {
    for (int i = 0; i < count; ++i)
        pixels[i] = color;
}

// Fewer than eight pixels: two stores of one fixed size that meet or overlap, without a loop.
inline void FillFewPixels(COLORREF* pixels, int count, COLORREF color) {
    const COLORREF four[4] = {color, color, color, color};
    if (count >= 4) {
        std::memcpy(pixels, four, sizeof four);
        std::memcpy(pixels + count - 4, four, sizeof four);
    } else if (count >= 2) {
        std::memcpy(pixels, four, 2 * sizeof(COLORREF));
        std::memcpy(pixels + count - 2, four, 2 * sizeof(COLORREF));
    } else if (count == 1) {
        pixels[0] = color;
    }
}

// The same pixels, eight at a time: each block of eight is one fixed-size copy, which the
// compiler turns into a few wide stores; the last block may overlap the one before it.
inline void FillPixels(COLORREF* pixels, int count, COLORREF color) {
    constexpr int Block = 8;
    if (count < Block) {
        FillFewPixels(pixels, count, color);
        return;
    }
    COLORREF block[Block];
    FillPixelsReference(block, Block, color);
    for (int i = 0; i + Block <= count; i += Block)
        std::memcpy(pixels + i, block, sizeof block);
    std::memcpy(pixels + count - Block, block, sizeof block);
}

// `rows` runs of `count` pixels, each `pitch` pixels after the one before: a band of one colour.
// Built for each processor's widest stores, the version chosen on the first call.
void FillRows(COLORREF* first, std::size_t pitch, int rows, int count, COLORREF color);

}  // namespace gdi::detail
