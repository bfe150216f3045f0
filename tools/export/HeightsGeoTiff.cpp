#include "HeightsGeoTiff.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include "MemoryFile.h"
#include "import/GdalSetup.h"
#include "terrain/GridArithmetic.h"
#include "terrain/Hillshade.h"

namespace orovia::exporting {

namespace {

using fileio::Failure;

// The distance between neighbouring lattice points in degrees, and so the size of a pixel.
constexpr double SampleDegrees = 1.0 / CellsPerDegree;

}  // namespace

fileio::Status GeoreferenceLattice(GDALDatasetH dataset, const import::SampleGrid& grid) {
    // Pixel edges lie half a sample beyond the lattice points, which are the pixel centres.
    double transform[6] = {-grid.west - SampleDegrees / 2,
                           SampleDegrees,
                           0,
                           grid.north + SampleDegrees / 2,
                           0,
                           -SampleDegrees};
    OGRSpatialReferenceH wgs84 = OSRNewSpatialReference(nullptr);
    const bool ok = OSRImportFromEPSG(wgs84, 4326) == OGRERR_NONE &&
                    GDALSetSpatialRef(dataset, wgs84) == CE_None &&
                    GDALSetGeoTransform(dataset, transform) == CE_None;
    OSRDestroySpatialReference(wgs84);
    if (!ok) return Failure{import::LastGdalMessage("the georeferencing could not be set")};
    return {};
}

namespace {

// One band of samples and what they are.
struct BandValues {
    const void* values;
    GDALDataType type;
    double noData;
    const char* unit;
    const char* description;
};

fileio::Status WriteBand(GDALDatasetH dataset, const import::SampleGrid& grid,
                         const BandValues& values) {
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    GDALSetRasterNoDataValue(band, values.noData);
    GDALSetRasterUnitType(band, values.unit);
    GDALSetDescription(band, values.description);
    if (GDALRasterIO(band, GF_Write, 0, 0, grid.columns, grid.rows,
                     const_cast<void*>(values.values), grid.columns, grid.rows, values.type, 0,
                     0) != CE_None)
        return Failure{import::LastGdalMessage("the samples could not be written")};
    return {};
}

fileio::Status BuildInMemory(const MemoryFile& file, const import::SampleGrid& grid,
                             const BandValues& values) {
    import::EnsureGdalReady();
    CPLErrorReset();
    char** options = nullptr;
    options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
    // Floating point or whole numbers.
    options = CSLSetNameValue(options, "PREDICTOR", values.type == GDT_Float32 ? "3" : "2");
    GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GTiff"), file.Name(), grid.columns,
                                      grid.rows, 1, values.type, options);
    CSLDestroy(options);
    if (dataset == nullptr)
        return Failure{import::LastGdalMessage("GDAL could not make a GeoTIFF")};
    fileio::Status status = GeoreferenceLattice(dataset, grid);
    if (status.Ok()) status = WriteBand(dataset, grid, values);
    GDALClose(dataset);
    if (status.Ok() && CPLGetLastErrorType() >= CE_Failure)
        return Failure{import::LastGdalMessage("the GeoTIFF could not be finished")};
    return status;
}

fileio::Status WriteLatticeGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                   const BandValues& values) {
    const MemoryFile file(".tif");
    if (auto built = BuildInMemory(file, grid, values); !built.Ok())
        return Failure{path + ": " + built.Error()};
    return file.WriteTo(path);
}

}  // namespace

fileio::Status WriteHeightsGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                   const std::vector<float>& metres, float noData) {
    return WriteLatticeGeoTiff(
        path, grid, BandValues{metres.data(), GDT_Float32, noData, "m", "height above sea level"});
}

fileio::Status WriteShadeGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                 const std::vector<std::uint8_t>& shade) {
    return WriteLatticeGeoTiff(
        path, grid, BandValues{shade.data(), GDT_Byte, NoShade, "", "multidirectional hillshade"});
}

fileio::Status WriteSightGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                 const std::vector<std::uint8_t>& sight, std::uint8_t noData) {
    return WriteLatticeGeoTiff(
        path, grid, BandValues{sight.data(), GDT_Byte, static_cast<double>(noData), "", "seen"});
}

}  // namespace orovia::exporting
