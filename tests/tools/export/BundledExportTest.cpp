// The eight bundled map files exported once by orovia-export: GDAL's own tools read the GeoTIFF,
// borders leave neither walls nor holes, and importing it gives the map files back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "ExportSupport.h"
#include "ProgramRun.h"
#include "import/Lattice.h"

namespace orovia::exporting::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class BundledExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::random_device seed;
        dir = new fs::path(fs::temp_directory_path() /
                           ("orovia-export-" + std::to_string(seed()) + std::to_string(seed())));
        fs::create_directories(*dir);
        const ProgramRun run = RunCommand(std::string(OROVIA_EXPORT_EXE) + " --data " +
                                          BundledData().string() + " -o " + Tiff());
        exportStatus = run.status;
        exportOutput = new std::string(run.output);
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*dir, ignored);
        delete dir;
        delete exportOutput;
    }
    void SetUp() override { ASSERT_EQ(exportStatus, 0) << *exportOutput; }

    static std::string Tiff() { return (*dir / "west.tif").string(); }
    static std::string PathOf(const std::string& name) { return (*dir / name).string(); }

    static fs::path* dir;
    static int exportStatus;
    static std::string* exportOutput;
};

fs::path* BundledExportTest::dir = nullptr;
int BundledExportTest::exportStatus = -1;
std::string* BundledExportTest::exportOutput = nullptr;

TEST_F(BundledExportTest, GdalinfoShowsTheLatticeBounds) {
    const ProgramRun info = RunCommand("gdalinfo " + Tiff());
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_THAT(info.output, HasSubstr("Size is 1200, 1200"));
    // The corners are the outer edges of the pixels, half a sample (1/120 degree) beyond the
    // sample centres: 125 + 0.0083333 = 125.0083333 W. 1200 samples of 1/60 degree span 20
    // degrees, which puts the right edge at 105.0083333 W.
    EXPECT_THAT(info.output, HasSubstr("Upper Left  (-125.0083333,  50.0083333)"));
    EXPECT_THAT(info.output, HasSubstr("Lower Right (-105.0083333,  30.0083333)"));
    EXPECT_THAT(info.output, HasSubstr("ID[\"EPSG\",4326]]"));
    EXPECT_THAT(info.output, HasSubstr("NoData Value=-32768"));
    EXPECT_THAT(info.output, HasSubstr("Type=Float32"));
}

TEST_F(BundledExportTest, GdaldemShadesIt) {
    // The -s value is the ratio of vertical to horizontal units: heights are in metres and
    // positions in degrees, and a degree of latitude is 60 nautical miles of 1852 m, or 111120 m.
    const ProgramRun shade =
        RunCommand("gdaldem hillshade -q -s 111120 " + Tiff() + " " + PathOf("shade.tif"));
    ASSERT_EQ(shade.status, 0) << shade.output;
    const GeoTiff shading = ReadGeoTiff(PathOf("shade.tif"));
    EXPECT_EQ(shading.width, 1200);
    EXPECT_EQ(shading.height, 1200);
}

// The bundled map files as one grid, row 0 at 50 N and column 0 at 125 W.
std::vector<ElevationCode> LatticeCodes(const fs::path& dir) {
    // Starts as all sea, so the block of an absent or empty file stays sea and gives no error; a
    // caller that cares must check that the file exists.
    std::vector<ElevationCode> codes(1200 * 1200, SeaCode);
    for (const auto& file : import::AllLatticeFiles()) {
        const std::vector<ElevationCode> samples = ReadMapFile(dir / file.FileName());
        if (samples.empty()) continue;
        // At 60 samples a degree, a file with north 40 and west 115 starts at row (50 - 40) * 60 =
        // 600 and column (125 - 115) * 60 = 600.
        const int row0 = (50 - file.north) * 60, column0 = (125 - file.west) * 60;
        for (int r = 0; r < GridRows; ++r)
            for (int c = 0; c < GridColumns; ++c)
                codes[static_cast<std::size_t>(row0 + r) * 1200 + column0 + c] = samples[At(r, c)];
    }
    return codes;
}

struct Side {
    int row, column;
};
// The neighbours by side, without diagonals, because heights spread into a border through sides
// only. Those off the grid are dropped, so a corner sample has two.
std::vector<Side> SidesOf(int row, int column) {
    std::vector<Side> sides;
    for (const Side s :
         {Side{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}})
        if (s.row >= 0 && s.row < 1200 && s.column >= 0 && s.column < 1200) sides.push_back(s);
    return sides;
}

TEST_F(BundledExportTest, BordersHaveTheHeightOfTheLandBeside) {
    const std::vector<ElevationCode> codes = LatticeCodes(BundledData());
    const GeoTiff tiff = ReadGeoTiff(Tiff());
    ASSERT_EQ(tiff.width, 1200);
    int markers = 0;
    for (int row = 0; row < 1200; ++row) {
        for (int column = 0; column < 1200; ++column) {
            if (codes[static_cast<std::size_t>(row) * 1200 + column] != MarkerCode) continue;
            ++markers;
            // The height of land beside it; inside a thick knot of border, that of a border
            // sample beside it.
            const float height = tiff.At(row, column);
            bool landBeside = false, landSame = false, borderSame = false;
            for (const Side s : SidesOf(row, column)) {
                const ElevationCode code = codes[static_cast<std::size_t>(s.row) * 1200 + s.column];
                const bool same = tiff.At(s.row, s.column) == height;
                landBeside |= code < MarkerCode && code != SeaCode;
                landSame |= code < MarkerCode && code != SeaCode && same;
                borderSame |= code == MarkerCode && same;
            }
            EXPECT_TRUE(height != -32768 && (landBeside ? landSame : borderSame))
                << "row " << row << " column " << column << ": " << height;
        }
    }
    EXPECT_GT(markers, 1000);
}

// Lakes and borders do not survive the round trip as codes, since the GeoTIFF holds only heights;
// they are checked by what they turn into, and every other code must come back unchanged.
TEST_F(BundledExportTest, ImportingItGivesBackTheMapFiles) {
    const ProgramRun imported =
        RunCommand(std::string(OROVIA_IMPORT_EXE) + " --out " + PathOf("again") + " " + Tiff());
    ASSERT_EQ(imported.status, 0) << imported.output;
    const std::vector<ElevationCode> before = LatticeCodes(BundledData());
    const std::vector<ElevationCode> after = LatticeCodes(PathOf("again"));
    int lakes = 0, markers = 0, failures = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const int row = static_cast<int>(i / 1200), column = static_cast<int>(i % 1200);
        if (before[i] == LakeCode) {
            ++lakes;
            EXPECT_EQ(after[i], LakeElevation) << "row " << row << " column " << column;
        } else if (before[i] == MarkerCode) {
            // Comes back as the height of ground beside it, along the border if need be.
            ++markers;
            // Both sides of the comparison come from the imported grid, so a neighbour that was
            // itself a border counts too, which lets a height travel along a thick border.
            bool fromBeside = false;
            for (const Side s : SidesOf(row, column))
                fromBeside |= after[static_cast<std::size_t>(s.row) * 1200 + s.column] == after[i];
            EXPECT_TRUE(after[i] < LakeCode && fromBeside) << "row " << row << " column " << column;
        } else if (after[i] != before[i] && ++failures < 10) {
            // Only the first nine differences are reported, enough to fail the test without a
            // message for each of up to 1.44 million samples.
            ADD_FAILURE() << "row " << row << " column " << column << ": " << int(after[i])
                          << " from " << int(before[i]);
        }
    }
    EXPECT_GT(lakes, 1000);
    EXPECT_GT(markers, 1000);
    // LatticeCodes reads an absent file as sea, so an all-sea file that was never written would go
    // unnoticed without this check.
    for (const auto& file : import::AllLatticeFiles())
        EXPECT_TRUE(fs::exists(fs::path(PathOf("again")) / file.FileName())) << file.FileName();
}

}  // namespace
}  // namespace orovia::exporting::testing
