// The bitmap itself and its conversion to and from Qt images.

#include <gtest/gtest.h>

#include "gdi/Bitmap.h"
#include "gdi/QtImage.h"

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

}  // namespace
}  // namespace gdi
