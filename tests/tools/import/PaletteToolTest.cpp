// orovia-palette as a user runs it, with the real gdaldem from GDAL: a palette exported as a
// colour-relief text colours a raster of each band's middle height in that band's colour, and
// the text comes back as the same palette file; clear errors and exit statuses otherwise.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gdal.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImportFixtures.h"
#include "palette/PaletteExchange.h"

namespace orovia::import::testing {
namespace {

// Runs the palette program as a separate process and judges it by exit status, printed text and
// the files it leaves. The tests write their inputs to the fixture's paths, start the program
// through one helper and read results back as raw bytes. One synthetic palette is both input and
// expected answer: the first test follows it through export, gdaldem and import, the second checks
// two exported GRASS lines, and the last passes bad files and arguments.
ProgramRun PaletteTool(const std::string& arguments) {
    return RunCommand(std::string(OROVIA_PALETTE_EXE) + " " + arguments);
}

// Binary mode keeps the bytes untranslated; a file that cannot be opened gives an empty string, so
// a missing output fails the comparison that follows.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 24 entries of distinct colours, least significant byte first.
std::string PaletteBytes() {
    std::string bytes;
    for (int i = 0; i < PaletteSize; ++i) {
        // Each value has to fit one byte: the last entry, i = 23, gives 230, 25, 69 and 0.
        for (const int channel : {i * 10, 255 - i * 10, i * 3, 0})
            bytes.push_back(static_cast<char>(channel));
    }
    return bytes;
}

using PaletteToolTest = ImportTest;

TEST_F(PaletteToolTest, GdaldemColoursEachBandsHeightsInItsColourAndTheTextComesBack) {
    const std::string pal = PathOf("mine.pal");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program starts.
    std::ofstream(pal, std::ios::binary) << PaletteBytes();
    const ProgramRun exported =
        PaletteTool("export --format gdal " + pal + " " + PathOf("mine.txt"));
    ASSERT_EQ(exported.status, 0) << exported.output;

    // One row: each band's lower edge, middle and upper edge, as an ESRI ASCII grid.
    std::ofstream grid(PathOf("heights.asc"));
    grid << "ncols " << 3 * PaletteSize << "\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n";
    for (int i = 0; i < PaletteSize; ++i) {
        const BandEdges edges = BandEdgesOf(i);
        // gdaldem interpolates between entries by default, so samples near both edges as well as
        // the middle show that the colour stays level across the band.
        grid << edges.lowerMetres + 0.005 << ' ' << (edges.lowerMetres + edges.upperMetres) / 2
             << ' ' << edges.upperMetres - 0.02 << ' ';
    }
    // Closing flushes the row; gdaldem, another process, could otherwise read a cut-off grid.
    grid.close();
    const ProgramRun relief = RunCommand("gdaldem color-relief -q " + PathOf("heights.asc") + " " +
                                         PathOf("mine.txt") + " " + PathOf("coloured.tif"));
    ASSERT_EQ(relief.status, 0) << relief.output;

    GDALAllRegister();
    GDALDatasetH coloured = GDALOpen(PathOf("coloured.tif").c_str(), GA_ReadOnly);
    ASSERT_NE(coloured, nullptr);
    const int width = 3 * PaletteSize;
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(width));
    // The spacings (3 bytes a pixel, 1 a band) interleave the channels, so pixel x has its red at
    // rgb[3 * x].
    ASSERT_EQ(GDALDatasetRasterIO(coloured, GF_Read, 0, 0, width, 1, rgb.data(), width, 1, GDT_Byte,
                                  3, nullptr, 3, 3 * width, 1),
              CE_None);
    GDALClose(coloured);
    const std::string bytes = PaletteBytes();
    for (int x = 0; x < width; ++x) {
        const int band = x / 3;
        // Sample x = 7 is the middle of band 2: rgb[21..23] must equal bytes[8..10], which are 20,
        // 235 and 6.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(rgb[3 * static_cast<std::size_t>(x) + k],
                      static_cast<std::uint8_t>(bytes[4 * static_cast<std::size_t>(band) + k]))
                << "band " << band << ", sample " << x % 3 << ", channel " << k;
    }

    const ProgramRun imported =
        PaletteTool("import --format gdal " + PathOf("mine.txt") + " " + PathOf("back.pal"));
    ASSERT_EQ(imported.status, 0) << imported.output;
    // Comparing whole files also covers each entry's fourth byte, which the raster check skips.
    EXPECT_EQ(Bytes(PathOf("back.pal")), bytes);
}

TEST_F(PaletteToolTest, GrassRulesHaveEachBandsEdges) {
    const std::string pal = PathOf("mine.pal");
    std::ofstream(pal, std::ios::binary) << PaletteBytes();
    ASSERT_EQ(PaletteTool("export --format grass " + pal + " " + PathOf("rules.txt")).status, 0);
    // Both lines carry entry 0's colour, 0:255:0, and the newlines at each end make them match as
    // whole lines.
    EXPECT_THAT(Bytes(PathOf("rules.txt")),
                ::testing::HasSubstr("\n15.24 0:255:0\n45.71 0:255:0\n"));
}

TEST_F(PaletteToolTest, FailuresSayWhatAndExitWithTheirStatus) {
    std::ofstream(PathOf("bad.txt")) << "0 0 0 0\n# fine\n100 red green blue\n";
    std::ofstream(PathOf("short.pal"), std::ios::binary) << "abc";
    // A directory already holding the output's name makes the write fail.
    std::filesystem::create_directory(PathOf("taken.txt"));
    std::ofstream(PathOf("mine.pal"), std::ios::binary) << PaletteBytes();
    std::ofstream(PathOf("endless.txt")) << "0 0 0 0\n-inf 10 10 10\n";
    std::ofstream(PathOf("huge.txt")).close();
    // Resizing needs an existing file, hence the empty one above; 2 << 30 is 2,147,483,648 bytes,
    // one more than a 32-bit int holds.
    std::filesystem::resize_file(PathOf("huge.txt"), std::uintmax_t{2} << 30);
    // Status 1 goes with files that cannot be used, 2 with arguments that are refused; grass is
    // accepted for export but not for import.
    const struct {
        std::string arguments;
        int status;
        const char* says;
    } cases[] = {
        {"import --format gdal " + PathOf("bad.txt") + " " + PathOf("x.pal"), 1, "line 3"},
        {"import --format gdal " + PathOf("endless.txt") + " " + PathOf("x.pal"), 1,
         "line 2: the elevation is not a finite number"},
        {"import --format gdal " + PathOf("huge.txt") + " " + PathOf("x.pal"), 1,
         "more than a colour table holds"},
        {"export --format gdal " + PathOf("absent.pal") + " " + PathOf("x.txt"), 1, "cannot open"},
        {"export --format gdal " + PathOf("short.pal") + " " + PathOf("x.txt"), 1, "96 bytes"},
        {"export --format gdal " + PathOf("mine.pal") + " " + PathOf("taken.txt"), 1, "taken.txt"},
        {"export --format qgis " + PathOf("mine.pal") + " " + PathOf("x.txt"), 2, "usage"},
        {"import --format grass " + PathOf("bad.txt") + " " + PathOf("x.pal"), 2, "usage"},
        {"export", 2, "usage"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = PaletteTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.says)) << c.arguments;
    }
    // Checked after the whole loop, so an output left by any of the failed runs is caught.
    EXPECT_FALSE(std::filesystem::exists(PathOf("x.pal")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("x.txt")));
}

}  // namespace
}  // namespace orovia::import::testing
