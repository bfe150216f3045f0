#include "gdi/internal/Stretch.h"

#include <algorithm>
#include <vector>

#include "gdi/internal/BlockOps.h"
#include "gdi/internal/Canvas.h"

namespace gdi::detail {
namespace {

struct Range {
    int begin = 0;
    int end = 0;  // exclusive; begin == end when nothing of the source is left
};

// The source indices (absolute, clamped to [0, limit)) that destination index d of a
// destination of `size` takes from a source run of `srcSize` starting at `srcStart`.
Range SourceRange(std::int64_t d, std::int64_t size, std::int64_t srcStart, std::int64_t srcSize,
                  int limit) {
    std::int64_t begin;
    std::int64_t end;
    if (srcSize > size) {  // shrinking: every source index s with floor(s * size / srcSize) == d
        begin = (d * srcSize + size - 1) / size;
        end = ((d + 1) * srcSize + size - 1) / size;
    } else {  // same size or enlarging: one source index, repeated
        begin = d * srcSize / size;
        end = begin + 1;
    }
    begin = std::clamp<std::int64_t>(srcStart + begin, 0, limit);
    end = std::clamp<std::int64_t>(srcStart + end, 0, limit);
    return Range{static_cast<int>(begin), static_cast<int>(std::max(begin, end))};
}

RECT DestinationArea(const Bitmap& dst, const RECT& clip, const StretchGeometry& g) {
    const RECT inside = clip.Intersect(RECT{0, 0, dst.Width(), dst.Height()});
    return inside.Intersect(RECT{g.x, g.y, g.x + g.width, g.y + g.height});
}

}  // namespace

void StretchAnd(Bitmap& dst, const RECT& clip, const Bitmap& src, const StretchGeometry& g,
                std::uint32_t rop) {
    const RECT area = DestinationArea(dst, clip, g);
    if (area.IsEmpty()) return;
    std::vector<Range> columns(static_cast<std::size_t>(area.Width()));
    for (int x = area.left; x < area.right; ++x) {
        columns[static_cast<std::size_t>(x - area.left)] =
            SourceRange(x - g.x, g.width, g.srcX, g.srcWidth, src.Width());
    }
    std::vector<COLORREF> combined(columns.size());
    for (int y = area.top; y < area.bottom; ++y) {
        const Range rows = SourceRange(y - g.y, g.height, g.srcY, g.srcHeight, src.Height());
        if (rows.begin == rows.end) continue;
        std::fill(combined.begin(), combined.end(), 0x00FFFFFFu);
        for (int sy = rows.begin; sy < rows.end; ++sy) {
            const COLORREF* source = src.Scanline(sy);
            for (std::size_t i = 0; i < columns.size(); ++i) {
                for (int sx = columns[i].begin; sx < columns[i].end; ++sx)
                    combined[i] &= source[sx];
            }
        }
        COLORREF* row = dst.Scanline(y);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].begin == columns[i].end) continue;
            COLORREF& pixel = row[area.left + static_cast<int>(i)];
            pixel = CombineBlock(rop, combined[i], pixel);
        }
    }
}

void StretchAndReference(Bitmap& dst, const RECT& clip, const Bitmap& src, const StretchGeometry& g,
                         std::uint32_t rop) {
    // Source index s of a run of srcSize lands on destination index d when it is the index
    // that d repeats (enlarging) or when s * size / srcSize rounds down to d (shrinking).
    const auto lands = [](std::int64_t s, std::int64_t d, std::int64_t size, std::int64_t srcSize) {
        return srcSize > size ? s * size / srcSize == d : d * srcSize / size == s;
    };
    const RECT area = DestinationArea(dst, clip, g);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            COLORREF value = 0x00FFFFFF;
            bool any = false;
            for (int sy = 0; sy < g.srcHeight; ++sy) {
                if (!lands(sy, y - g.y, g.height, g.srcHeight)) continue;
                for (int sx = 0; sx < g.srcWidth; ++sx) {
                    if (!lands(sx, x - g.x, g.width, g.srcWidth)) continue;
                    if (!src.Contains(g.srcX + sx, g.srcY + sy)) continue;
                    value &= src.Pixel(g.srcX + sx, g.srcY + sy);
                    any = true;
                }
            }
            if (any) dst.SetPixel(x, y, CombineBlock(rop, value, dst.Pixel(x, y)));
        }
    }
}

}  // namespace gdi::detail
