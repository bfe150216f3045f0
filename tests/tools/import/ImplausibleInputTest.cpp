// Inputs whose values no ground can have, rasters that declare more pixels than could ever be
// read whole, and DEMs finer than the samples, whose samples are the means over their cells.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gdal.h>
#include <ogr_spatialref.h>
#include <ogr_srs_api.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "ImportFixtures.h"
#include "import/GdalSetup.h"

namespace orovia::import::testing {
namespace {

namespace fs = std::filesystem;

struct FillCase {
    const char* name;
    GDALDataType type;
    double value;  // every pixel's
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class UnusableInputTest : public ImportTest, public ::testing::WithParamInterface<FillCase> {};

// A 4 x 4 raster of one value, no nodata declared, in latitude and longitude around 39.5 N, 120 W.
std::string WriteFilled(const std::string& path, GDALDataType type, double value) {
    EnsureGdalReady();
    GDALDatasetH ds =
        GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 4, 4, 1, type, nullptr);
    double gt[6] = {-120.05, 1.0 / 30, 0, 39.55, 0, -1.0 / 30};
    GDALSetGeoTransform(ds, gt);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 4326);
    GDALSetSpatialRef(ds, srs);
    OSRDestroySpatialReference(srs);
    EXPECT_EQ(GDALFillRaster(GDALGetRasterBand(ds, 1), value, 0), CE_None);
    GDALClose(ds);
    return path;
}

TEST_P(UnusableInputTest, IsAnErrorNamingTheFileAndNothingIsWritten) {
    const std::string input = WriteFilled(PathOf("fill.tif"), GetParam().type, GetParam().value);
    const ProgramRun run =
        RunCommand(std::string(OROVIA_IMPORT_EXE) + " --out " + OutDir() + " " + input);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr(input + ": holds no usable height"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("-1,500 to 30,000 feet"));
    EXPECT_FALSE(fs::exists(fs::path(OutDir()) / "40125.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Fills, UnusableInputTest,
    ::testing::Values(FillCase{"PlusInfinity", GDT_Float32, HUGE_VAL},
                      FillCase{"MinusInfinity", GDT_Float32, -HUGE_VAL},
                      FillCase{"TenToThe30", GDT_Float32, 1e30},
                      FillCase{"UInt32Maximum", GDT_UInt32, 4294967295.0},
                      // 30,001 feet and -1,501 feet: just beyond any ground of the map.
                      FillCase{"JustAboveTheRange", GDT_Float32, 9144.31},
                      FillCase{"JustBelowTheRange", GDT_Float32, -457.51}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ImportTest, HeightsOutsideTheRangeOfGroundAreNoData) {
    // 1,000 m everywhere but two pixels: 9,200 m (30,184 feet) and -500 m (-1,640 feet).
    GridSpec grid = FlatGrid(39.5, 120.0, 5, 5, 1000);
    grid.At(2, 2) = 9200;
    grid.At(0, 0) = -500;
    const auto report = Import(OptionsFor(OutDir(), {{WriteGeoTiff("g.tif", grid)}}));
    ASSERT_TRUE(report.Ok()) << report.Error();
    const std::vector<std::uint8_t> samples = ReadMapFile(File40125);
    // The grid's first pixel centre is row 30, column 300 of 40125.dat.
    EXPECT_EQ(samples[At(32, 302)], SeaCode);
    EXPECT_EQ(samples[At(30, 300)], SeaCode);
    EXPECT_EQ(samples[At(31, 301)], 33);  // 1,000 m
    EXPECT_EQ(samples[At(32, 303)], 33);
}

// How much memory the largest program this test process ran took at its peak, in bytes.
double LargestChildBytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

TEST_F(ImportTest, ARasterOfBillionsOfPixelsIsReadInSmallMemoryAndShowsProgress) {
    // 400,000 x 400,000 pixels of 0 m over the whole lattice, none of them written to the file.
    EnsureGdalReady();
    const std::string input = PathOf("sparse.tif");
    const char* options[] = {"SPARSE_OK=TRUE", "BIGTIFF=YES", nullptr};
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), input.c_str(), 400000, 400000, 1,
                                 GDT_Float32, const_cast<char**>(options));
    ASSERT_NE(ds, nullptr);
    double gt[6] = {-125.2, 20.4 / 400000, 0, 50.2, 0, -20.4 / 400000};
    GDALSetGeoTransform(ds, gt);
    GDALClose(ds);

    // Not on a terminal, the progress comes as a line each quarter.
    const ProgramRun run =
        RunCommand(std::string(OROVIA_IMPORT_EXE) + " --out " + OutDir() + " " + input);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("   25%\n"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("   75%\n"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("wrote " + OutDir() + "/35115.dat"));
    EXPECT_LT(LargestChildBytes(), 500e6);
}

// A 3" DEM (20 x 20 pixels to a sample's cell) over 3 x 3 cells, its pixel edges on the cells':
// in every cell the middle 10 x 10 pixels lie 300 m above the cell's mean and the other 300
// pixels 100 m below it, so that the mean (100 x 300 = 300 x 100) is the cell's own.
TEST_F(ImportTest, ADemFinerThanTheSamplesGivesEachSampleTheMeanOverItsCell) {
    constexpr int PixelsPerCell = 20;
    constexpr double Means[3] = {1000, 1500, 2000};  // by column of cells
    GridSpec dem = FlatGrid(0, 0, 3 * PixelsPerCell, 3 * PixelsPerCell, 0);
    dem.cellDegrees = 1.0 / 1200;
    // The first cell is centred on row 30, column 300 of 40125.dat.
    dem.northCentre = 40 - 30 / 60.0 + 0.5 / 60 - 0.5 / 1200;
    dem.westCentre = 125 - 300 / 60.0 + 0.5 / 60 - 0.5 / 1200;
    for (int row = 0; row < dem.rows; ++row) {
        for (int column = 0; column < dem.columns; ++column) {
            const int r = row % PixelsPerCell, c = column % PixelsPerCell;
            const bool middle = r >= 5 && r < 15 && c >= 5 && c < 15;
            dem.At(row, column) = Means[column / PixelsPerCell] + (middle ? 300 : -100);
        }
    }
    const auto report = Import(OptionsFor(OutDir(), {{WriteGeoTiff("fine.tif", dem)}}));
    ASSERT_TRUE(report.Ok()) << report.Error();
    const std::vector<std::uint8_t> samples = ReadMapFile(File40125);
    // Codes are hundreds of feet: 1,000 m is 3,281 feet, 1,500 m 4,921 and 2,000 m 6,562.
    for (int row = 30; row < 33; ++row) {
        EXPECT_EQ(samples[At(row, 300)], 33) << "row " << row;
        EXPECT_EQ(samples[At(row, 301)], 49) << "row " << row;
        EXPECT_EQ(samples[At(row, 302)], 66) << "row " << row;
    }
    EXPECT_EQ(samples[At(29, 301)], SeaCode);  // beyond the DEM
    EXPECT_EQ(samples[At(31, 303)], SeaCode);
}

// A projected DEM of 30 m pixels (UTM zone 10 north) around 39 30' N, 121 30' W whose heights
// ripple 300 m about 1,000 m once a minute of latitude, highest on the samples' latitudes: the
// mean over each cell is 1,000 m (code 33), where a point on the sample would give 1,300 m.
TEST_F(ImportTest, AFineProjectedDemGivesEachSampleTheMeanOverItsCell) {
    EnsureGdalReady();
    OGRSpatialReference utm, wgs84;
    utm.importFromEPSG(32610);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(
        OGRCreateCoordinateTransformation(&wgs84, &utm));
    std::unique_ptr<OGRCoordinateTransformation> toDegrees(
        OGRCreateCoordinateTransformation(&utm, &wgs84));
    double x = -121.5, y = 39.5;
    ASSERT_TRUE(toUtm->Transform(1, &x, &y));
    constexpr int Side = 334;  // 10 km
    constexpr double Pixel = 30;
    const double gt[6] = {x - Side / 2 * Pixel, Pixel, 0, y + Side / 2 * Pixel, 0, -Pixel};
    std::vector<float> values(static_cast<std::size_t>(Side) * Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            double east = gt[0] + (column + 0.5) * Pixel, north = gt[3] - (row + 0.5) * Pixel;
            ASSERT_TRUE(toDegrees->Transform(1, &east, &north));
            const double minutes = north * 60;
            values[static_cast<std::size_t>(row) * Side + column] = static_cast<float>(
                1000 + 300 * std::cos(2 * M_PI * (minutes - std::round(minutes))));
        }
    }
    const std::string path = PathOf("utm.tif");
    GDALDatasetH ds =
        GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), Side, Side, 1, GDT_Float32, nullptr);
    GDALSetGeoTransform(ds, const_cast<double*>(gt));
    GDALSetSpatialRef(ds, OGRSpatialReference::ToHandle(&utm));
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, 0, Side, Side, values.data(),
                           Side, Side, GDT_Float32, 0, 0),
              CE_None);
    GDALClose(ds);

    const auto report = Import(OptionsFor(OutDir(), {{path}}));
    ASSERT_TRUE(report.Ok()) << report.Error();
    const std::vector<std::uint8_t> samples = ReadMapFile(File40125);
    // Row 30 is 39 30' N, column 210 is 121 30' W; the DEM reaches about 2.7 minutes either way.
    for (int row = 28; row <= 32; ++row)
        for (int column = 208; column <= 212; ++column)
            EXPECT_EQ(samples[At(row, column)], 33) << "row " << row << ", column " << column;
}

// A fine DEM that codes the sea as 0: a cell three quarters sea is sea; a cell a quarter sea is
// land at the mean of its land alone, so that the coast is not drawn down towards 0.
TEST_F(ImportTest, AFineZeroIsSeaDemGivesSeaWhereMostOfACellIsSea) {
    constexpr int PixelsPerCell = 20;
    GridSpec dem = FlatGrid(0, 0, 2 * PixelsPerCell, PixelsPerCell, 1000);
    dem.cellDegrees = 1.0 / 1200;
    dem.northCentre = 40 - 30 / 60.0 + 0.5 / 60 - 0.5 / 1200;
    dem.westCentre = 125 - 300 / 60.0 + 0.5 / 60 - 0.5 / 1200;
    for (int row = 0; row < dem.rows; ++row) {
        for (int column = 0; column < dem.columns; ++column) {
            const int c = column % PixelsPerCell;
            const bool firstCell = column < PixelsPerCell;
            // The first cell's west 15 columns are sea, the second's west 5.
            if (c < (firstCell ? 15 : 5)) dem.At(row, column) = 0;
        }
    }
    ImportOptions options = OptionsFor(OutDir(), {{WriteGeoTiff("coast.tif", dem), true}});
    const auto report = Import(options);
    ASSERT_TRUE(report.Ok()) << report.Error();
    const std::vector<std::uint8_t> samples = ReadMapFile(File40125);
    EXPECT_EQ(samples[At(30, 300)], SeaCode);
    EXPECT_EQ(samples[At(30, 301)], 33);  // 1,000 m, not three quarters of it
}

}  // namespace
}  // namespace orovia::import::testing
