// The bitmap itself, its conversion to and from Qt images, and PNG files of it.

#include <gtest/gtest.h>

#include <QPainter>

#include "gdi/Bitmap.h"
#include "gdi/PngEncoding.h"
#include "gdi/internal/QtImage.h"

namespace gdi {
namespace {

TEST(BitmapTest, ResizeKeepsTheCommonAreaAndFillsTheRest) {
    Bitmap bitmap(3, 2, RGB(1, 2, 3));
    bitmap.setPixel(2, 1, RGB(9, 9, 9));
    bitmap.resize(4, 3, RGB(7, 7, 7));
    EXPECT_EQ(bitmap.width(), 4);
    EXPECT_EQ(bitmap.height(), 3);
    EXPECT_EQ(bitmap.pixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(bitmap.pixel(2, 1), RGB(9, 9, 9));
    EXPECT_EQ(bitmap.pixel(3, 0), RGB(7, 7, 7));
    EXPECT_EQ(bitmap.pixel(0, 2), RGB(7, 7, 7));
    bitmap.resize(2, 1);
    EXPECT_EQ(bitmap, Bitmap(2, 1, RGB(1, 2, 3)));
    bitmap.resize(-1, 5);
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.height(), 5);
}

TEST(BitmapTest, QtImagesCarryTheSameColours) {
    Bitmap bitmap(2, 1);
    bitmap.setPixel(0, 0, RGB(0x12, 0x34, 0x56));  // stored 0x00563412
    bitmap.setPixel(1, 0, RGB(255, 0, 0));
    const QImage image = ToQImage(bitmap);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(FromQImage(image), bitmap);
}

TEST(BitmapTest, ImagesWithAlphaComeInOpaque) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    EXPECT_EQ(FromQImage(image).pixel(0, 0), RGB(10, 20, 30));
}

// A 3 x 2 bitmap whose every pixel has its own colour, channels apart.
Bitmap Distinct() {
    Bitmap bitmap(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bitmap.setPixel(x, y, RGB(10 + x, 100 + y, 200 + x + y));
    return bitmap;
}

TEST(BitmapTest, APartBecomesAnImageOfThatPartOnly) {
    const Bitmap bitmap = Distinct();
    const QImage part = ToQImage(bitmap, QRect(1, 1, 2, 1));
    ASSERT_EQ(part.size(), QSize(2, 1));
    EXPECT_EQ(part.pixel(0, 0), qRgb(11, 101, 202));
    EXPECT_EQ(part.pixel(1, 0), qRgb(12, 101, 203));
    // An area reaching past the bitmap is cut to it; one beside it gives nothing.
    EXPECT_EQ(ToQImage(bitmap, QRect(2, -5, 10, 10)).size(), QSize(1, 2));
    EXPECT_TRUE(ToQImage(bitmap, QRect(3, 0, 4, 4)).isNull());
}

// The image on the bitmap's rows reads the bitmap's memory itself (its unused fourth byte, 0,
// stands where Qt would keep alpha), and a painter drawing it onto an opaque surface, as the
// window shows it, gives the bitmap's colours.
TEST(BitmapTest, AnImageOnTheRowsShowsThemWithoutACopy) {
    Bitmap bitmap = Distinct();
    bitmap.fill(RGB(1, 2, 3));  // pending: reaching the rows for the image writes it out
    bitmap.setPixel(2, 1, RGB(12, 101, 203));
    const QImage part = ImageOnRows(bitmap, QRect(1, 0, 5, 5));  // cut to 2 x 2
    ASSERT_EQ(part.size(), QSize(2, 2));
    EXPECT_EQ(part.constBits(), reinterpret_cast<const uchar*>(bitmap.scanline(0) + 1));
    EXPECT_EQ(part.bytesPerLine(), 3 * 4);
    EXPECT_EQ(part.pixel(0, 0), 0x00010203u);
    EXPECT_EQ(part.pixel(1, 1), 0x000C65CBu);
    EXPECT_TRUE(ImageOnRows(bitmap, QRect(3, 0, 4, 4)).isNull());

    QImage shown(3, 3, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(QPoint(1, 1), part);
    painter.end();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(shown.pixel(x, y), x == 0 || y == 0   ? qRgb(255, 255, 255)
                                         : x == 2 && y == 2 ? qRgb(12, 101, 203)
                                                            : qRgb(1, 2, 3))
                << "at " << x << "," << y;
}

TEST(BitmapTest, PngFilesKeepEveryPixel) {
    const Bitmap bitmap = Distinct();
    const std::vector<std::uint8_t> png = EncodePng(bitmap);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 4),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    const auto back = DecodePng(png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bitmap);
}

// A width x height bitmap whose channels rise and fall from row to row and from pixel to pixel,
// so that each byte differs from the one above it by every amount, wrapping past 0 and 255.
Bitmap Varied(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, RGB((x * 37 + y * 101) & 0xFF, (255 - y * 53 + x) & 0xFF,
                                      (x * y * 29 + 7) & 0xFF));
    return bitmap;
}

TEST(BitmapTest, PngFilesKeepEveryPixelOfAnyShape) {
    const struct {
        int width, height;
    } shapes[] = {{1, 1}, {1, 9}, {7, 1}, {5, 6}, {33, 17}, {256, 3}};
    for (const auto& shape : shapes) {
        const Bitmap bitmap = Varied(shape.width, shape.height);
        const auto back = DecodePng(EncodePng(bitmap));
        ASSERT_TRUE(back.has_value()) << shape.width << " x " << shape.height;
        EXPECT_EQ(*back, bitmap) << shape.width << " x " << shape.height;
    }
}

TEST(BitmapTest, PngFilesAreEightBitRgb) {
    const std::vector<std::uint8_t> png = EncodePng(Varied(300, 2));
    ASSERT_GT(png.size(), 33u);
    // The header chunk follows the 8-byte signature: its length, "IHDR", width, height, depth
    // and colour type.
    const std::vector<std::uint8_t> header(png.begin() + 8, png.begin() + 33);
    const std::vector<std::uint8_t> expected{0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 44, 0, 0, 0,
                                             2, 8, 2, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(header.begin(), header.begin() + 21), expected);
    EXPECT_EQ(std::vector<std::uint8_t>(png.end() - 12, png.end() - 4),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D'}));
}

TEST(BitmapTest, WhatCannotBeAPngFileIsRefused) {
    EXPECT_TRUE(EncodePng(Bitmap()).empty()) << "a picture of no pixels";
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(DecodePng(text).has_value());
    std::vector<std::uint8_t> cut = EncodePng(Distinct());
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(DecodePng(cut).has_value()) << "a file cut in half";
}

}  // namespace
}  // namespace gdi
