// PNG files of pictures large enough to be compressed in bands on several threads: the bands
// joined are one zlib stream that zlib itself inflates, checksum and all, to every pixel.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "gdi/Bitmap.h"
#include "gdi/PngEncoding.h"
#include "gdi/internal/BandedDeflate.h"

namespace gdi {
namespace {

// A picture of large areas of one colour, as the program draws, with lines and noise across
// them so that the compressor finds matches that reach back into the band before.
Bitmap Terrain(int width, int height) {
    Bitmap bitmap(width, height);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int level = (x / 13 + y / 7) % 6;
            COLORREF color = RGB(40 * level, 200 - 30 * level, (level * 77) & 0xFF);
            if ((noise >> 28) == 0) color = RGB(noise >> 8 & 0xFF, noise >> 16 & 0xFF, 9);
            if (x == y % width) color = RGB(255, 255, 255);
            bitmap.SetPixel(x, y, color);
        }
    }
    return bitmap;
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The data of every IDAT chunk, joined.
std::vector<std::uint8_t> ImageData(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> data;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(&png[at]);
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
            data.insert(data.end(), png.begin() + static_cast<long>(at + 8),
                        png.begin() + static_cast<long>(at + 8 + length));
        at += 12 + length;
    }
    return data;
}

// The picture inflated by zlib (which checks the stream's checksum) and its rows unfiltered:
// every row carries the "up" filter. Empty when zlib refuses the stream.
std::vector<COLORREF> Inflated(const std::vector<std::uint8_t>& png, int width, int height) {
    const std::vector<std::uint8_t> packed = ImageData(png);
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<std::uint8_t> raw(rowBytes * static_cast<std::size_t>(height) + 1);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK) return {};
    if (size != raw.size() - 1) return {};
    std::vector<COLORREF> pixels;
    std::vector<std::uint8_t> above(rowBytes, 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = raw.data() + rowBytes * static_cast<std::size_t>(y);
        if (row[0] != 2) return {};
        for (std::size_t i = 1; i < rowBytes; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        for (int x = 0; x < width; ++x)
            pixels.push_back(RGB(row[1 + 3 * x], row[2 + 3 * x], row[3 + 3 * x]));
        above.assign(row, row + rowBytes);
    }
    return pixels;
}

std::vector<COLORREF> PixelsOf(const Bitmap& bitmap) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        pixels.insert(pixels.end(), bitmap.Scanline(y), bitmap.Scanline(y) + bitmap.Width());
    return pixels;
}

struct BandCase {
    const char* name;
    int width, height;
    std::size_t bandBytes;  // 0: the default, one band for these sizes
    int threads;
};

class PngBandsTest : public ::testing::TestWithParam<BandCase> {
protected:
    void TearDown() override { detail::SetDeflateBands({}); }
};

TEST_P(PngBandsTest, ZlibInflatesEveryPixel) {
    const BandCase& row = GetParam();
    detail::SetDeflateBands({row.bandBytes, row.threads});
    const Bitmap bitmap = Terrain(row.width, row.height);
    const std::vector<std::uint8_t> png = EncodePng(bitmap);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(Inflated(png, row.width, row.height), PixelsOf(bitmap));
    const auto back = DecodePng(png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bitmap);
}

// Rows are 1 + 3 x width bytes: 1 + 3 x 301 = 904, so 4000-byte bands hold 5 rows and the last
// band of 97 rows holds 2; a band of a 40 000-pixel-wide row holds that row alone. Pictures of
// fewer than four bands are compressed whole.
INSTANTIATE_TEST_SUITE_P(Sizes, PngBandsTest,
                         ::testing::Values(BandCase{"OneBand", 301, 97, 0, 0},
                                           BandCase{"ManyBandsOddWidth", 301, 97, 4000, 3},
                                           BandCase{"ManyBandsOneThread", 301, 97, 4000, 1},
                                           BandCase{"BandsShorterThanTheWindow", 301, 97, 904, 0},
                                           BandCase{"OneRowEach", 5, 9, 1, 4},
                                           BandCase{"WideRowsOnePerBand", 40000, 4, 1000, 2},
                                           BandCase{"FourBandsLastOfOneRow", 64, 25, 8 * 193, 2}),
                         [](const ::testing::TestParamInfo<BandCase>& row) {
                             return CaseName(row.param.name);
                         });

// A picture in many bands packs within a percent of one compressed whole: a pigz-like joining
// that lost its window at every band would cost far more on a picture of repeating areas.
TEST(PngBandsSizeTest, BandsCostUnderAPercent) {
    const Bitmap bitmap = Terrain(1501, 1200);  // 5.4 MB of image data
    detail::SetDeflateBands({std::size_t{64} << 20, 1});
    const std::size_t whole = EncodePng(bitmap).size();
    detail::SetDeflateBands({});
    const std::size_t banded = EncodePng(bitmap).size();
    EXPECT_LT(static_cast<double>(banded), 1.01 * static_cast<double>(whole))
        << whole << " bytes whole, " << banded << " in bands";
}

}  // namespace
}  // namespace gdi
