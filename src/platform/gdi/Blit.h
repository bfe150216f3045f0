#pragma once
// Block transfers between device contexts (see Gdi.h).

#include <cstdint>

#include "GdiConstants.h"
#include "GdiTypes.h"
#include "Handles.h"

// Block transfers. The destination clip applies; source pixels outside the source bitmap leave
// their destination pixels unchanged. StretchBlt shrinks by AND-combining the dropped rows and
// columns with the kept ones and enlarges by repeating them; widths and heights must be positive.
bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
            std::uint32_t rop);
bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, std::uint32_t rop);
