#include "Bitmap.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "gdi/internal/DeferredDrawing.h"
#include "gdi/internal/PixelFill.h"
#include "gdi/internal/SharedWork.h"

namespace gdi {

namespace {

// The fill of a large bitmap is shared between threads: on fresh memory most of its time is the
// kernel clearing the pages it maps in, which each thread then does for the rows it fills.
constexpr std::size_t PixelsWorthFillThreads = std::size_t{1} << 22;
constexpr unsigned MostFillThreads = 4;
constexpr std::size_t FillPieceBytes = std::size_t{2} << 20;  // a huge page

}  // namespace

Bitmap::Bitmap(int width, int height, COLORREF fill, LargeBuffer<COLORREF>&& storage)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), pixels_(std::move(storage)) {
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // Fresh memory is left as it is too: a surface whose drawing is only ever copied elsewhere
    // then never has its pages mapped in.
    if (pixels_.capacity() < count) pixels_.reserve(count);
    pixels_.resize(count);
    this->Fill(fill);
}

namespace detail {
void DeferredDrawingDeleter::operator()(DeferredDrawing* drawing) const {
    DeferredDrawing::Free(drawing);
}
}  // namespace detail

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      firstRow_(other.firstRow_),
      pendingColor_(other.pendingColor_) {
    if (other.deferred_) other.WriteDeferred();
    pixels_ = other.pixels_;
    pending_ = other.pending_;
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) *this = Bitmap(other);
    return *this;
}

detail::DeferredDrawing& Bitmap::DeferredCalls() {
    if (!deferred_) deferred_.reset(detail::DeferredDrawing::Make());
    return *deferred_;
}

void Bitmap::WriteDeferred(const RowsVisitor* visit) const {
    const std::unique_ptr<detail::DeferredDrawing, detail::DeferredDrawingDeleter> drawing =
        std::move(deferred_);
    std::optional<COLORREF> fill;
    if (pending_) fill = pendingColor_;
    pending_ = false;
    // The pixels are mutable for readers; the calls were recorded through a non-const bitmap.
    drawing->Replay(const_cast<Bitmap&>(*this), fill, visit);
}

void Bitmap::SettleRows(const RowsVisitor& visit) const {
    if (deferred_) {
        WriteDeferred(&visit);
        return;
    }
    Settle();
    if (height_ > 0) visit(0, height_);
}

void Bitmap::VisitRows(const RowPixelsVisitor& visit) const {
    if (deferred_ && pending_) {
        deferred_->Stream(width_, height_, pendingColor_, visit);
        return;
    }
    SettleRows([&](int top, int bottom) { visit(top, bottom, Scanline(top)); });
}

Bitmap Bitmap::RowWindow(int width, int height, int top, int rows,
                         LargeBuffer<COLORREF>&& storage) {
    Bitmap window;
    window.width_ = width > 0 ? width : 0;
    window.height_ = height > 0 ? height : 0;
    window.firstRow_ = top;
    window.pixels_ = std::move(storage);
    window.pixels_.resize(static_cast<std::size_t>(window.width_) *
                          static_cast<std::size_t>(std::clamp(rows, 0, window.height_)));
    return window;
}

Bitmap Bitmap::BorrowedRows(int width, int height, int top, COLORREF* firstRow, std::size_t pitch) {
    Bitmap window;
    window.width_ = width > 0 ? width : 0;
    window.height_ = height > 0 ? height : 0;
    window.firstRow_ = top;
    window.borrowed_ = firstRow;
    window.borrowedPitch_ = pitch;
    return window;
}

bool Bitmap::DrawPartInto(const RECT& part, COLORREF* origin, std::size_t pitch) const {
    if (!deferred_ || !pending_) return false;
    return deferred_->DrawPartInto(width_, height_, pendingColor_, part, origin, pitch);
}

void Bitmap::WritePendingFill() const {
    pending_ = false;
    const std::size_t rowBytes = Pitch() * sizeof(COLORREF);
    const std::size_t pixels = Pitch() * static_cast<std::size_t>(height_);
    const int threads = pixels < PixelsWorthFillThreads
                            ? 1
                            : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u,
                                                          MostFillThreads));
    // Threads take the rows a piece at a time, so that none is left alone with pieces that are
    // slow to map in while the others are done.
    const int pieceRows = static_cast<int>(
        std::clamp<std::size_t>(FillPieceBytes / std::max<std::size_t>(rowBytes, 1), 1, 1 << 20));
    std::atomic<int> next{0};
    const auto fillPieces = [&] {
        for (int top = next.fetch_add(pieceRows); top < height_; top = next.fetch_add(pieceRows)) {
            const int rows = std::min(pieceRows, height_ - top);
            detail::FillRows(pixels_.data() + static_cast<std::size_t>(top) * Pitch(), Pitch(),
                             rows, width_, pendingColor_);
        }
    };
    detail::ShareWork(threads - 1, fillPieces);
}

bool Bitmap::operator==(const Bitmap& other) const {
    Settle();
    other.Settle();
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

void Bitmap::Resize(int width, int height, COLORREF fill) {
    Bitmap resized(width, height, fill);
    const int commonWidth = std::min(width_, resized.width_);
    // A bitmap of no width has no rows to reach, however tall it is.
    const int commonHeight = commonWidth > 0 ? std::min(height_, resized.height_) : 0;
    for (int y = 0; y < commonHeight; ++y) {
        std::copy_n(Scanline(y), commonWidth, resized.Scanline(y));
    }
    *this = std::move(resized);
}

LargeBuffer<COLORREF> Bitmap::ReleasePixels() {
    width_ = 0;
    height_ = 0;
    firstRow_ = 0;
    pending_ = false;
    deferred_.reset();
    return std::exchange(pixels_, {});
}

}  // namespace gdi
