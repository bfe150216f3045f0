#pragma once
// A picture on the standard 16-colour palette, and its files: 4-bit Windows BMP and icon.

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace orovia::art {

// Indices into the standard 16-colour palette.
enum Colour : std::uint8_t {
    Black = 0,
    DarkRed = 1,
    DarkGreen = 2,
    Olive = 3,
    Navy = 4,
    Purple = 5,
    Teal = 6,
    LightGrey = 7,
    MidGrey = 8,
    Red = 9,
    Green = 10,
    Yellow = 11,
    Blue = 12,
    Magenta = 13,
    Cyan = 14,
    White = 15,
};

// COLORREF values (0x00BBGGRR) of the palette, by index.
const std::array<std::uint32_t, 16>& StandardPalette();

class IndexedImage {
public:
    IndexedImage(int width, int height, Colour fill)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Colour c) { pixels_[Index(x, y)] = c; }
    // Callers may draw past the edges; those pixels are dropped.
    void Plot(int x, int y, Colour c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) Set(x, y, c);
    }
    void FillRect(int left, int top, int right, int bottom, Colour c);  // right, bottom exclusive
    void Line(int x0, int y0, int x1, int y1, Colour c);                // both ends included

private:
    std::size_t Index(int x, int y) const {
        assert(x >= 0 && y >= 0 && x < width_ && y < height_);
        return static_cast<std::size_t>(y) * width_ + x;
    }
    int width_, height_;
    std::vector<Colour> pixels_;
};

// A whole .bmp file: BITMAPFILEHEADER, BITMAPINFOHEADER, the 16 palette entries, 4-bit rows
// bottom-up, each padded to four bytes.
std::vector<std::uint8_t> EncodeBmp4(const IndexedImage& image);

// A whole .ico file holding this one image (at most 255 x 255), fully opaque.
std::vector<std::uint8_t> EncodeIcon4(const IndexedImage& image);

// Reads back a file written by EncodeBmp4; an empty image (0 x 0) when it is not one.
IndexedImage DecodeBmp4(const std::vector<std::uint8_t>& file);

}  // namespace orovia::art
