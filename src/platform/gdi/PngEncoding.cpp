#include "PngEncoding.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "gdi/internal/QtImage.h"

namespace gdi {

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    if (bitmap.width() == 0 || bitmap.height() == 0) return {};
    // Three bytes a pixel: the pictures have no transparency to keep.
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB888);
    for (int y = 0; y < bitmap.height(); ++y) {
        const COLORREF* src = bitmap.scanline(y);
        uchar* dst = image.scanLine(y);
        for (int x = 0; x < bitmap.width(); ++x, dst += 3) {
            dst[0] = static_cast<uchar>(GetRValue(src[x]));
            dst[1] = static_cast<uchar>(GetGValue(src[x]));
            dst[2] = static_cast<uchar>(GetBValue(src[x]));
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A middle compression: large pictures of few colours pack well without the slowest setting.
    writer.setCompression(50);
    if (!writer.write(image)) return {};
    const QByteArray& bytes = buffer.data();
    return {bytes.begin(), bytes.end()};
}

std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return FromQImage(image);
}

}  // namespace gdi
