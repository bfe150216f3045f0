#include "gdi/internal/DrawnArea.h"

namespace gdi::detail {

namespace {

std::int64_t Area(const RECT& r) {
    return static_cast<std::int64_t>(r.Width()) * r.Height();
}

}  // namespace

void DrawnArea::Add(const RECT& area) {
    if (area.IsEmpty()) return;
    for (std::size_t i = 0; i < count_; ++i) {
        if (rects_[i].Contains(area)) return;
    }
    // Rectangles the new one holds are dropped.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        if (!area.Contains(rects_[i])) rects_[kept++] = rects_[i];
    }
    count_ = kept;
    if (count_ < MaxRects) {
        rects_[count_++] = area;
        return;
    }
    // Full: the new area joins the rectangle that grows least by taking it in.
    std::size_t best = 0;
    std::int64_t bestGrowth = -1;
    for (std::size_t i = 0; i < count_; ++i) {
        const std::int64_t growth = Area(rects_[i].Union(area)) - Area(rects_[i]);
        if (bestGrowth < 0 || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    rects_[best] = rects_[best].Union(area);
}

}  // namespace gdi::detail
