// The pictures embedded from resources/: each bitmap loads at the size the program relies on.
// Pictures not generated yet are skipped; a missing one must load as the null handle.

#include <gtest/gtest.h>

#include <QFile>

#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "win/ResourceLoader.h"

namespace {

struct PictureCase {
    int id;
    int width;
    int height;
};

class ResourcePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ResourcePictures, BitmapLoadsAtItsSize) {
    const PictureCase& c = GetParam();
    const HBITMAP bitmap = LoadBitmap(HINSTANCE{1}, c.id);
    if (!QFile::exists(QStringLiteral(":/orovia/bitmaps/%1.bmp").arg(c.id))) {
        EXPECT_FALSE(bitmap);
        GTEST_SKIP() << "bitmap " << c.id << " not generated";
    }
    const gdi::Bitmap* pixels = gdi::BitmapOf(bitmap);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width(), c.width);
    EXPECT_EQ(pixels->height(), c.height);
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, ResourcePictures,
                         ::testing::Values(PictureCase{101, 225, 127}, PictureCase{102, 90, 375},
                                           PictureCase{103, 8, 8}, PictureCase{104, 8, 8}),
                         [](const auto& param) { return std::to_string(param.param.id); });

}  // namespace
