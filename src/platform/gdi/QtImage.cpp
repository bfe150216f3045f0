#include "QtImage.h"

namespace gdi {

QImage ToQImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        const COLORREF* src = bitmap.scanline(y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const COLORREF c = src[x];
            dst[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return image;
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
