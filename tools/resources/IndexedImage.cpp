/*
 * Draws on a small indexed picture and codes it to and from 4-bit files. FillRect and Line set
 * pixels through Plot, so shapes may run past the edges. Both encoders write their own header,
 * then share PutInfoAndPalette and PutPixelRows for the body; the icon adds a mask after it.
 * DecodeBmp4 reverses the bitmap layout and returns colour indices without reading the stored
 * palette, so it relies on the file using StandardPalette.
 */
#include "IndexedImage.h"

#include <cstdlib>

namespace orovia::art {

namespace {

constexpr std::uint32_t FileHeaderBytes = 14;
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t PaletteBytes = 16 * 4;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Little-endian, with no bounds check: the caller must know that four bytes exist here. The top
// byte is made unsigned before its shift, because a byte promotes to int and 0x80 or more would
// reach the sign bit.
std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return in[at] | in[at + 1] << 8 | in[at + 2] << 16 |
           static_cast<std::uint32_t>(in[at + 3]) << 24;
}

// Four bits a pixel, rounded up to whole 32-bit words: width 8 is 32 bits and takes 4 bytes, width
// 9 is 36 bits and takes 8.
std::uint32_t RowBytes(int width) {
    return ((static_cast<std::uint32_t>(width) * 4 + 31) / 32) * 4;
}

// BITMAPINFOHEADER and palette; `heightField` is twice the height inside an icon.
void PutInfoAndPalette(std::vector<std::uint8_t>& out, const IndexedImage& image,
                       std::int32_t heightField, std::uint32_t imageBytes) {
    Put32(out, InfoHeaderBytes);
    Put32(out, static_cast<std::uint32_t>(image.Width()));
    Put32(out, static_cast<std::uint32_t>(heightField));
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, 0);  // BI_RGB
    Put32(out, imageBytes);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 16);  // colours used
    Put32(out, 0);   // all important
    // Palette values keep red in the lowest byte while the file stores blue first, hence the
    // shifts from high to low.
    for (std::uint32_t colour : StandardPalette()) {
        out.push_back(static_cast<std::uint8_t>((colour >> 16) & 0xFF));  // blue
        out.push_back(static_cast<std::uint8_t>((colour >> 8) & 0xFF));   // green
        out.push_back(static_cast<std::uint8_t>(colour & 0xFF));          // red
        out.push_back(0);
    }
}

void PutPixelRows(std::vector<std::uint8_t>& out, const IndexedImage& image) {
    const std::uint32_t rowBytes = RowBytes(image.Width());
    for (int y = image.Height() - 1; y >= 0; --y) {
        // Must start at zero: pixels are ORed in, the even x in the high half of a byte and the
        // odd x in the low half, and the padding stays zero.
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.Width(); ++x)
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 ? image.At(x, y) : image.At(x, y) << 4);
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

const std::array<std::uint32_t, 16>& StandardPalette() {
    static const std::array<std::uint32_t, 16> palette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return palette;
}

void IndexedImage::FillRect(int left, int top, int right, int bottom, Colour c) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            Plot(x, y, c);
}

// Bresenham's method for all directions; dy is kept negative so one error term serves both axes.
// From (0,0) to (2,1) err starts at 1, the first pass steps both x and y, the second only x,
// giving (0,0), (1,1), (2,1).
void IndexedImage::Line(int x0, int y0, int x1, int y1, Colour c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        // Taken once, before either step changes err, so that both tests judge the same position.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

std::vector<std::uint8_t> EncodeBmp4(const IndexedImage& image) {
    const std::uint32_t imageBytes =
        RowBytes(image.Width()) * static_cast<std::uint32_t>(image.Height());
    const std::uint32_t offset = FileHeaderBytes + InfoHeaderBytes + PaletteBytes;
    std::vector<std::uint8_t> out{'B', 'M'};
    Put32(out, offset + imageBytes);
    Put32(out, 0);  // reserved
    Put32(out, offset);
    PutInfoAndPalette(out, image, image.Height(), imageBytes);
    PutPixelRows(out, image);
    return out;
}

std::vector<std::uint8_t> EncodeIcon4(const IndexedImage& image) {
    assert(image.Width() <= 255 && image.Height() <= 255);
    // The mask has one bit a pixel, its rows also padded to four bytes. A 32 x 32 icon has 512
    // colour bytes and 128 mask bytes, so entryBytes is 40 + 64 + 512 + 128 = 744.
    const std::uint32_t maskRow = ((static_cast<std::uint32_t>(image.Width()) + 31) / 32) * 4;
    const std::uint32_t xorBytes =
        RowBytes(image.Width()) * static_cast<std::uint32_t>(image.Height());
    const std::uint32_t andBytes = maskRow * static_cast<std::uint32_t>(image.Height());
    const std::uint32_t entryBytes = InfoHeaderBytes + PaletteBytes + xorBytes + andBytes;
    std::vector<std::uint8_t> out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // icon
    Put16(out, 1);  // one image
    out.push_back(static_cast<std::uint8_t>(image.Width()));
    out.push_back(static_cast<std::uint8_t>(image.Height()));
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, entryBytes);
    Put32(out, 6 + 16);  // offset of the image
    PutInfoAndPalette(out, image, image.Height() * 2, xorBytes + andBytes);
    PutPixelRows(out, image);
    out.insert(out.end(), andBytes, 0);  // every pixel opaque
    return out;
}

IndexedImage DecodeBmp4(const std::vector<std::uint8_t>& file) {
    const IndexedImage none(0, 0, Black);
    if (file.size() < FileHeaderBytes + InfoHeaderBytes + PaletteBytes || file[0] != 'B' ||
        file[1] != 'M')
        return none;
    const auto width = static_cast<int>(Get32(file, 18));
    const auto height = static_cast<int>(Get32(file, 22));
    const std::uint32_t offset = Get32(file, 10);
    // A negative height would mean rows stored top-down, which the loop below does not handle, so
    // it is refused here.
    if (width <= 0 || height <= 0 || (file[28] | file[29] << 8) != 4) return none;
    const std::uint32_t rowBytes = RowBytes(width);
    if (file.size() < offset + rowBytes * static_cast<std::uint32_t>(height)) return none;
    IndexedImage image(width, height, Black);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t byte = file[row + static_cast<std::size_t>(x / 2)];
            image.Set(x, y, static_cast<Colour>(x % 2 ? byte & 0x0F : byte >> 4));
        }
    }
    return image;
}

}  // namespace orovia::art
