#include "gdi/internal/EllipseRows.h"

#include <cmath>

namespace gdi::detail {

EllipseRows::EllipseRows(int left, int top, int right, int bottom)
    : left_(left),
      top_(top),
      width_(static_cast<long long>(right) - left),
      height_(static_cast<long long>(bottom) - top),
      valid_(width_ > 0 && height_ > 0 && width_ <= MaxSide && height_ <= MaxSide) {}

bool EllipseRows::Row(int y, int& x0, int& x1) const {
    const long long j = static_cast<long long>(y) - top_;
    if (!valid_ || j < 0 || j >= height_) return false;
    // In doubled units from the centre, pixel i's centre lies at u = 2i + 1 - W and row j's at
    // v = 2j + 1 - H; inside when u^2 H^2 + v^2 W^2 <= W^2 H^2.
    const long long w2 = width_ * width_;
    const long long h2 = height_ * height_;
    const long long v = 2 * j + 1 - height_;
    const long long room = w2 * h2 - v * v * w2;  // what is left for u^2 H^2
    if (room < 0) return false;
    long long m = static_cast<long long>(std::sqrt(static_cast<double>(room) / double(h2)));
    while ((m + 1) * (m + 1) * h2 <= room)
        ++m;
    while (m > 0 && m * m * h2 > room)
        --m;
    if ((m - (width_ + 1)) % 2 != 0) --m;  // u has the parity of W + 1
    if (m < 0) return false;
    x0 = left_ + static_cast<int>((width_ - 1 - m) / 2);
    x1 = left_ + static_cast<int>((width_ - 1 + m) / 2) + 1;
    return true;
}

}  // namespace gdi::detail
