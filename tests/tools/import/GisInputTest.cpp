// orovia-import with inputs as GIS tools name and give them: GDAL's virtual paths, rasters
// without a coordinate system, layers of the wrong kind of geometry, and the command-line forms
// "--name=value" and "--".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cpl_vsi.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ImportFixtures.h"
#include "import/GdalSetup.h"

namespace orovia::import::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

ProgramRun RunImporter(const std::string& arguments) {
    return RunCommand(std::string(OROVIA_IMPORT_EXE) + " " + arguments);
}

class GisInputTest : public ImportTest {
protected:
    // 3 x 3 samples of 1,000 m around 39.5 N, 120 W as an ESRI ASCII grid, which names no
    // coordinate system.
    std::string Grid(const std::string& name) {
        return WriteAsciiGrid(name, FlatGrid(39.5, 120.0, 3, 3, 1000));
    }
    // The grid inside a zip archive, written through GDAL's own zip writer.
    std::string ZippedGrid() {
        EnsureGdalReady();
        std::ifstream in(Grid("g.asc"));
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const std::string inside = "/vsizip/" + PathOf("dem.zip") + "/dem.asc";
        VSILFILE* file = VSIFOpenL(inside.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        VSIFWriteL(text.data(), 1, text.size(), file);
        VSIFCloseL(file);
        return inside;
    }
};

TEST_F(GisInputTest, AGdalVirtualPathIsReadThroughGdal) {
    const std::string input = ZippedGrid();
    const ProgramRun run = RunImporter("--out " + OutDir() + " " + input);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadMapFile({40, 125})[At(31, 301)], 33);  // 1,000 m
    const ProgramRun missing =
        RunImporter("--out " + OutDir() + " /vsizip/" + PathOf("dem.zip") + "/absent.asc");
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.output, HasSubstr("absent.asc: no such file"));
}

TEST_F(GisInputTest, ARasterWithoutACoordinateSystemIsSaidToBeTakenAsDegrees) {
    const std::string input = Grid("g.asc");
    const ProgramRun run = RunImporter("--out " + OutDir() + " " + input);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("orovia-import: note: " + input +
                                      ": names no coordinate system; its coordinates are taken "
                                      "as longitude and latitude in degrees"));
    const std::string tiff = WriteGeoTiff("g.tif", FlatGrid(39.5, 120.0, 3, 3, 1000));
    const ProgramRun named = RunImporter("--force --out " + OutDir() + " " + tiff);
    ASSERT_EQ(named.status, 0) << named.output;
    EXPECT_THAT(named.output, Not(HasSubstr("note:")));

    // A land mask, 1 everywhere, six pixels to a sample's side.
    GridSpec land = FlatGrid(39.5 + 5.0 / 360, 120.0 + 5.0 / 360, 30, 30, 1);
    land.cellDegrees = 1.0 / 360;
    const std::string mask = WriteAsciiGrid("land.asc", land);
    const ProgramRun masked =
        RunImporter("--force --out " + OutDir() + " --land-share " + mask + " " + tiff);
    ASSERT_EQ(masked.status, 0) << masked.output;
    EXPECT_THAT(masked.output,
                HasSubstr("orovia-import: note: " + mask + ": names no coordinate system"));
}

TEST_F(GisInputTest, APointLayerGivenAsAreasIsRefusedSayingWhatItHolds) {
    const std::string points =
        WriteText("points.geojson",
                  R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
                  R"("geometry":{"type":"Point","coordinates":[-120,39.5]}}]})");
    const std::string line = WriteText("line.geojson", LineGeoJson({{-121, 39}, {-119, 40}}));
    const std::string grid = Grid("g.asc");
    for (const char* option : {"--lakes", "--land", "--sea"}) {
        const ProgramRun run =
            RunImporter("--out " + OutDir() + " " + option + " " + points + " " + grid);
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_THAT(run.output, HasSubstr(points + ": holds points (POINT), not polygons, as " +
                                          option + " needs"));
    }
    const ProgramRun lakeLine = RunImporter("--out " + OutDir() + " --lakes " + line + " " + grid);
    EXPECT_EQ(lakeLine.status, 1);
    EXPECT_THAT(lakeLine.output, HasSubstr("holds lines (LINESTRING), not polygons"));
    const ProgramRun pointBorders =
        RunImporter("--out " + OutDir() + " --borders " + points + " " + grid);
    EXPECT_THAT(pointBorders.output, HasSubstr("holds points (POINT), not lines, as --borders"));
    EXPECT_FALSE(fs::exists(fs::path(OutDir()) / "40125.dat"));
    EXPECT_EQ(RunImporter("--out " + OutDir() + " --borders " + line + " " + grid).status, 0);
}

TEST_F(GisInputTest, OptionsTakeAnAttachedValueAndEndAtTwoDashes) {
    fs::create_directories(PathOf("sub"));
    const std::string dashed = "-dem.asc";
    WriteAsciiGrid("sub/" + dashed, FlatGrid(39.5, 120.0, 3, 3, 1000));
    const ProgramRun run = RunCommand("cd " + PathOf("sub") + " && " + OROVIA_IMPORT_EXE +
                                      " --out=" + OutDir() + " --units=metres -- " + dashed);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadMapFile({40, 125})[At(31, 301)], 33);
    const ProgramRun flagged = RunImporter("--force=yes --out " + OutDir() + " " + Grid("g.asc"));
    EXPECT_EQ(flagged.status, 2);
    EXPECT_THAT(flagged.output, HasSubstr("--force takes no value"));
    const ProgramRun unknown = RunImporter("--colour=red --out " + OutDir() + " " + Grid("g.asc"));
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.output, HasSubstr("unknown option --colour=red"));
}

}  // namespace
}  // namespace orovia::import::testing
