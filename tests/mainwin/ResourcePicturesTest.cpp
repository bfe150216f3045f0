// The pictures embedded from resources/: each bitmap loads at the size the program relies on.

#include <gtest/gtest.h>

#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "win/widgets/ResourceLoader.h"

namespace {

// Loads embedded bitmaps by number and compares their width and height with the sizes listed in
// the cases. The number also names the test, so it must differ from case to case.
struct PictureCase {
    int id;
    int width;
    int height;
};

class ResourcePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ResourcePictures, BitmapLoadsAtItsSize) {
    const PictureCase& c = GetParam();
    const HBITMAP bitmap = LoadBitmap(HINSTANCE{1}, c.id);
    const gdi::Bitmap* pixels = gdi::BitmapOf(bitmap);
    ASSERT_NE(pixels, nullptr) << "bitmap " << c.id << " is missing from the resources";
    EXPECT_EQ(pixels->Width(), c.width);
    EXPECT_EQ(pixels->Height(), c.height);
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, ResourcePictures,
                         ::testing::Values(PictureCase{101, 225, 127}, PictureCase{102, 90, 375},
                                           PictureCase{103, 8, 8}, PictureCase{104, 8, 8}),
                         [](const auto& param) { return std::to_string(param.param.id); });

}  // namespace
