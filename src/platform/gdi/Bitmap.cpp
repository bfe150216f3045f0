#include "Bitmap.h"

#include <algorithm>

namespace gdi {

void Bitmap::resize(int width, int height, COLORREF fill) {
    Bitmap resized(width, height, fill);
    const int commonWidth = std::min(width_, resized.width_);
    const int commonHeight = std::min(height_, resized.height_);
    for (int y = 0; y < commonHeight; ++y) {
        std::copy_n(scanline(y), commonWidth, resized.scanline(y));
    }
    *this = std::move(resized);
}

}  // namespace gdi
