// The bitmap itself, its conversion to and from Qt images, and PNG files of it.

#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "gdi/Bitmap.h"
#include "gdi/PngEncoding.h"
#include "gdi/internal/QtImage.h"

namespace gdi {
namespace {

TEST(BitmapTest, ResizeKeepsTheCommonAreaAndFillsTheRest) {
    Bitmap bitmap(3, 2, RGB(1, 2, 3));
    bitmap.SetPixel(2, 1, RGB(9, 9, 9));
    bitmap.Resize(4, 3, RGB(7, 7, 7));
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.Pixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(bitmap.Pixel(2, 1), RGB(9, 9, 9));
    EXPECT_EQ(bitmap.Pixel(3, 0), RGB(7, 7, 7));
    EXPECT_EQ(bitmap.Pixel(0, 2), RGB(7, 7, 7));
    bitmap.Resize(2, 1);
    EXPECT_EQ(bitmap, Bitmap(2, 1, RGB(1, 2, 3)));
    bitmap.Resize(-1, 5);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 5);
}

// The first row holding a pixel that is not `color`, or -1 when every pixel is.
int FirstRowNotOf(const Bitmap& bitmap, COLORREF color) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        const COLORREF* row = bitmap.Scanline(y);
        for (int x = 0; x < bitmap.Width(); ++x)
            if (row[x] != color) return y;
    }
    return -1;
}

// A fill large enough to be shared between threads reaches every row: 2100 x 2000 is over four
// million pixels, and its 2000 rows are no whole number of the 249-row pieces (2 MiB of 8400-byte
// rows) the threads take.
TEST(BitmapTest, ALargePendingFillReachesEveryRow) {
    Bitmap bitmap(2100, 2000, RGB(1, 2, 3), LargeBuffer<COLORREF>{});
    EXPECT_EQ(FirstRowNotOf(bitmap, RGB(1, 2, 3)), -1);
    bitmap.SetPixel(2099, 1999, RGB(9, 9, 9));
    bitmap.SetPixel(0, 1000, RGB(9, 9, 9));
    bitmap.Fill(RGB(200, 100, 50));
    EXPECT_EQ(FirstRowNotOf(bitmap, RGB(200, 100, 50)), -1);
}

TEST(BitmapTest, QtImagesCarryTheSameColours) {
    Bitmap bitmap(2, 1);
    bitmap.SetPixel(0, 0, RGB(0x12, 0x34, 0x56));  // stored 0x00563412
    bitmap.SetPixel(1, 0, RGB(255, 0, 0));
    const QImage image = ToQImage(bitmap);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(FromQImage(image), bitmap);
}

TEST(BitmapTest, ImagesWithAlphaComeInOpaque) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    EXPECT_EQ(FromQImage(image).Pixel(0, 0), RGB(10, 20, 30));
}

// A 3 x 2 bitmap whose every pixel has its own colour, channels apart.
Bitmap Distinct() {
    Bitmap bitmap(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bitmap.SetPixel(x, y, RGB(10 + x, 100 + y, 200 + x + y));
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

// Written into a 32-bit ARGB image of each kind a window's backing store may be: the part asked
// for, opaque, at the place asked for, cut to the bitmap and to the image, every other pixel of
// the image untouched. An image of another format is left alone.
class WrittenIntoImage : public ::testing::TestWithParam<QImage::Format> {};

TEST_P(WrittenIntoImage, APartLandsInPlace) {
    Bitmap bitmap = Distinct();
    bitmap.Fill(RGB(1, 2, 3));  // pending: reaching the rows writes it out
    bitmap.SetPixel(2, 1, RGB(12, 101, 203));
    QImage image(4, 3, GetParam());
    image.fill(Qt::white);
    // The bitmap's columns 1 .. 2 (the area reaches past it) at image columns 2 .. 3, rows 1 .. 2.
    CopyIntoOpaqueImage(bitmap, QRect(1, 0, 5, 5), image, QPoint(2, 1));
    const QRgb white = qRgb(255, 255, 255);
    const QRgb expected[3][4] = {{white, white, white, white},
                                 {white, white, qRgb(1, 2, 3), qRgb(1, 2, 3)},
                                 {white, white, qRgb(1, 2, 3), qRgb(12, 101, 203)}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;
    // Partly or wholly off the image.
    CopyIntoOpaqueImage(bitmap, QRect(0, 0, 3, 2), image, QPoint(-2, -1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(12, 101, 203));
    EXPECT_EQ(image.pixel(1, 0), white);
    CopyIntoOpaqueImage(bitmap, QRect(0, 0, 3, 2), image, QPoint(4, 0));
    EXPECT_EQ(image.pixel(3, 0), white);
}

INSTANTIATE_TEST_SUITE_P(Formats, WrittenIntoImage,
                         ::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32,
                                           QImage::Format_ARGB32_Premultiplied),
                         [](const ::testing::TestParamInfo<QImage::Format>& row) {
                             switch (row.param) {
                                 case QImage::Format_RGB32:
                                     return std::string("Rgb32");
                                 case QImage::Format_ARGB32:
                                     return std::string("Argb32");
                                 default:
                                     return std::string("Argb32Premultiplied");
                             }
                         });

TEST(BitmapTest, AnImageOfAnotherFormatIsLeftAlone) {
    QImage image(2, 2, QImage::Format_RGB888);
    image.fill(Qt::white);
    CopyIntoOpaqueImage(Distinct(), QRect(0, 0, 2, 2), image, QPoint(0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

// A part of more than a million pixels is shared between threads: every row still lands where it
// belongs, the same as the converted copy painted there.
TEST(BitmapTest, ALargePartIsWrittenIntoAnImageAsTheCopyPaintsIt) {
    Bitmap bitmap(1203, 1001);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, RGB(x & 0xFF, y & 0xFF, (x + 3 * y) & 0xFF));
    const QRect area(2, 1, 1200, 999);
    QImage written(1210, 1005, QImage::Format_RGB32);
    written.fill(Qt::white);
    QImage painted = written;
    CopyIntoOpaqueImage(bitmap, area, written, QPoint(5, 3));
    QPainter painter(&painted);
    painter.drawImage(QPoint(5, 3), ToQImage(bitmap, area));
    painter.end();
    EXPECT_TRUE(written == painted);
    EXPECT_EQ(written.pixel(5, 3), qRgb(2, 1, 5));              // the area's corner
    EXPECT_EQ(written.pixel(1204, 1001), qRgb(177, 231, 102));  // bitmap (1201, 999)
    EXPECT_EQ(written.pixel(1205, 1002), qRgb(255, 255, 255));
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
            bitmap.SetPixel(
                x, y,
                RGB((x * 37 + y * 101) & 0xFF, (255 - y * 53 + x) & 0xFF, (x * y * 29 + 7) & 0xFF));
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
    const std::vector<std::uint8_t> expected{0,  0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1,
                                             44, 0, 0, 0,  2,   8,   2,   0,   0, 0};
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
