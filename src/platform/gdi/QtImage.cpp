#include "gdi/internal/QtImage.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "gdi/internal/SharedWork.h"

namespace gdi {

QImage ToQImage(const Bitmap& bitmap) {
    return ToQImage(bitmap, QRect(0, 0, bitmap.Width(), bitmap.Height()));
}

QImage ToQImage(const Bitmap& bitmap, const QRect& area) {
    const QRect part = area.intersected(QRect(0, 0, bitmap.Width(), bitmap.Height()));
    if (part.isEmpty()) return QImage(0, 0, QImage::Format_RGB32);
    QImage image(part.width(), part.height(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const COLORREF* src = bitmap.Scanline(part.top() + y) + part.left();
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const COLORREF c = src[x];
            dst[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return image;
}

namespace {

// Below this many pixels the caller's thread alone writes them: starting threads would cost more.
constexpr qsizetype PixelsWorthThreads = qsizetype{1} << 20;
constexpr unsigned MostThreads = 8;
constexpr int RowsATurn = 64;

bool IsOpaqueArgb(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// COLORREF 0x00BBGGRR to QRgb 0xFFRRGGBB, a row at a time (the loop vectorises).
void CopyRow(const COLORREF* from, QRgb* to, int count) {
    for (int x = 0; x < count; ++x) {
        const COLORREF c = from[x];
        to[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
}

}  // namespace

void CopyIntoOpaqueImage(const Bitmap& bitmap, const QRect& area, QImage& target,
                         const QPoint& at) {
    // The part of the bitmap that lands within the target.
    const QRect part = area.intersected(QRect(0, 0, bitmap.Width(), bitmap.Height()))
                           .intersected(target.rect().translated(area.topLeft() - at));
    if (part.isEmpty() || !IsOpaqueArgb(target.format())) return;
    const QPoint shift = at - area.topLeft();
    // Reaching a row writes out whatever is pending for the bitmap, every row included.
    const COLORREF* first = bitmap.Scanline(part.top()) + part.left();
    const std::size_t pitch = bitmap.Pitch();
    auto* firstOut = reinterpret_cast<QRgb*>(target.scanLine(part.top() + shift.y())) +
                     (part.left() + shift.x());
    const qsizetype outPitch = target.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const auto copyRows = [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            CopyRow(first + static_cast<std::size_t>(y) * pitch, firstOut + y * outPitch,
                    part.width());
    };
    const qsizetype pixels = qsizetype{part.width()} * part.height();
    const int threads =
        pixels < PixelsWorthThreads
            ? 1
            : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads));
    // Runs of rows taken in turn, so that the threads that start first take over the share of
    // one that starts late.
    std::atomic<int> next{0};
    detail::ShareWork(threads - 1, [&] {
        for (int top = RowsATurn * next++; top < part.height(); top = RowsATurn * next++)
            copyRows(top, std::min(part.height(), top + RowsATurn));
    });
}

Bitmap FromQImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        COLORREF* dst = bitmap.Scanline(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            dst[x] = RGB(qRed(src[x]), qGreen(src[x]), qBlue(src[x]));
        }
    }
    return bitmap;
}

}  // namespace gdi
