// Palettes as colour-relief texts: each band constant between its edges in metres, in GDAL's and
// GRASS's forms; a GDAL text back to a palette by the band middles; malformed lines named by
// number; the band edges agree with the colouring's own bands; texts read from files only up to
// the size of a colour table.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "palette/PaletteExchange.h"
#include "render/ElevationColors.h"

namespace {

// Palettes are turned into relief text and back, and the results are compared with colours and
// band edges worked out by hand. Distinct supplies a palette with no two entries alike, so a
// swapped or shifted band shows up, and Lines cuts the text up for checks by index. Reading goes
// through PaletteFromReliefText, which returns either a palette or an error text that names the
// line. The file tests add ReadReliefTextFile on top and work with bare file names in a temporary
// directory.
Palette Distinct() {
    Palette palette{};
    // Every channel stays within a byte: the last entry, i = 23, has red 230, green 25 and blue
    // 69.
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<COLORREF>((i * 10) | (255 - i * 10) << 8 | (i * 3) << 16);
    return palette;
}

// getline drops the line feed and yields no empty last element after a final one, so the size is
// the number of lines written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(PaletteExchange, BandEdgesFollowTheColouringsBands) {
    constexpr double MetresPerCode = 30.48;
    for (int code = 1; code <= 251; ++code) {
        const int band = ElevationBand(static_cast<std::int16_t>(code));
        const BandEdges edges = BandEdgesOf(band);
        // Edges lie half a code away from the codes, so the comparison can be strict. Code 1 is
        // 30.48 m, while band 0 starts at 15.24 m, which is half of that.
        EXPECT_LT(edges.lowerMetres, code * MetresPerCode) << "code " << code;
        EXPECT_GT(edges.upperMetres, code * MetresPerCode) << "code " << code;
    }
    EXPECT_NEAR(BandEdgesOf(0).lowerMetres, 15.24, 1e-9) << "50 feet";
    EXPECT_NEAR(BandEdgesOf(10).lowerMetres, 320.04, 1e-9) << "1,050 feet";
    EXPECT_NEAR(BandEdgesOf(23).upperMetres, 7665.72, 1e-9) << "25,150 feet";
    // Neighbouring bands share an edge, so no height falls between two bands or into both.
    for (int i = 0; i + 1 < PaletteSize; ++i)
        EXPECT_DOUBLE_EQ(BandEdgesOf(i).upperMetres, BandEdgesOf(i + 1).lowerMetres);
}

TEST(PaletteExchange, EachBandIsTwoEntriesOfItsColourInEitherForm) {
    const Palette palette = Distinct();
    const auto gdal = Lines(ReliefText(palette, ReliefFormat::Gdal));
    const auto grass = Lines(ReliefText(palette, ReliefFormat::Grass));
    // Two leading lines, the second for missing data, then two for each of the 24 bands make 50.
    // Band i stands at indexes 2 + 2i and 3 + 2i, so band 1 starts at index 4.
    ASSERT_EQ(gdal.size(), 2u + 2 * PaletteSize);
    ASSERT_EQ(grass.size(), gdal.size());
    EXPECT_EQ(gdal[1], "nv 0 0 0 0");
    EXPECT_EQ(grass[1], "nv 0:0:0");
    EXPECT_EQ(gdal[2], "15.24 0 255 0");
    // The upper entry stops 0.01 m short of the next band's lower edge, 45.72 - 0.01 = 45.71, so
    // the two colours never claim the same height and the blend between them is confined to that
    // centimetre.
    EXPECT_EQ(gdal[3], "45.71 0 255 0") << "just below band 1's lower edge";
    EXPECT_EQ(gdal[4], "45.72 10 245 3");
    EXPECT_EQ(grass[4], "45.72 10:245:3");
    EXPECT_EQ(gdal.back(), "7665.71 230 25 69");
}

TEST(PaletteExchange, GdalTextComesBackAsThePalette) {
    const Palette palette = Distinct();
    const auto back = PaletteFromReliefText(ReliefText(palette, ReliefFormat::Gdal));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value(), palette);
}

// A text of someone else's: a ramp from black at 0 m to white at 3,000 m, unsorted, with
// comments, CR LF line ends and an alpha column.
TEST(PaletteExchange, ForeignTextIsSampledAtEachBandsMiddle) {
    const auto palette =
        PaletteFromReliefText("# a ramp\r\n3000 255 255 255 255\r\n\r\nnv 0 0 0 0\r\n0 0 0 0\r\n");
    ASSERT_TRUE(palette.Ok()) << palette.Error();
    for (int i = 0; i < PaletteSize; ++i) {
        const BandEdges edges = BandEdgesOf(i);
        const double middle = (edges.lowerMetres + edges.upperMetres) / 2;
        const int grey = std::min(255, static_cast<int>(middle / 3000 * 255 + 0.5));
        EXPECT_EQ(palette.Value()[static_cast<std::size_t>(i)],
                  static_cast<COLORREF>(grey | grey << 8 | grey << 16))
            << "band " << i;
    }
}

TEST(PaletteExchange, MalformedLinesAreNamedByNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 0 0 0\n100 1 2\n", "line 2"}, {"0 0 0 0\nhigh 1 2 3\n", "line 2"},
        {"# c\n\n0 0 0 300\n", "line 3"}, {"0 0 0 0 0 extra\n", "line 1"},
        {"110% 1 2 3\n", "line 1"},       {"0 -1 0 0\n", "line 1"},
        {"0 mauve\n", "line 1"},          {"0 0x10 0 0\n", "line 1"},
    };
    for (const auto& [text, where] : cases) {
        const auto palette = PaletteFromReliefText(text);
        ASSERT_FALSE(palette.Ok()) << text;
        EXPECT_EQ(palette.Error().rfind(where, 0), 0u) << palette.Error();
    }
    EXPECT_FALSE(PaletteFromReliefText("# only comments\nnv 0 0 0\n").Ok());
}

struct GdaldemForm {
    const char* name;
    const char* text;   // in one of the forms gdaldem color-relief reads
    const char* plain;  // the same entries as "elevation red green blue"
};

void PrintTo(const GdaldemForm& c, std::ostream* os) {
    *os << c.name;
}

class GdaldemFormTest : public ::testing::TestWithParam<GdaldemForm> {};

TEST_P(GdaldemFormTest, GivesThePaletteOfItsPlainForm) {
    const auto palette = PaletteFromReliefText(GetParam().text);
    const auto plain = PaletteFromReliefText(GetParam().plain);
    ASSERT_TRUE(palette.Ok()) << palette.Error();
    ASSERT_TRUE(plain.Ok()) << plain.Error();
    EXPECT_EQ(palette.Value(), plain.Value());
}

constexpr const char* Ramp = "0 0 0 0\n3000 255 255 255\n";

// The percentages count from the lowest band's lower edge, 50 feet (15.24 m), to the highest
// band's upper edge, 25,150 feet (7,665.72 m); 50% is 3,840.48 m. The named colours have the
// channels gdaldem gives them (grey 191, orange 255 127 0).
INSTANTIATE_TEST_SUITE_P(
    Forms, GdaldemFormTest,
    ::testing::Values(
        GdaldemForm{"Commas", "0,0,0,0\n3000,255,255,255\n", Ramp},
        GdaldemForm{"TabsAndColons", "0\t0:0:0\n3000\t255:255:255\n", Ramp},
        GdaldemForm{"MixedSeparators", "0 ,0, 0\t0\n3000: 255 ,255,255\n", Ramp},
        GdaldemForm{"NamedColours", "0 black\n3000 WHITE\n", Ramp},
        GdaldemForm{"NamedColoursWithAlpha", "0 Black 255\n3000 white 128\n", Ramp},
        GdaldemForm{"GreyAndOrange", "0 grey\n3000 orange\n", "0 191 191 191\n3000 255 127 0\n"},
        GdaldemForm{"Percentages", "0% 0 0 0\n50% 255 0 0\n100% 255 255 255\n",
                    "15.24 0 0 0\n3840.48 255 0 0\n7665.72 255 255 255\n"},
        GdaldemForm{"NoDataInCapitals", "NV 0 0 0 0\nNv white\n0 0 0 0\n3000 255 255 255\n", Ramp},
        GdaldemForm{"SlashComments", "// from a tool\n0 0 0 0\n/ again\n3000 255 255 255\n", Ramp},
        GdaldemForm{"GmtColourTable",
                    "# COLOR_MODEL = RGB\n0 0 0 0 3000 255 255 255\nB 0 0 0\nF 255 255 255\n"
                    "N 128 128 128\n",
                    Ramp}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PaletteExchange, NonFiniteElevationsAreRefusedByLine) {
    for (const char* height : {"inf", "-inf", "Infinity", "-INF", "nan", "NaN"}) {
        const std::string text = std::string("0 10 20 30\n") + height + " 40 50 60\n";
        const auto palette = PaletteFromReliefText(text);
        ASSERT_FALSE(palette.Ok()) << height;
        EXPECT_EQ(palette.Error().rfind("line 2: the elevation is not a finite number", 0), 0u)
            << palette.Error();
    }
}

// Entries at the ends of the double range still give colours between theirs.
TEST(PaletteExchange, ExtremeFiniteElevationsGiveColoursBetweenTheirEntries) {
    const auto palette =
        PaletteFromReliefText("-1.7e308 0 0 0\n0 100 100 100\n1.7e308 200 200 200\n");
    ASSERT_TRUE(palette.Ok()) << palette.Error();
    for (const COLORREF colour : palette.Value()) {
        EXPECT_EQ(colour & 0xFF000000u, 0u);
        EXPECT_GE(colour & 0xFF, 100u);
        EXPECT_LE(colour & 0xFF, 200u);
    }
}

class ReliefTextFile : public ::testing::Test {
protected:
    TempDirectory directory;
};

TEST_F(ReliefTextFile, TextsUpToTheLimitAreReadLargerOnesRefused) {
    const std::string entry = "0 10 20 30\n";
    const struct {
        std::size_t bytes;
        bool read;
    } cases[] = {{MaxReliefTextBytes, true}, {MaxReliefTextBytes + 1, false}};
    for (const auto& c : cases) {
        // Comment lines fill the text to its size.
        std::string text = entry;
        while (text.size() + 40 <= c.bytes)
            text += "# " + std::string(37, 'x') + "\n";
        text += std::string(c.bytes - text.size() - 1, '#') + "\n";
        ASSERT_EQ(text.size(), c.bytes);
        TempDirectory::Write("relief.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
        const auto palette = ReadReliefTextFile("relief.txt");
        EXPECT_EQ(palette.Ok(), c.read) << c.bytes;
        if (!c.read) {
            EXPECT_NE(palette.Error().find("more than a colour table holds"), std::string::npos)
                << palette.Error();
        }
    }
}

TEST_F(ReliefTextFile, AHugeSparseFileIsRefusedBeforeItIsRead) {
    { std::ofstream("huge.txt"); }
    std::filesystem::resize_file("huge.txt", std::uintmax_t{2} << 30);
    const auto palette = ReadReliefTextFile("huge.txt");
    ASSERT_FALSE(palette.Ok());
    EXPECT_EQ(palette.Error(),
              "huge.txt: 2147483648 bytes, more than a colour table holds (at "
              "most 262144)");
}

TEST_F(ReliefTextFile, OnlyRegularFilesAreOpened) {
    std::filesystem::create_directory("folder.txt");
    EXPECT_EQ(ReadReliefTextFile("folder.txt").Error(), "cannot open folder.txt");
    EXPECT_EQ(ReadReliefTextFile("absent.txt").Error(), "cannot open absent.txt");
}

}  // namespace
