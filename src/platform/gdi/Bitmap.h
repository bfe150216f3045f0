#pragma once
// A software drawing surface: width x height pixels of 32-bit COLORREF values (0x00BBGGRR).
// The bitmap owns its pixel memory and its pitch; callers reach rows only through Scanline() and
// step from one row to the next by Pitch().
//
// A whole-bitmap fill may be pending: every pixel has the fill colour, and the memory is written
// when anything first reaches a row, so a fill painted over before it is read costs one pass
// instead of two.
//
// Drawing may be deferred too (large off-screen surfaces, see DeferredDrawing.h): the calls are
// kept and replayed when anything first reaches a row, so every reader and writer sees the
// pixels as if each call had drawn at once.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "GdiTypes.h"
#include "LargeBuffer.h"

namespace gdi {

namespace detail {
class DeferredDrawing;
// Frees deferred drawing where its type is known, so the bitmap's inline members need not know it.
struct DeferredDrawingDeleter {
    void operator()(DeferredDrawing* drawing) const;
};
}  // namespace detail

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, COLORREF fill = 0)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}
    // The same bitmap on memory taken over from `storage`: when it holds enough, no fresh memory
    // is mapped in, and the fill is left pending.
    Bitmap(int width, int height, COLORREF fill, LargeBuffer<COLORREF>&& storage);
    // A copy has every deferred call of the original drawn.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    ~Bitmap() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    COLORREF* Scanline(int y) {
        assert(y >= firstRow_ &&
               (borrowed_ || static_cast<std::size_t>(y - firstRow_) * Pitch() < pixels_.size()));
        Settle();
        return Rows() + static_cast<std::size_t>(y - firstRow_) * Pitch();
    }
    const COLORREF* Scanline(int y) const {
        assert(y >= firstRow_ &&
               (borrowed_ || static_cast<std::size_t>(y - firstRow_) * Pitch() < pixels_.size()));
        Settle();
        return Rows() + static_cast<std::size_t>(y - firstRow_) * Pitch();
    }

    // Every pixel `color`, at once: the memory is written when a row is next reached.
    void Fill(COLORREF color) {
        if (deferred_) deferred_.reset();  // calls drawn before a fill of every pixel are moot
        pendingColor_ = color;
        pending_ = true;
    }

    // Pixels from one row to the next, for loops that step a row pointer.
    std::size_t Pitch() const {
        return borrowed_ ? borrowedPitch_ : static_cast<std::size_t>(width_);
    }

    COLORREF Pixel(int x, int y) const { return Contains(x, y) ? Scanline(y)[x] : 0; }
    void SetPixel(int x, int y, COLORREF c) {
        if (Contains(x, y)) Scanline(y)[x] = c;
    }

    // Changes the size keeping the pixels of the common area; new pixels take the fill colour.
    void Resize(int width, int height, COLORREF fill = 0);

    // Hands the pixel memory over for another bitmap; this one becomes 0 x 0.
    LargeBuffer<COLORREF> ReleasePixels();

    bool operator==(const Bitmap& other) const;

    // The calls kept for this bitmap, made on first use; written out when a row is next reached.
    detail::DeferredDrawing& DeferredCalls();

    // Rows top .. bottom - 1, all written out.
    using RowsVisitor = std::function<void(int top, int bottom)>;
    // Writes out everything kept and hands every row to `visit` once, in ranges. Kept calls hand
    // each band as soon as it is drawn, on the thread that drew it and while it is still in the
    // cache, so `visit` may only read these rows and write memory no other range's visit writes.
    void SettleRows(const RowsVisitor& visit) const;

    // Rows top .. bottom - 1, `rows` pointing at the first of them, the next Pitch() further on.
    using RowPixelsVisitor = std::function<void(int top, int bottom, const COLORREF* rows)>;
    // Hands every row's pixels to `visit` once, in ranges, as SettleRows does. When the bitmap is
    // nothing but a fill and kept calls, its bands are drawn in memory of their own and the calls
    // stay kept, so that a surface only ever copied elsewhere never has its own memory touched.
    void VisitRows(const RowPixelsVisitor& visit) const;

    // A width x height bitmap that holds the memory of `rows` rows only, from `top` on, for
    // drawing a surface a band at a time: only those rows may be reached.
    static Bitmap RowWindow(int width, int height, int top, int rows,
                            LargeBuffer<COLORREF>&& storage);
    // The window moved to hold rows from `top` on, its pixels left as they are.
    void MoveRowWindow(int top) { firstRow_ = top; }

    // A width x height bitmap drawn straight into another's memory: row `top` starts at
    // `firstRow`, each next row `pitch` pixels on. Only the rows and columns the caller lent may
    // be reached, and nothing may fill it whole (that would be left pending); the memory stays
    // the lender's.
    static Bitmap BorrowedRows(int width, int height, int top, COLORREF* firstRow,
                               std::size_t pitch);

    // When the bitmap is nothing but a fill and kept calls, draws its pixels of `part` straight
    // into other memory, band by band (the pixel at part's top left at `origin`, each next row
    // `pitch` pixels on) and returns true; the calls stay kept. False when it holds anything
    // else: the caller then copies.
    bool DrawPartInto(const RECT& part, COLORREF* origin, std::size_t pitch) const;

private:
    void Settle() const {
        if (deferred_) {
            WriteDeferred();
        } else if (pending_) {
            WritePendingFill();
        }
    }
    COLORREF* Rows() const { return borrowed_ ? borrowed_ : pixels_.data(); }
    void WritePendingFill() const;
    void WriteDeferred(const RowsVisitor* visit = nullptr) const;

    int width_ = 0;
    int height_ = 0;
    int firstRow_ = 0;  // the row pixels_ starts at: 0 but in a row window
    // Mutable: a pending fill is written by whoever reaches the pixels first, readers included.
    mutable LargeBuffer<COLORREF> pixels_;
    mutable bool pending_ = false;
    COLORREF pendingColor_ = 0;
    // Drawn after the pending fill, if any. Taken out before it is replayed, so the replay's own
    // row accesses (from more than one thread) only read this pointer.
    mutable std::unique_ptr<detail::DeferredDrawing, detail::DeferredDrawingDeleter> deferred_;
    // Another bitmap's memory this one draws into, and its pitch (see BorrowedRows).
    COLORREF* borrowed_ = nullptr;
    std::size_t borrowedPitch_ = 0;
};

}  // namespace gdi
