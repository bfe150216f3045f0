#pragma once
// Shapes drawn on a large memory surface are kept instead of drawn, and drawn later in horizontal
// bands of rows: each band, small enough to stay in the cache, gets every kept call that reaches
// it, in order, clipped to its rows. The shapes decide every pixel in whole-surface coordinates
// and clip only where they write, so a call clipped to a band writes exactly its own pixels in
// those rows, and the overdraw of one shape upon another happens in the cache instead of memory.
// Bands share no pixels, so several threads share them out.
//
// The kept calls belong to the bitmap (Bitmap::DeferredCalls) and are drawn as soon as anything
// reaches its rows: a blit from or to it, a pixel read or write, text, a shape kept no longer,
// a copy. Only copy-mode shapes with a solid or null brush are kept; the others draw at once, and
// drawing at once first writes out what was kept.

#include <cstdint>
#include <optional>
#include <vector>

#include "Objects.h"
#include "gdi/Bitmap.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

enum class DeferredShape : std::uint8_t { Rectangle, Polygon, Polyline };

class DeferredDrawing {
public:
    // Keeps the call when `dc` draws on a large memory surface in a way the bands reproduce; false
    // when the caller must draw it at once. `reach`: the pixels the call can touch. A rectangle
    // is kept as its two corners, normalized.
    static bool Keep(const DeviceContext& dc, DeferredShape shape, const POINT* points, int count,
                     const RECT& reach);

    // Draws the kept calls on `target`, after a fill of every pixel when `fill` is set, and hands
    // each band to `visit`, when given, as soon as it is drawn.
    void Replay(Bitmap& target, std::optional<COLORREF> fill,
                const Bitmap::RowsVisitor* visit = nullptr);

    // Draws the kept calls over a fill of every pixel of a width x height surface, band by band
    // in memory of each thread's own, and hands each band to `visit` as soon as it is drawn; the
    // calls stay kept.
    void Stream(int width, int height, COLORREF fill, const Bitmap::RowPixelsVisitor& visit);

    // Draws the kept calls over a fill of every pixel of a width x height surface, only its
    // pixels within `part` (which lies within the surface), straight into other memory: the pixel
    // at part's top left at `origin`, each next row `pitch` pixels on. Bands are shared between
    // threads. The calls stay kept. False,
    // drawing nothing, when `part` is the whole surface: a call covering every pixel of the
    // target would then leave its fill pending where nothing writes it.
    bool DrawPartInto(int width, int height, COLORREF fill, const RECT& part, COLORREF* origin,
                      std::size_t pitch);

    // A drawing to keep calls in, on the memory of the last one freed: the lists of a large view
    // are long, and fresh memory for them at every drawing costs more than keeping it.
    static DeferredDrawing* Make();
    static void Free(DeferredDrawing* drawing);

private:
    // One call with the state it was made with.
    struct Call {
        DeferredShape shape;
        bool hasPen;
        bool hasBrush;
        Brush::Style brushStyle;
        int penStyle;
        int penWidth;
        COLORREF penColor;
        COLORREF brushColor;
        COLORREF bkColor;
        int bkMode;
        RECT area;            // the DC's drawable area
        RECT reach;           // the pixels the call can reach, within `area`
        std::uint32_t first;  // its points in points_
        std::uint32_t count;
    };
    // The calls reaching each band, in order: those of band b are calls[start[b] .. start[b + 1]).
    struct BandIndex {
        std::vector<std::uint32_t> start;
        std::vector<std::uint32_t> calls;
    };

    void Add(const DeviceContext& dc, DeferredShape shape, const POINT* points, int count,
             const RECT& reach);
    void IndexByBand(int rows, int bands);
    // The calls of one band, clipped to its rows and to `columns` (left and right only).
    void DrawBand(Bitmap& target, int top, int bottom, std::optional<COLORREF> fill,
                  const std::uint32_t* begin, const std::uint32_t* end) const;
    void DrawBand(Bitmap& target, int top, int bottom, std::optional<COLORREF> fill,
                  const std::uint32_t* begin, const std::uint32_t* end, const RECT& columns) const;
    void DrawCall(DeviceContext& dc, Pen& pen, Brush& brush, const Call& call) const;

    std::vector<Call> calls_;
    std::vector<POINT> points_;
    BandIndex index_;
    std::vector<std::uint32_t> next_;  // IndexByBand's place in each band
};

}  // namespace gdi::detail
