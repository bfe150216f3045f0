#include "Bitmap.h"

#include <algorithm>
#include <utility>

#include "gdi/internal/PixelFill.h"

namespace gdi {

Bitmap::Bitmap(int width, int height, COLORREF fill, LargeBuffer<COLORREF>&& storage)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), pixels_(std::move(storage)) {
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (pixels_.capacity() < count) {
        pixels_.assign(count, fill);  // fresh memory: filled as it is mapped in
        return;
    }
    pixels_.resize(count);
    this->fill(fill);
}

void Bitmap::writePendingFill() const {
    pending_ = false;
    for (int y = 0; y < height_; ++y)
        detail::FillPixels(pixels_.data() + static_cast<std::size_t>(y) * pitch(), width_,
                           pendingColor_);
}

bool Bitmap::operator==(const Bitmap& other) const {
    settle();
    other.settle();
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

void Bitmap::resize(int width, int height, COLORREF fill) {
    Bitmap resized(width, height, fill);
    const int commonWidth = std::min(width_, resized.width_);
    const int commonHeight = std::min(height_, resized.height_);
    for (int y = 0; y < commonHeight; ++y) {
        std::copy_n(scanline(y), commonWidth, resized.scanline(y));
    }
    *this = std::move(resized);
}

LargeBuffer<COLORREF> Bitmap::releasePixels() {
    width_ = 0;
    height_ = 0;
    pending_ = false;
    return std::exchange(pixels_, {});
}

}  // namespace gdi
