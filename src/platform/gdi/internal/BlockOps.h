/*
 * Tests raster operation codes and applies them to one pixel pair. Codes must pass IsKnownBlockOp
 * first, since CombineBlock turns an unlisted one into black.
 */
#pragma once
// The block-transfer operations: how a source pixel combines with the destination pixel.

#include <cstdint>

#include "gdi/GdiConstants.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

inline bool IsKnownBlockOp(std::uint32_t rop) {
    return rop == SRCCOPY || rop == SRCAND || rop == SRCPAINT || rop == SRCINVERT ||
           rop == BLACKNESS || rop == WHITENESS;
}

inline bool BlockOpReadsSource(std::uint32_t rop) {
    return rop != BLACKNESS && rop != WHITENESS;
}

inline COLORREF CombineBlock(std::uint32_t rop, COLORREF src, COLORREF dst) {
    switch (rop) {
        case SRCCOPY:
            return src;
        case SRCAND:
            return src & dst;
        case SRCPAINT:
            return src | dst;
        // A second pass with the same source restores the destination: 0x0F ^ 0x3C is 0x33, and
        // 0x0F ^ 0x33 is 0x3C.
        case SRCINVERT:
            return src ^ dst;
        case WHITENESS:
            return 0x00FFFFFF;
        default:  // BLACKNESS
            return 0;
    }
}

}  // namespace gdi::detail
