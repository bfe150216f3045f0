#include "PngEncoding.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "QtImage.h"

namespace gdi {

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    if (bitmap.width() == 0 || bitmap.height() == 0) return {};
    // Three bytes a pixel: the pictures have no transparency to keep.
    const QImage image = ToQImage(bitmap).convertToFormat(QImage::Format_RGB888);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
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
