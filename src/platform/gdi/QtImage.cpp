#include "gdi/internal/QtImage.h"

namespace gdi {

QImage ToQImage(const Bitmap& bitmap) {
    return ToQImage(bitmap, QRect(0, 0, bitmap.width(), bitmap.height()));
}

QImage ToQImage(const Bitmap& bitmap, const QRect& area) {
    const QRect part = area.intersected(QRect(0, 0, bitmap.width(), bitmap.height()));
    if (part.isEmpty()) return QImage(0, 0, QImage::Format_RGB32);
    QImage image(part.width(), part.height(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const COLORREF* src = bitmap.scanline(part.top() + y) + part.left();
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const COLORREF c = src[x];
            dst[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return image;
}

QImage ImageOnRows(const Bitmap& bitmap, const QRect& area) {
    const QRect part = area.intersected(QRect(0, 0, bitmap.width(), bitmap.height()));
    if (part.isEmpty()) return QImage(0, 0, QImage::Format_RGBX8888);
    static_assert(sizeof(COLORREF) == 4, "a pixel is four bytes: R, G, B and an unused one");
    const COLORREF* first = bitmap.scanline(part.top()) + part.left();
    const auto bytesPerRow = static_cast<qsizetype>(bitmap.pitch() * sizeof(COLORREF));
    // Reaching the first row wrote out everything pending, every row included.
    return QImage(reinterpret_cast<const uchar*>(first), part.width(), part.height(), bytesPerRow,
                  QImage::Format_RGBX8888);
}

Bitmap FromQImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        COLORREF* dst = bitmap.scanline(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            dst[x] = RGB(qRed(src[x]), qGreen(src[x]), qBlue(src[x]));
        }
    }
    return bitmap;
}

}  // namespace gdi
