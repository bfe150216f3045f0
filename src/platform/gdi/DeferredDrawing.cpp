#include "gdi/internal/DeferredDrawing.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "BandedDrawing.h"
#include "gdi/internal/PixelFill.h"
#include "gdi/internal/ShapeDrawing.h"
#include "gdi/internal/SharedWork.h"

namespace gdi {
namespace {

BandedDrawing& Settings() {
    static BandedDrawing settings;
    return settings;
}

std::size_t& CallsDrawn() {
    static std::size_t count = 0;
    return count;
}

}  // namespace

BandedDrawing CurrentBandedDrawing() {
    return Settings();
}

void SetBandedDrawing(const BandedDrawing& settings) {
    Settings() = settings;
}

std::size_t DeferredCallsDrawn() {
    return CallsDrawn();
}

}  // namespace gdi

namespace gdi::detail {
namespace {

// Bands of about this many bytes: each call drawn into a band costs its set-up again (edges
// collected and sorted, lines clipped), so bands as small as a core's second-level cache lose
// more to that than they gain; bands of a few megabytes were fastest on the 3D view.
constexpr std::size_t BandBytes = std::size_t{4} << 20;

// Rows per band, kept within 16 to 256 unless the settings fix a number. A width of 8192 makes
// 32768 bytes a row, so 128 rows; a width of 1024 would give 1024 rows and is cut to 256.
int BandRows(int width) {
    const int chosen = Settings().bandRows;
    if (chosen > 0) return chosen;
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(width, 1)) * sizeof(COLORREF);
    return static_cast<int>(std::clamp<std::size_t>(BandBytes / rowBytes, 16, 256));
}

// Starting a thread costs tens of microseconds: a short list, as when pixels are read between a
// few shapes, is drawn by the caller alone.
constexpr std::size_t CallsWorthAThread = 64;

int ThreadCount(std::size_t calls) {
    const int chosen = Settings().threads;
    if (chosen > 0) return chosen;
    if (calls < CallsWorthAThread) return 1;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

// The memory of the last drawing freed; drawings are made and freed on the program's thread.
DeferredDrawing*& Spare() {
    static DeferredDrawing* spare = nullptr;
    return spare;
}

// The memory of the bands the last streamed drawing was drawn in, for the next: mapping fresh
// pages in for every picture costs more than drawing a band.
std::mutex& BandMemoryLock() {
    static std::mutex lock;
    return lock;
}

std::vector<LargeBuffer<COLORREF>>& SpareBandMemory() {
    static std::vector<LargeBuffer<COLORREF>> spare;
    return spare;
}

LargeBuffer<COLORREF> TakeBandMemory(std::size_t pixels) {
    LargeBuffer<COLORREF> memory;
    {
        const std::lock_guard<std::mutex> hold(BandMemoryLock());
        std::vector<LargeBuffer<COLORREF>>& spare = SpareBandMemory();
        if (!spare.empty()) {
            memory = std::move(spare.back());
            spare.pop_back();
        }
    }
    if (memory.capacity() < pixels) memory = LargeBuffer<COLORREF>(pixels);
    return memory;
}

// Kept for threads to come, as many as draw at once; the memory of narrower surfaces is freed.
void KeepBandMemory(LargeBuffer<COLORREF>&& memory) {
    constexpr std::size_t Kept = 16;
    const std::lock_guard<std::mutex> hold(BandMemoryLock());
    std::vector<LargeBuffer<COLORREF>>& spare = SpareBandMemory();
    if (spare.size() < Kept) spare.push_back(std::move(memory));
}

std::size_t PixelCount(const Bitmap& bitmap) {
    return static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
}

}  // namespace

bool DeferredDrawing::Keep(const DeviceContext& dc, DeferredShape shape, const POINT* points,
                           int count, const RECT& reach) {
    if (!dc.memory || dc.rop2 != R2_COPYPEN) return false;
    if (dc.brushObject != nullptr && dc.brushObject->style == Brush::Style::Pattern) return false;
    if (PixelCount(*dc.target) < Settings().minimumPixels) return false;
    const RECT area = reach.Intersect(dc.DrawableArea());
    if (area.IsEmpty()) return true;  // it draws nothing
    dc.target->DeferredCalls().Add(dc, shape, points, count, area);
    return true;
}

void DeferredDrawing::Add(const DeviceContext& dc, DeferredShape shape, const POINT* points,
                          int count, const RECT& reach) {
    const Pen* pen = dc.penObject;
    const Brush* brush = dc.brushObject;
    calls_.push_back(Call{
        shape, pen != nullptr, brush != nullptr,
        brush != nullptr ? brush->style : Brush::Style::Null, pen != nullptr ? pen->style : PS_NULL,
        pen != nullptr ? pen->width : 1, pen != nullptr ? pen->color : 0,
        brush != nullptr ? brush->color : 0, dc.bkColor, dc.bkMode, dc.DrawableArea(), reach,
        static_cast<std::uint32_t>(points_.size()), static_cast<std::uint32_t>(count)});
    points_.insert(points_.end(), points, points + count);
}

void DeferredDrawing::IndexByBand(int rows, int bands) {
    std::vector<std::uint32_t>& start = index_.start;
    start.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (const Call& call : calls_) {
        for (int b = call.reach.top / rows; b <= (call.reach.bottom - 1) / rows; ++b)
            ++start[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];
    index_.calls.resize(start.back());
    next_.assign(start.begin(), start.end() - 1);
    for (std::uint32_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        for (int b = call.reach.top / rows; b <= (call.reach.bottom - 1) / rows; ++b)
            index_.calls[next_[static_cast<std::size_t>(b)]++] = i;
    }
}

DeferredDrawing* DeferredDrawing::Make() {
    DeferredDrawing*& spare = Spare();
    return spare != nullptr ? std::exchange(spare, nullptr) : new DeferredDrawing;
}

// Keeps at most one list for Make to hand out again. Clearing the vectors leaves their capacity,
// so the next drawing can grow without allocating afresh.
void DeferredDrawing::Free(DeferredDrawing* drawing) {
    DeferredDrawing*& spare = Spare();
    if (spare != nullptr) {
        delete drawing;
        return;
    }
    drawing->calls_.clear();
    drawing->points_.clear();
    spare = drawing;
}

void DeferredDrawing::Replay(Bitmap& target, std::optional<COLORREF> fill,
                             const Bitmap::RowsVisitor* visit) {
    const int rows = BandRows(target.Width());
    const int bands = (target.Height() + rows - 1) / rows;
    IndexByBand(rows, bands);
    const BandIndex& index = index_;
    CallsDrawn() += calls_.size();
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int b = next++; b < bands; b = next++) {
            const std::uint32_t* calls = index.calls.data();
            const int top = b * rows;
            const int bottom = std::min((b + 1) * rows, target.Height());
            DrawBand(target, top, bottom, fill, calls + index.start[static_cast<std::size_t>(b)],
                     calls + index.start[static_cast<std::size_t>(b) + 1]);
            if (visit != nullptr) (*visit)(top, bottom);
        }
    };
    ShareWork(std::min(ThreadCount(calls_.size()), bands) - 1, work);
}

void DeferredDrawing::Stream(int width, int height, COLORREF fill,
                             const Bitmap::RowPixelsVisitor& visit) {
    const int rows = BandRows(width);
    const int bands = (height + rows - 1) / rows;
    IndexByBand(rows, bands);
    const BandIndex& index = index_;
    CallsDrawn() += calls_.size();
    std::atomic<int> next{0};
    const auto work = [&] {
        const std::size_t bandPixels =
            static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
        Bitmap band = Bitmap::RowWindow(width, height, 0, rows, TakeBandMemory(bandPixels));
        for (int b = next++; b < bands; b = next++) {
            const std::uint32_t* calls = index.calls.data();
            const int top = b * rows;
            const int bottom = std::min((b + 1) * rows, height);
            band.MoveRowWindow(top);
            DrawBand(band, top, bottom, fill, calls + index.start[static_cast<std::size_t>(b)],
                     calls + index.start[static_cast<std::size_t>(b) + 1]);
            visit(top, bottom, band.Scanline(top));
        }
        KeepBandMemory(band.ReleasePixels());
    };
    ShareWork(std::min(ThreadCount(calls_.size()), bands) - 1, work);
}

bool DeferredDrawing::DrawPartInto(int width, int height, COLORREF fill, const RECT& part,
                                   COLORREF* origin, std::size_t pitch) {
    const RECT whole{0, 0, width, height};
    const RECT inside = part.Intersect(whole);
    if (inside == whole) return false;
    if (inside.IsEmpty()) return true;
    const int rows = BandRows(width);
    const int bands = (height + rows - 1) / rows;
    IndexByBand(rows, bands);
    const BandIndex& index = index_;
    CallsDrawn() += calls_.size();
    const int firstBand = inside.top / rows;
    const int endBand = (inside.bottom - 1) / rows + 1;
    std::atomic<int> next{firstBand};
    const auto work = [&] {
        for (int b = next++; b < endBand; b = next++) {
            const std::uint32_t* calls = index.calls.data();
            const int top = std::max(b * rows, inside.top);
            const int bottom = std::min((b + 1) * rows, inside.bottom);
            // Where column 0 of the surface's row `top` falls: only part's columns are written.
            // It may lie before the lender's memory (a part copied to its first row, left of
            // the part's columns), so it is reckoned as an address rather than as a pointer
            // into that memory.
            const std::ptrdiff_t offset =
                static_cast<std::ptrdiff_t>(top - part.top) * static_cast<std::ptrdiff_t>(pitch) -
                part.left;
            auto* firstRow = reinterpret_cast<COLORREF*>(
                reinterpret_cast<std::uintptr_t>(origin) +
                static_cast<std::uintptr_t>(offset *
                                            static_cast<std::ptrdiff_t>(sizeof(COLORREF))));
            Bitmap band = Bitmap::BorrowedRows(width, height, top, firstRow, pitch);
            DrawBand(band, top, bottom, fill, calls + index.start[static_cast<std::size_t>(b)],
                     calls + index.start[static_cast<std::size_t>(b) + 1], inside);
        }
    };
    ShareWork(std::min(ThreadCount(calls_.size()), endBand - firstBand) - 1, work);
    return true;
}

void DeferredDrawing::DrawBand(Bitmap& target, int top, int bottom, std::optional<COLORREF> fill,
                               const std::uint32_t* begin, const std::uint32_t* end) const {
    DrawBand(target, top, bottom, fill, begin, end, RECT{0, top, target.Width(), bottom});
}

void DeferredDrawing::DrawBand(Bitmap& target, int top, int bottom, std::optional<COLORREF> fill,
                               const std::uint32_t* begin, const std::uint32_t* end,
                               const RECT& columns) const {
    const int left = std::max(columns.left, 0);
    const int right = std::min(columns.right, target.Width());
    if (fill && right > left)
        FillRows(target.Scanline(top) + left, target.Pitch(), bottom - top, right - left, *fill);
    DeviceContext dc;
    dc.memory = true;
    dc.target = &target;
    Pen pen;
    Brush brush;
    const RECT band{left, top, right, bottom};
    for (const std::uint32_t* i = begin; i != end; ++i) {
        const Call& call = calls_[*i];
        dc.clip = call.area.Intersect(band);
        DrawCall(dc, pen, brush, call);
    }
}

void DeferredDrawing::DrawCall(DeviceContext& dc, Pen& pen, Brush& brush, const Call& call) const {
    pen.style = call.penStyle;
    pen.width = call.penWidth;
    pen.color = call.penColor;
    brush.style = call.brushStyle;
    brush.color = call.brushColor;
    dc.penObject = call.hasPen ? &pen : nullptr;
    dc.brushObject = call.hasBrush ? &brush : nullptr;
    dc.bkColor = call.bkColor;
    dc.bkMode = call.bkMode;
    const POINT* points = points_.data() + call.first;
    const int count = static_cast<int>(call.count);
    switch (call.shape) {
        case DeferredShape::Rectangle:
            DrawRectangle(dc, RECT{points[0].x, points[0].y, points[1].x, points[1].y});
            break;
        case DeferredShape::Polygon:
            DrawPolygon(dc, points, count, call.reach);
            break;
        case DeferredShape::Polyline:
            DrawPolyline(dc, points, count, call.reach);
            break;
    }
}

}  // namespace gdi::detail
