#include "ImportFixtures.h"

#include <gdal.h>
#include <ogr_srs_api.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "import/GdalSetup.h"
#include "terrain/MapFileDecoder.h"

namespace orovia::import::testing {

namespace fs = std::filesystem;

// Cell size, nodata and unit keep GridSpec's defaults; callers change them afterwards. The cast
// makes the product a size_t before it can overflow an int.
GridSpec FlatGrid(double northCentre, double westCentre, int columns, int rows, double metres) {
    GridSpec grid;
    grid.northCentre = northCentre;
    grid.westCentre = westCentre;
    grid.columns = columns;
    grid.rows = rows;
    grid.values.assign(static_cast<size_t>(columns) * rows, metres);
    return grid;
}

Result<ImportReport> Import(const ImportOptions& options) {
    return RunImport(options, {});
}

ImportOptions OptionsFor(const std::string& out, std::vector<InputSpec> inputs) {
    ImportOptions options;
    options.outDir = out;
    options.inputs = std::move(inputs);
    return options;
}

void ImportTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("orovia-import-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
}

void ImportTest::TearDown() {
    fs::remove_all(dir);
}

std::string ImportTest::WriteAsciiGrid(const std::string& name, const GridSpec& grid) const {
    const std::string path = PathOf(name);
    std::ofstream out(path);
    // The default six digits would write a corner of -120.008333 as -120.008 and move the grid off
    // the lattice samples.
    out.precision(12);
    out << "ncols " << grid.columns << "\nnrows " << grid.rows << "\n";
    out << "xllcorner " << (-grid.westCentre - grid.cellDegrees / 2) << "\n";
    // The south edge lies half a cell below the last row's centres: three rows from 39.5 N give
    // 39.5 - 2.5/60 = 39.4583.
    out << "yllcorner " << (grid.northCentre - (grid.rows - 0.5) * grid.cellDegrees) << "\n";
    out << "cellsize " << grid.cellDegrees << "\nNODATA_value " << grid.noData << "\n";
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c)
            out << (c ? " " : "") << grid.values[static_cast<size_t>(r) * grid.columns + c];
        out << "\n";
    }
    return path;
}

std::string ImportTest::WriteGeoTiff(const std::string& name, const GridSpec& grid) const {
    EnsureGdalReady();
    const std::string path = PathOf(name);
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), grid.columns,
                                 grid.rows, 1, GDT_Float32, nullptr);
    // The origin is the outer corner of the north-west pixel: -120.00833, 39.50833 for centres at
    // 120 W, 39.5 N. The last term is negative because rows run south.
    double gt[6] = {-grid.westCentre - grid.cellDegrees / 2,
                    grid.cellDegrees,
                    0,
                    grid.northCentre + grid.cellDegrees / 2,
                    0,
                    -grid.cellDegrees};
    GDALSetGeoTransform(ds, gt);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 4326);
    GDALSetSpatialRef(ds, srs);
    OSRDestroySpatialReference(srs);
    GDALRasterBandH band = GDALGetRasterBand(ds, 1);
    GDALSetRasterNoDataValue(band, grid.noData);
    if (!grid.unit.empty()) GDALSetRasterUnitType(band, grid.unit.c_str());
    // The buffer must hold floats to match the GDT_Float32 passed to GDALRasterIO.
    std::vector<float> values(grid.values.begin(), grid.values.end());
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
    // dataset is also still closed after a failure.
    EXPECT_EQ(GDALRasterIO(band, GF_Write, 0, 0, grid.columns, grid.rows, values.data(),
                           grid.columns, grid.rows, GDT_Float32, 0, 0),
              CE_None);
    // Closing flushes pixels and tags to disk, so it has to come before anyone opens the path.
    GDALClose(ds);
    return path;
}

std::string ImportTest::WriteText(const std::string& name, const std::string& text) const {
    const std::string path = PathOf(name);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
}

// A missing file gives an empty vector, so a caller that indexes the result relies on the import
// having written that file.
std::vector<std::uint8_t> ImportTest::ReadMapFile(const LatticeFile& file) const {
    std::ifstream in(fs::path(OutDir()) / file.FileName(), std::ios::binary);
    if (!in) return {};
    // The extra parentheses stop this from being parsed as the declaration of a function named
    // `bytes`.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return DecodeMapFileBytes(bytes);
}

namespace {
std::string Coordinates(const std::vector<std::pair<double, double>>& points) {
    std::ostringstream out;
    out.precision(12);
    for (size_t i = 0; i < points.size(); ++i)
        out << (i ? "," : "") << "[" << points[i].first << "," << points[i].second << "]";
    return out.str();
}

std::string Feature(const std::string& geometry) {
    return R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
           R"("geometry":)" +
           geometry + "}]}";
}
}  // namespace

// A polygon is a list of rings, hence one bracket more than a line has. The ring is not closed
// here: the caller repeats its first point at the end.
std::string PolygonGeoJson(const std::vector<std::pair<double, double>>& ring) {
    return Feature(R"({"type":"Polygon","coordinates":[[)" + Coordinates(ring) + "]]}");
}

std::string LineGeoJson(const std::vector<std::pair<double, double>>& line) {
    return Feature(R"({"type":"LineString","coordinates":[)" + Coordinates(line) + "]}");
}

}  // namespace orovia::import::testing
