// The bitmap and icon generator: file encoding, the panel's fixed positions, the textures and
// the locator map drawn from tiny layers.

#include <gtest/gtest.h>

#include <cpl_vsi.h>
#include <gdal.h>

#include "ImportFixtures.h"
#include "IndexedImage.h"
#include "LocatorMap.h"
#include "PanelArt.h"
#include "PngFile.h"

namespace orovia::art {
namespace {

TEST(IndexedImage, BmpRoundTripKeepsEveryPixelAtOddWidths) {
    for (int width : {1, 7, 8, 9, 225}) {
        IndexedImage image(width, 3, Black);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                image.set(x, y, static_cast<Colour>((x * 3 + y) % 16));
        const auto file = EncodeBmp4(image);
        const std::size_t rowBytes = ((static_cast<std::size_t>(width) * 4 + 31) / 32) * 4;
        EXPECT_EQ(file.size(), 14 + 40 + 64 + rowBytes * 3) << width;
        const IndexedImage back = DecodeBmp4(file);
        ASSERT_EQ(back.width(), width);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(back.at(x, y), image.at(x, y));
    }
    // The first stored row is the bottom one, its first pixel in the high four bits.
    IndexedImage corner(2, 2, White);
    corner.set(0, 1, Navy);
    EXPECT_EQ(EncodeBmp4(corner)[14 + 40 + 64], Navy << 4 | White);
}

TEST(PanelArt, TexturesAreExactlyAsDescribed) {
    const IndexedImage strip = StripTexture();
    const IndexedImage diamond = DiamondTexture();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(strip.at(x, y), y % 2 == 0 && x % 2 == 1 ? White : LightGrey)
                << x << "," << y;
            EXPECT_EQ(diamond.at(x, y), (x + y) % 2 ? White : LightGrey) << x << "," << y;
        }
    }
}

TEST(PanelArt, BoxesSitUnderTheReadouts) {
    const IndexedImage panel = ControlPanelBitmap();
    ASSERT_EQ(panel.width(), 90);
    ASSERT_EQ(panel.height(), 375);
    for (const auto& [top, bottom] :
         {std::pair{6, 46}, {66, 106}, {126, 146}, {166, 226}, {246, 284}}) {
        EXPECT_EQ(panel.at(4, top), MidGrey) << top;
        EXPECT_EQ(panel.at(40, top), MidGrey) << top;
        EXPECT_EQ(panel.at(4, (top + bottom) / 2), MidGrey) << top;
        EXPECT_EQ(panel.at(40, bottom), White) << top;
        EXPECT_EQ(panel.at(85, (top + bottom) / 2), White) << top;
        EXPECT_EQ(panel.at(40, top + 3), LightGrey) << top;
        EXPECT_EQ(panel.at(2, top + 1), (top + 1) % 2 ? White : LightGrey) << top;  // ground
        EXPECT_EQ(panel.at(86, top + 1), (top + 1) % 2 ? White : LightGrey) << top;
    }
    for (int y : {186, 206}) {
        EXPECT_EQ(panel.at(40, y), MidGrey);
        EXPECT_EQ(panel.at(40, y + 1), White);
    }
}

// Each compass letter's black pixels fill exactly the box the panel gives it.
TEST(PanelArt, CompassLettersFillTheirBoxes) {
    const IndexedImage panel = ControlPanelBitmap();
    struct Box {
        int left, top, right, bottom;  // inclusive
    };
    for (const Box box : {Box{41, 294, 48, 303}, Box{3, 326, 16, 335}, Box{75, 326, 81, 335},
                          Box{41, 358, 47, 367}}) {
        Box found{1000, 1000, -1, -1};
        for (int y = box.top - 4; y <= box.bottom + 4; ++y) {
            for (int x = std::max(0, box.left - 4); x <= std::min(89, box.right + 4); ++x) {
                if (panel.at(x, y) != Black) continue;
                found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                         std::max(found.bottom, y)};
            }
        }
        EXPECT_EQ(found.left, box.left);
        EXPECT_EQ(found.top, box.top);
        EXPECT_EQ(found.right, box.right);
        EXPECT_EQ(found.bottom, box.bottom);
    }
    // The diamond's outline is plain light grey at its corners, on the dotted ground.
    for (const auto& [x, y] : {std::pair{45, 305}, {70, 330}, {45, 355}, {20, 330}, {57, 317}})
        EXPECT_EQ(panel.at(x, y), LightGrey);
}

TEST(PanelArt, IconIsAGreenPeakOnBlack) {
    const IndexedImage icon = ProgramIcon();
    ASSERT_EQ(icon.width(), 32);
    EXPECT_EQ(icon.at(0, 0), Black);
    EXPECT_EQ(icon.at(31, 0), Black);
    int peakY = 32, peakX = -1;
    for (int y = 0; y < 32 && peakX < 0; ++y)
        for (int x = 0; x < 32; ++x)
            if (icon.at(x, y) != Black) peakY = y, peakX = x;
    EXPECT_LE(peakY, 6);
    EXPECT_GT(peakX, 8);
    EXPECT_LT(peakX, 28);
    EXPECT_EQ(icon.at(16, 28), DarkGreen);
}

// The desktop's PNG icons, as the tool makes them and as they are bundled: the icon's colours,
// each pixel a square of the scale.
TEST(PanelArt, PngIconsShowTheIconByWholePixels) {
    const IndexedImage icon = ProgramIcon();
    GDALAllRegister();
    const std::string made = "/vsimem/made-icon.png";
    const auto bytes = EncodePng(icon, 2);
    ASSERT_FALSE(bytes.empty());
    VSIFCloseL(
        VSIFileFromMemBuffer(made.c_str(), const_cast<GByte*>(bytes.data()), bytes.size(), FALSE));
    const std::string bundled = std::string(OROVIA_SOURCE_DIR) + "/resources/icons/orovia-";
    for (const auto& [path, scale] :
         {std::pair{made, 2}, {bundled + "32.png", 1}, {bundled + "64.png", 2}}) {
        GDALDatasetH png = GDALOpen(path.c_str(), GA_ReadOnly);
        ASSERT_NE(png, nullptr) << path;
        const int size = 32 * scale;
        ASSERT_EQ(GDALGetRasterXSize(png), size);
        ASSERT_EQ(GDALGetRasterYSize(png), size);
        std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(size) * size);
        ASSERT_EQ(GDALDatasetRasterIO(png, GF_Read, 0, 0, size, size, rgb.data(), size, size,
                                      GDT_Byte, 3, nullptr, 3, 3 * size, 1),
                  CE_None);
        GDALClose(png);
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t want = StandardPalette()[icon.at(x / scale, y / scale)];
                const std::uint8_t* got = &rgb[3 * (static_cast<std::size_t>(y) * size + x)];
                const std::uint32_t have = got[0] | got[1] << 8 | got[2] << 16;
                wrong += have != want;
            }
        }
        EXPECT_EQ(wrong, 0) << path;
    }
    VSIUnlink(made.c_str());
}

using LocatorMapTest = import::testing::ImportTest;

TEST_F(LocatorMapTest, LandBordersAndTheMappedAreaFromLayers) {
    LocatorLayers layers;
    // Land from 125 W to 85 W, 50 N to 25 N; one border along 110 W.
    layers.land =
        WriteText("land.geojson",
                  import::testing::PolygonGeoJson(
                      {{-125.5, 50.5}, {-85, 50.5}, {-85, 25}, {-125.5, 25}, {-125.5, 50.5}}));
    layers.borders =
        WriteText("borders.geojson", import::testing::LineGeoJson({{-110, 50.5}, {-110, 25}}));
    std::string error;
    const IndexedImage map = LocatorMapBitmap(layers, error);
    ASSERT_EQ(map.width(), 225) << error;
    ASSERT_EQ(map.height(), 127);
    EXPECT_EQ(map.at(10, 50), LightGrey);  // 122.3 W, 40 N: land with map files
    EXPECT_EQ(map.at(100, 50), MidGrey);   // 98.3 W: land without
    EXPECT_EQ(map.at(200, 50), Navy);      // 71.7 W: water
    EXPECT_EQ(map.at(10, 126), Navy);      // 24.7 N, south of the land: water
    EXPECT_EQ(map.at(56, 50), White);      // 110 W at 3.75 pixels a degree: x 56.25
    EXPECT_EQ(map.at(74, 50), Black);
    EXPECT_EQ(map.at(74, 0), MidGrey);  // the line starts at y 1
    EXPECT_EQ(map.at(30, 99), Black);
    EXPECT_EQ(map.at(77, 99), MidGrey);  // and ends at x 76

    layers.land = PathOf("nowhere.geojson");
    EXPECT_EQ(LocatorMapBitmap(layers, error).width(), 0);
    EXPECT_NE(error.find("nowhere.geojson"), std::string::npos);
}

}  // namespace
}  // namespace orovia::art
