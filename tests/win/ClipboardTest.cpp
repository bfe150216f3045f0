// A bitmap handed to the clipboard with CF_BITMAP reaches the desktop clipboard as an image and
// belongs to the clipboard from then on.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "gdi/Diagnostics.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "win/widgets/Clipboard.h"

namespace {

HBITMAP MakeBitmap() {
    gdi::Bitmap pixels(3, 2, RGB(255, 255, 255));
    pixels.SetPixel(0, 0, RGB(255, 0, 0));
    pixels.SetPixel(2, 1, RGB(0, 0, 128));
    return gdi::AdoptBitmap(std::move(pixels));
}

TEST(Clipboard, BitmapArrivesAsAnImageAndIsTakenOver) {
    // Removes any earlier image, so the one found later can only come from this test.
    QGuiApplication::clipboard()->clear();
    // Counted before the bitmap is made, so an equal count at the end means it was freed.
    const int bitmapsBefore = gdi::CountLiveObjects().bitmaps;
    HBITMAP bitmap = MakeBitmap();

    ASSERT_TRUE(OpenClipboard(HWND{}));
    EXPECT_FALSE(OpenClipboard(HWND{})) << "already open";
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
    EXPECT_TRUE(CloseClipboard());

    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(255, 255, 255));
    EXPECT_EQ(gdi::BitmapOf(bitmap), nullptr) << "the clipboard owns and frees it";
    EXPECT_EQ(gdi::CountLiveObjects().bitmaps, bitmapsBefore);
}

// The first refusals come from the closed clipboard, the next from a format other than CF_BITMAP
// and from a null handle while it is open. No refusal takes ownership, so the test deletes the
// bitmap itself.
TEST(Clipboard, RefusesWhenClosedOrForOtherFormats) {
    HBITMAP bitmap = MakeBitmap();
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(SetClipboardData(CF_BITMAP, bitmap)) << "not open";
    ASSERT_TRUE(OpenClipboard(HWND{}));
    EXPECT_FALSE(SetClipboardData(1, bitmap)) << "only CF_BITMAP";
    EXPECT_FALSE(SetClipboardData(CF_BITMAP, HBITMAP{}));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_NE(gdi::BitmapOf(bitmap), nullptr) << "a refused bitmap stays the caller's";
    DeleteObject(bitmap);
}

}  // namespace
