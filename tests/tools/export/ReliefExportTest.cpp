// The bundled map files' shade and contour lines as orovia-export writes them, side by side with
// GDAL's own tools on the exported heights: gdalinfo and ogrinfo read them on the heights' grid;
// gdaldem hillshade -multidirectional, run row by row on each row's true spacing, gives the same
// shade; and the viewer's own contour lines follow GDAL's within a sample.

#include <cpl_string.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_utils.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ogr_api.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "ExportSupport.h"
#include "ProgramRun.h"
#include "import/GdalSetup.h"
#include "import/Lattice.h"
#include "terrain/ContourLines.h"

namespace orovia::exporting::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr int Side = 1200;  // the bundled lattice, 50 N 125 W to 30 N 105 W
constexpr float NoData = -32768;

class ReliefExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::random_device seed;
        dir = new fs::path(fs::temp_directory_path() /
                           ("orovia-relief-" + std::to_string(seed()) + std::to_string(seed())));
        fs::create_directories(*dir);
        const std::string run =
            std::string(OROVIA_EXPORT_EXE) + " --data " + BundledData().string();
        status = RunCommand(run + " -o " + PathOf("heights.tif")).status +
                 RunCommand(run + " --hillshade -o " + PathOf("shade.tif")).status +
                 RunCommand(run + " --contours 1000 -o " + PathOf("lines.gpkg")).status;
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*dir, ignored);
        delete dir;
    }
    void SetUp() override { ASSERT_EQ(status, 0); }

    static std::string PathOf(const std::string& name) { return (*dir / name).string(); }

    static fs::path* dir;
    static int status;
};

fs::path* ReliefExportTest::dir = nullptr;
int ReliefExportTest::status = -1;

TEST_F(ReliefExportTest, GdalinfoShowsTheShadeOnTheHeightsGrid) {
    const ProgramRun info = RunCommand("gdalinfo " + PathOf("shade.tif"));
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_THAT(info.output, HasSubstr("Size is 1200, 1200"));
    EXPECT_THAT(info.output, HasSubstr("Upper Left  (-125.0083333,  50.0083333)"));
    EXPECT_THAT(info.output, HasSubstr("Lower Right (-105.0083333,  30.0083333)"));
    EXPECT_THAT(info.output, HasSubstr("Type=Byte"));
    EXPECT_THAT(info.output, HasSubstr("NoData Value=0"));
    const GeoTiff heights = ReadGeoTiff(PathOf("heights.tif"));
    const GeoTiff shade = ReadGeoTiff(PathOf("shade.tif"));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(shade.transform[k], heights.transform[k]) << k;
    // Land 1 to 255, the sea (no height in the heights) without shade.
    for (std::size_t i = 0; i < heights.values.size(); ++i)
        ASSERT_EQ(shade.values[i] == 0, heights.values[i] == NoData) << i;
}

// gdaldem's shade of row `row`: the rows around it on a lattice whose step east is that row's,
// one minute of longitude shortened by the cosine of its latitude, and gdaldem's 111,120 metres a
// degree (-s), so that it sees each row's true spacing.
std::vector<float> GdaldemRow(const GeoTiff& heights, int row) {
    const int first = std::max(0, row - 1), last = std::min(Side - 1, row + 1);
    const int rows = last - first + 1;
    const double latitude = 50.0 - row / 60.0;
    GDALDatasetH window =
        GDALCreate(GDALGetDriverByName("MEM"), "", Side, rows, 1, GDT_Float32, nullptr);
    double transform[6] = {-125.0, std::cos(latitude * M_PI / 180) / 60, 0, 50.0, 0, -1.0 / 60};
    GDALSetGeoTransform(window, transform);
    GDALRasterBandH band = GDALGetRasterBand(window, 1);
    GDALSetRasterNoDataValue(band, NoData);
    EXPECT_EQ(
        GDALRasterIO(band, GF_Write, 0, 0, Side, rows,
                     const_cast<float*>(&heights.values[static_cast<std::size_t>(first) * Side]),
                     Side, rows, GDT_Float32, 0, 0),
        CE_None);
    char** arguments = nullptr;
    for (const char* a : {"-multidirectional", "-compute_edges", "-s", "111120", "-of", "MEM"})
        arguments = CSLAddString(arguments, a);
    GDALDEMProcessingOptions* options = GDALDEMProcessingOptionsNew(arguments, nullptr);
    GDALDatasetH shade = GDALDEMProcessing("", window, "hillshade", nullptr, options, nullptr);
    std::vector<float> out(Side);
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(shade, 1), GF_Read, 0, row - first, Side, 1,
                           out.data(), Side, 1, GDT_Float32, 0, 0),
              CE_None);
    GDALClose(shade);
    GDALDEMProcessingOptionsFree(options);
    CSLDestroy(arguments);
    GDALClose(window);
    return out;
}

// The bundled map files' codes on the lattice, row 0 at 50 N and column 0 at 125 W.
std::vector<ElevationCode> LatticeCodes() {
    std::vector<ElevationCode> codes(Side * Side, SeaCode);
    for (const auto& file : import::AllLatticeFiles()) {
        const std::vector<ElevationCode> samples = ReadMapFile(BundledData() / file.FileName());
        if (samples.empty()) continue;
        const int row0 = (50 - file.north) * 60, column0 = (125 - file.west) * 60;
        for (int r = 0; r < GridRows; ++r)
            for (int c = 0; c < GridColumns; ++c)
                codes[static_cast<std::size_t>(row0 + r) * Side + column0 + c] = samples[At(r, c)];
    }
    return codes;
}

bool BesideNoData(const GeoTiff& heights, int row, int column) {
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if (r >= 0 && r < Side && c >= 0 && c < Side && heights.At(r, c) == NoData) return true;
    return false;
}

TEST_F(ReliefExportTest, GdaldemMultidirectionalGivesTheSameShadeRowByRow) {
    import::EnsureGdalReady();
    const GeoTiff heights = ReadGeoTiff(PathOf("heights.tif"));
    const GeoTiff shade = ReadGeoTiff(PathOf("shade.tif"));
    const std::vector<ElevationCode> codes = LatticeCodes();
    std::map<int, int> differences;  // |ours - gdaldem| and how often
    for (int row = 0; row < Side; ++row) {
        const std::vector<float> theirs = GdaldemRow(heights, row);
        for (int column = 0; column < Side; ++column) {
            // Beside the sea gdaldem reads the sea as the sample's own height, the export as sea
            // level; at the four corners gdaldem takes the missing corner another way; the
            // lake is level water to the export, sloping ground to gdaldem.
            const bool corner =
                (row == 0 || row == Side - 1) && (column == 0 || column == Side - 1);
            if (corner || BesideNoData(heights, row, column)) continue;
            if (codes[static_cast<std::size_t>(row) * Side + column] == LakeCode) continue;
            const float ours = shade.At(row, column);
            const float gdaldem = theirs[static_cast<std::size_t>(column)];
            ++differences[static_cast<int>(std::lround(std::abs(ours - gdaldem)))];
        }
    }
    int compared = 0;
    for (const auto& [difference, count] : differences) {
        compared += count;
        std::printf("shade differs from gdaldem's by %d at %d samples\n", difference, count);
    }
    EXPECT_GT(compared, 1000000);
    EXPECT_EQ(differences.rbegin()->first, 1) << "never more than the rounding of a step";
    EXPECT_GT(differences[0], compared * 0.999) << "and that in under one sample in a thousand";
}

TEST_F(ReliefExportTest, OgrinfoReadsTheContourLinesInTheHeightsBounds) {
    const ProgramRun info = RunCommand("ogrinfo -so -al " + PathOf("lines.gpkg"));
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_THAT(info.output, HasSubstr("Geometry: Line String"));
    EXPECT_THAT(info.output, HasSubstr("feet: Integer"));
    EXPECT_THAT(info.output, HasSubstr("metres: Real"));
    // The lines lie within the heights' pixels: 125 W .. 105 W and 50 N .. 30 N, each edge half
    // a sample out to the west and north.
    double west = 0, south = 0, east = 0, north = 0;
    const auto at = info.output.find("Extent: (");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(std::sscanf(info.output.c_str() + at, "Extent: (%lf, %lf) - (%lf, %lf)", &west,
                          &south, &east, &north),
              4);
    constexpr double Half = 1.0 / 120;
    EXPECT_GE(west, -125.0 - Half - 1e-5);
    EXPECT_LE(east, -105.0 - Half + 1e-5);
    EXPECT_GE(south, 30.0 + Half - 1e-5);
    EXPECT_LE(north, 50.0 + Half + 1e-5);
    // gdal_contour on the exported heights traces as many lines at the same interval.
    const ProgramRun theirs = RunCommand("gdal_contour -q -i 304.8 -a metres " +
                                         PathOf("heights.tif") + " " + PathOf("theirs.gpkg"));
    ASSERT_EQ(theirs.status, 0) << theirs.output;
    const ProgramRun counted = RunCommand("ogrinfo -so -al " + PathOf("theirs.gpkg"));
    const auto count = [](const std::string& text) {
        const auto k = text.find("Feature Count: ");
        return k == std::string::npos ? -1 : std::atoi(text.c_str() + k + 15);
    };
    EXPECT_GT(count(info.output), 1000);
    EXPECT_EQ(count(info.output), count(counted.output));
    // Each line's height in feet is its height in metres, a whole number of thousands of feet.
    const ProgramRun heights = RunCommand(
        "ogrinfo -q -sql \"SELECT COUNT(*) FROM contours WHERE feet % 1000 <> 0 OR "
        "ABS(metres - feet * 0.3048) > 0.001\" " +
        PathOf("lines.gpkg"));
    EXPECT_THAT(heights.output, HasSubstr("= 0"));
}

// The vertices of GDAL's lines over a sheet's ground in feet, in fractional rows and columns.
std::vector<ContourPoint> GdalVertices(const GroundSurface& ground, int intervalFeet) {
    GDALDatasetH raster =
        GDALCreate(GDALGetDriverByName("MEM"), "", GridColumns, GridRows, 1, GDT_Float32, nullptr);
    double transform[6] = {-0.5, 1, 0, -0.5, 0, 1};  // x the column, y the row, at the centres
    GDALSetGeoTransform(raster, transform);
    EXPECT_EQ(
        GDALRasterIO(GDALGetRasterBand(raster, 1), GF_Write, 0, 0, GridColumns, GridRows,
                     const_cast<float*>(ground.Row(0)), GridColumns, GridRows, GDT_Float32, 0, 0),
        CE_None);
    GDALDatasetH memory =
        GDALCreate(GDALGetDriverByName("Memory"), "", 0, 0, 0, GDT_Unknown, nullptr);
    OGRLayerH layer = GDALDatasetCreateLayer(memory, "lines", nullptr, wkbLineString, nullptr);
    const std::string interval = "LEVEL_INTERVAL=" + std::to_string(intervalFeet);
    char** options = CSLAddString(nullptr, interval.c_str());
    EXPECT_EQ(GDALContourGenerateEx(GDALGetRasterBand(raster, 1), layer, options, nullptr, nullptr),
              CE_None);
    CSLDestroy(options);
    std::vector<ContourPoint> points;
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        OGRGeometryH line = OGR_F_GetGeometryRef(feature);
        for (int k = 0; k < OGR_G_GetPointCount(line); ++k)
            points.push_back(
                {static_cast<float>(OGR_G_GetY(line, k)), static_cast<float>(OGR_G_GetX(line, k))});
        OGR_F_Destroy(feature);
    }
    GDALClose(memory);
    GDALClose(raster);
    return points;
}

TEST(ContoursBesideGdalTest, TheViewersLinesFollowGdalsWithinASample) {
    import::EnsureGdalReady();
    // 40 N 125 W, the Sierra Nevada, as the viewer loads it.
    const std::vector<ElevationCode> codes = ReadMapFile(BundledData() / "40125.dat");
    ASSERT_EQ(codes.size(), std::size_t{GridSamples});
    ElevationGrid grid;
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < GridColumns; ++c)
            grid.Put(c, r, codes[At(r, c)]);
    const GroundSurface ground(grid);
    // Our vertices by the sample cell they lie in.
    std::multimap<std::pair<int, int>, ContourPoint> ours;
    for (const ContourLine& line : TraceContours(ground, 1000))
        for (const ContourPoint& p : line.points)
            ours.emplace(std::pair{static_cast<int>(p.row), static_cast<int>(p.column)}, p);
    const std::vector<ContourPoint> theirs = GdalVertices(ground, 1000);
    ASSERT_GT(theirs.size(), 10000u);
    double farthest = 0;
    for (const ContourPoint& p : theirs) {
        double nearest = 1e9;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const auto [from, to] = ours.equal_range(
                    {static_cast<int>(p.row) + dr, static_cast<int>(p.column) + dc});
                for (auto it = from; it != to; ++it)
                    nearest = std::min(nearest, double(std::hypot(it->second.row - p.row,
                                                                  it->second.column - p.column)));
            }
        farthest = std::max(farthest, nearest);
    }
    std::printf("GDAL's vertices lie at most %.3f samples from the viewer's\n", farthest);
    EXPECT_LE(farthest, 1.0);
}

}  // namespace
}  // namespace orovia::exporting::testing
