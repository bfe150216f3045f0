// The bitmap and icon generator: file encoding, the panel's fixed positions, the textures and
// the locator map drawn from tiny layers.

#include <gtest/gtest.h>

#include <cpl_vsi.h>
#include <gdal.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "ImportFixtures.h"
#include "IndexedImage.h"
#include "LocatorMap.h"
#include "PanelArt.h"
#include "PngFile.h"
#include "SvgFile.h"

namespace orovia::art {
namespace {

TEST(IndexedImage, BmpRoundTripKeepsEveryPixelAtOddWidths) {
    for (int width : {1, 7, 8, 9, 225}) {
        IndexedImage image(width, 3, Black);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                image.Set(x, y, static_cast<Colour>((x * 3 + y) % 16));
        const auto file = EncodeBmp4(image);
        const std::size_t rowBytes = ((static_cast<std::size_t>(width) * 4 + 31) / 32) * 4;
        EXPECT_EQ(file.size(), 14 + 40 + 64 + rowBytes * 3) << width;
        const IndexedImage back = DecodeBmp4(file);
        ASSERT_EQ(back.Width(), width);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(back.At(x, y), image.At(x, y));
    }
    // The first stored row is the bottom one, its first pixel in the high four bits.
    IndexedImage corner(2, 2, White);
    corner.Set(0, 1, Navy);
    EXPECT_EQ(EncodeBmp4(corner)[14 + 40 + 64], Navy << 4 | White);
}

// An 8 x 8 texture as rows of characters: 'w' white, '.' light grey, '?' anything else.
std::vector<std::string> TexturePicture(const IndexedImage& texture) {
    std::vector<std::string> rows;
    for (int y = 0; y < texture.Height(); ++y) {
        std::string row;
        for (int x = 0; x < texture.Width(); ++x)
            row += texture.At(x, y) == White ? 'w' : texture.At(x, y) == LightGrey ? '.' : '?';
        rows.push_back(row);
    }
    return rows;
}

TEST(PanelArt, TexturesAreExactlyAsDescribed) {
    // The strip: a white dot at every other pixel of every other row, starting one pixel in.
    EXPECT_EQ(TexturePicture(StripTexture()), (std::vector<std::string>{
                                                  ".w.w.w.w",
                                                  "........",
                                                  ".w.w.w.w",
                                                  "........",
                                                  ".w.w.w.w",
                                                  "........",
                                                  ".w.w.w.w",
                                                  "........",
                                              }));
    // The diamond ground: a checkerboard, light grey at the top-left corner.
    EXPECT_EQ(TexturePicture(DiamondTexture()), (std::vector<std::string>{
                                                    ".w.w.w.w",
                                                    "w.w.w.w.",
                                                    ".w.w.w.w",
                                                    "w.w.w.w.",
                                                    ".w.w.w.w",
                                                    "w.w.w.w.",
                                                    ".w.w.w.w",
                                                    "w.w.w.w.",
                                                }));
}

TEST(PanelArt, BoxesSitUnderTheReadouts) {
    const IndexedImage panel = ControlPanelBitmap();
    ASSERT_EQ(panel.Width(), 90);
    ASSERT_EQ(panel.Height(), 375);
    for (const auto& [top, bottom] :
         {std::pair{6, 46}, {66, 106}, {126, 146}, {166, 226}, {246, 284}}) {
        EXPECT_EQ(panel.At(4, top), MidGrey) << top;
        EXPECT_EQ(panel.At(40, top), MidGrey) << top;
        EXPECT_EQ(panel.At(4, (top + bottom) / 2), MidGrey) << top;
        EXPECT_EQ(panel.At(40, bottom), White) << top;
        EXPECT_EQ(panel.At(85, (top + bottom) / 2), White) << top;
        EXPECT_EQ(panel.At(40, top + 3), LightGrey) << top;
        // The checkerboard ground beside each box: every top is even, so (2, top + 1) and
        // (86, top + 1) are white squares.
        EXPECT_EQ(panel.At(2, top + 1), White) << top;
        EXPECT_EQ(panel.At(86, top + 1), White) << top;
    }
    for (int y : {186, 206}) {
        EXPECT_EQ(panel.At(40, y), MidGrey);
        EXPECT_EQ(panel.At(40, y + 1), White);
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
                if (panel.At(x, y) != Black) continue;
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
        EXPECT_EQ(panel.At(x, y), LightGrey);
}

TEST(PanelArt, IconIsAGreenPeakOnBlack) {
    const IndexedImage icon = ProgramIcon();
    ASSERT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.At(0, 0), Black);
    EXPECT_EQ(icon.At(31, 0), Black);
    int peakY = 32, peakX = -1;
    for (int y = 0; y < 32 && peakX < 0; ++y)
        for (int x = 0; x < 32; ++x)
            if (icon.At(x, y) != Black) peakY = y, peakX = x;
    EXPECT_LE(peakY, 6);
    EXPECT_GT(peakX, 8);
    EXPECT_LT(peakX, 28);
    EXPECT_EQ(icon.At(16, 28), DarkGreen);
}

// The red, green and blue bytes of a PNG file, row by row; empty when it is not one of
// size x size.
std::vector<std::uint8_t> DecodePngRgb(const std::vector<std::uint8_t>& file, int size) {
    GDALAllRegister();
    const std::string path = "/vsimem/decoded-icon.png";
    VSIFCloseL(
        VSIFileFromMemBuffer(path.c_str(), const_cast<GByte*>(file.data()), file.size(), FALSE));
    std::vector<std::uint8_t> rgb;
    if (GDALDatasetH png = GDALOpen(path.c_str(), GA_ReadOnly)) {
        if (GDALGetRasterXSize(png) == size && GDALGetRasterYSize(png) == size &&
            GDALGetRasterCount(png) == 3) {
            rgb.resize(3 * static_cast<std::size_t>(size) * size);
            if (GDALDatasetRasterIO(png, GF_Read, 0, 0, size, size, rgb.data(), size, size,
                                    GDT_Byte, 3, nullptr, 3, 3 * size, 1) != CE_None)
                rgb.clear();
        }
        GDALClose(png);
    }
    VSIUnlink(path.c_str());
    return rgb;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each pixel of an area-weighted resampling: black is 0, white 255, a pixel covering both
// equally 128 (127.5 rounded).
TEST(PngIcon, ResamplingWeighsTheAreaEachPixelCovers) {
    IndexedImage checker(2, 2, Black);
    checker.Set(1, 0, White);
    checker.Set(0, 1, White);
    IndexedImage pair(2, 1, Black);
    pair.Set(1, 0, White);
    struct Case {
        const char* name;
        const IndexedImage& image;
        int width, height;
        std::vector<std::uint8_t> reds;
    } cases[] = {
        {"checker to one pixel", checker, 1, 1, {128}},
        {"checker doubled",
         checker,
         4,
         4,
         {0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0}},
        // Thirds: the middle pixel covers a third of each source pixel.
        {"pair to three", pair, 3, 1, {0, 128, 255}},
        {"pair to one", pair, 1, 1, {128}},
    };
    for (const Case& c : cases) {
        const auto rgb = ResampleToRgb(c.image, c.width, c.height);
        ASSERT_EQ(rgb.size(), 3 * c.reds.size()) << c.name;
        for (std::size_t i = 0; i < c.reds.size(); ++i) {
            EXPECT_EQ(rgb[3 * i], c.reds[i]) << c.name << " pixel " << i;
            EXPECT_EQ(rgb[3 * i + 1], c.reds[i]) << c.name << " pixel " << i;  // grey
        }
    }
}

// The bundled PNG icons are the tool's, at every size the desktop asks for; at whole multiples
// of the icon each of its pixels is a square of its own colour.
TEST(PngIcon, BundledIconsAreTheToolsAtEverySize) {
    const IndexedImage icon = ProgramIcon();
    const std::string bundled = std::string(OROVIA_SOURCE_DIR) + "/resources/icons/orovia-";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const auto made = DecodePngRgb(EncodePng(icon, size), size);
        ASSERT_FALSE(made.empty()) << size;
        EXPECT_EQ(DecodePngRgb(ReadFileBytes(bundled + std::to_string(size) + ".png"), size), made)
            << "resources/icons/orovia-" << size << ".png is not the tool's";
        if (size % 32 != 0) continue;
        const int scale = size / 32;
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t want = StandardPalette()[icon.At(x / scale, y / scale)];
                const std::uint8_t* got = &made[3 * (static_cast<std::size_t>(y) * size + x)];
                wrong += static_cast<std::uint32_t>(got[0] | got[1] << 8 | got[2] << 16) != want;
            }
        }
        EXPECT_EQ(wrong, 0) << size;
    }
}

// The scalable icon drawn back square by square is the icon, and it is the bundled one.
TEST(SvgIcon, SquaresDrawTheIconAgain) {
    const IndexedImage icon = ProgramIcon();
    const std::string svg = EncodeSvg(icon);
    const auto bundled =
        ReadFileBytes(std::string(OROVIA_SOURCE_DIR) + "/resources/icons/orovia.svg");
    EXPECT_EQ(svg, std::string(bundled.begin(), bundled.end()))
        << "resources/icons/orovia.svg is not the tool's";
    ASSERT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
    std::vector<std::uint32_t> drawn(32 * 32, 0xFFFFFFFF);  // nothing drawn yet
    const std::regex rect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="#([0-9a-f]{6})"/>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
         ++it) {
        const auto& m = *it;
        const auto rgb = static_cast<std::uint32_t>(std::stoul(m[5].str(), nullptr, 16));
        const std::uint32_t ref = (rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
        const int x0 = std::stoi(m[1]), y0 = std::stoi(m[2]);
        for (int y = y0; y < y0 + std::stoi(m[4]); ++y)
            for (int x = x0; x < x0 + std::stoi(m[3]); ++x)
                drawn.at(y * 32 + x) = ref;
    }
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            wrong += drawn[y * 32 + x] != StandardPalette()[icon.At(x, y)];
    EXPECT_EQ(wrong, 0);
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
    ASSERT_EQ(map.Width(), 225) << error;
    ASSERT_EQ(map.Height(), 127);
    EXPECT_EQ(map.At(10, 50), LightGrey);  // 122.3 W, 40 N: land with map files
    EXPECT_EQ(map.At(100, 50), MidGrey);   // 98.3 W: land without
    EXPECT_EQ(map.At(200, 50), Navy);      // 71.7 W: water
    EXPECT_EQ(map.At(10, 126), Navy);      // 24.7 N, south of the land: water
    EXPECT_EQ(map.At(56, 50), White);      // 110 W at 3.75 pixels a degree: x 56.25
    EXPECT_EQ(map.At(74, 50), Black);
    EXPECT_EQ(map.At(74, 0), MidGrey);  // the line starts at y 1
    EXPECT_EQ(map.At(30, 99), Black);
    EXPECT_EQ(map.At(77, 99), MidGrey);  // and ends at x 76

    layers.land = PathOf("nowhere.geojson");
    EXPECT_EQ(LocatorMapBitmap(layers, error).Width(), 0);
    EXPECT_NE(error.find("nowhere.geojson"), std::string::npos);
}

}  // namespace
}  // namespace orovia::art
