#include "HeightsGeoTiff.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

#include "fileio/AtomicFile.h"
#include "import/GdalSetup.h"
#include "terrain/GridArithmetic.h"

namespace orovia::exporting {

namespace {

using fileio::Failure;

constexpr double SampleDegrees = 1.0 / CellsPerDegree;

// A GDAL in-memory file, removed when done.
class MemoryFile {
public:
    MemoryFile() {
        static std::atomic<int> counter{0};
        name_ = "/vsimem/orovia-export-" + std::to_string(counter++) + ".tif";
    }
    ~MemoryFile() { VSIUnlink(name_.c_str()); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    const char* Name() const { return name_.c_str(); }

private:
    std::string name_;
};

fileio::Status SetGeoreferencing(GDALDatasetH dataset, const import::SampleGrid& grid) {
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

// One band of `grid`'s samples: what they are, in which unit, which value stands for none.
struct Band {
    GDALDataType type;
    const void* values;  // row by row over the grid, of `type`
    double noData;
    const char* unit;
    const char* description;
    const char* predictor;  // the compression's predictor: "3" for floating point, "2" for whole
    const char* what;       // for the message when they cannot be written
};

fileio::Status WriteBand(GDALDatasetH dataset, const import::SampleGrid& grid, const Band& band) {
    GDALRasterBandH raster = GDALGetRasterBand(dataset, 1);
    GDALSetRasterNoDataValue(raster, band.noData);
    if (band.unit[0] != '\0') GDALSetRasterUnitType(raster, band.unit);
    GDALSetDescription(raster, band.description);
    if (GDALRasterIO(raster, GF_Write, 0, 0, grid.columns, grid.rows,
                     const_cast<void*>(band.values), grid.columns, grid.rows, band.type, 0,
                     0) != CE_None)
        return Failure{import::LastGdalMessage(std::string(band.what) + " could not be written")};
    return {};
}

fileio::Status BuildInMemory(const MemoryFile& file, const import::SampleGrid& grid,
                             const Band& band) {
    import::EnsureGdalReady();
    CPLErrorReset();
    char** options = nullptr;
    options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
    options = CSLSetNameValue(options, "PREDICTOR", band.predictor);
    GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GTiff"), file.Name(), grid.columns,
                                      grid.rows, 1, band.type, options);
    CSLDestroy(options);
    if (dataset == nullptr)
        return Failure{import::LastGdalMessage("GDAL could not make a GeoTIFF")};
    fileio::Status status = SetGeoreferencing(dataset, grid);
    if (status.ok()) status = WriteBand(dataset, grid, band);
    GDALClose(dataset);
    if (status.ok() && CPLGetLastErrorType() >= CE_Failure)
        return Failure{import::LastGdalMessage("the GeoTIFF could not be finished")};
    return status;
}

// Builds the file in memory, then writes it whole under a temporary name renamed to `path`.
fileio::Status WriteGeoTiff(const std::string& path, const import::SampleGrid& grid,
                            const Band& band) {
    const MemoryFile file;
    if (auto built = BuildInMemory(file, grid, band); !built.ok())
        return Failure{path + ": " + built.error()};
    vsi_l_offset length = 0;
    const GByte* bytes = VSIGetMemFileBuffer(file.Name(), &length, FALSE);
    if (bytes == nullptr) return Failure{path + ": GDAL made no GeoTIFF"};
    const auto written =
        fileio::WriteFileAtomically(path, std::span(bytes, static_cast<std::size_t>(length)));
    if (!written.ok()) return Failure{"cannot write " + path + ": " + written.error()};
    return {};
}

}  // namespace

fileio::Status WriteHeightsGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                   const std::vector<float>& metres, float noData) {
    return WriteGeoTiff(path, grid,
                        {GDT_Float32, metres.data(), static_cast<double>(noData), "m", "height above sea level", "3",
                         "the heights"});
}

fileio::Status WriteSightGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                 const std::vector<std::uint8_t>& sight, std::uint8_t noData) {
    return WriteGeoTiff(path, grid,
                        {GDT_Byte, sight.data(), static_cast<double>(noData), "", "seen", "2", "the sight"});
}

}  // namespace orovia::exporting
