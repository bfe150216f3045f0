/*
 * Builds a GeoTIFF with GDAL in memory and then writes its bytes to disk in one atomic step.
 * BuildInMemory creates the dataset, sets its position, fills its band and closes it; after the
 * close the bytes are complete and can be fetched by the file's name. The MemoryFile must outlive
 * that fetch and the write, since the bytes stay its property. A failure at any step returns
 * before the target path is replaced.
 */
#include "HeightsGeoTiff.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <atomic>
#include <span>

#include "fileio/AtomicFile.h"
#include "import/GdalSetup.h"
#include "terrain/GridArithmetic.h"

namespace orovia::exporting {

namespace {

using fileio::Failure;

// The distance between neighbouring lattice points in degrees, and so the size of a pixel.
constexpr double SampleDegrees = 1.0 / CellsPerDegree;

// A GDAL in-memory file, removed when done.
class MemoryFile {
public:
    // The counter gives every object its own name, also across threads, so two exports in one
    // process do not overwrite each other's file.
    MemoryFile() {
        static std::atomic<int> counter{0};
        name_ = "/vsimem/orovia-export-" + std::to_string(counter++) + ".tif";
    }
    // GDAL keeps in-memory files until they are unlinked; without this the memory would stay taken
    // until the process ends.
    ~MemoryFile() { VSIUnlink(name_.c_str()); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    const char* Name() const { return name_.c_str(); }

private:
    std::string name_;
};

// The grid counts degrees west as positive and GeoTIFF longitudes grow eastward, so west is
// negated: a west edge of 124 puts the left pixel edge half a sample beyond -124. Rows run from
// north to south, hence the negative last step.
fileio::Status SetGeoreferencing(GDALDatasetH dataset, const import::SampleGrid& grid) {
    // Pixel edges lie half a sample beyond the lattice points, which are the pixel centres.
    double transform[6] = {-grid.west - SampleDegrees / 2,
                           SampleDegrees,
                           0,
                           grid.north + SampleDegrees / 2,
                           0,
                           -SampleDegrees};
    OGRSpatialReferenceH wgs84 = OSRNewSpatialReference(nullptr);
    // The chain stops at the first failure, so the message GDAL holds belongs to the step that
    // failed.
    const bool ok = OSRImportFromEPSG(wgs84, 4326) == OGRERR_NONE &&
                    GDALSetSpatialRef(dataset, wgs84) == CE_None &&
                    GDALSetGeoTransform(dataset, transform) == CE_None;
    // The dataset keeps its own copy, so this one is released on success and failure alike.
    OSRDestroySpatialReference(wgs84);
    if (!ok) return Failure{import::LastGdalMessage("the georeferencing could not be set")};
    return {};
}

fileio::Status WriteBand(GDALDatasetH dataset, const import::SampleGrid& grid,
                         const std::vector<float>& metres, float noData) {
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    GDALSetRasterNoDataValue(band, noData);
    GDALSetRasterUnitType(band, "m");
    GDALSetDescription(band, "height above sea level");
    // Writes the whole band in one call; the zero spacings mean tightly packed floats, so `metres`
    // must hold columns * rows values. GDALRasterIO takes a non-const buffer for reading and
    // writing alike, but GF_Write does not change it, which is why the const_cast is sound.
    if (GDALRasterIO(band, GF_Write, 0, 0, grid.columns, grid.rows,
                     const_cast<float*>(metres.data()), grid.columns, grid.rows, GDT_Float32, 0,
                     0) != CE_None)
        return Failure{import::LastGdalMessage("the heights could not be written")};
    return {};
}

fileio::Status BuildInMemory(const MemoryFile& file, const import::SampleGrid& grid,
                             const std::vector<float>& metres, float noData) {
    import::EnsureGdalReady();
    // The check after GDALClose looks at the last error, so one left over from earlier work must
    // be cleared first.
    CPLErrorReset();
    char** options = nullptr;
    options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
    options = CSLSetNameValue(options, "PREDICTOR", "3");  // floating point
    GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GTiff"), file.Name(), grid.columns,
                                      grid.rows, 1, GDT_Float32, options);
    CSLDestroy(options);
    if (dataset == nullptr)
        return Failure{import::LastGdalMessage("GDAL could not make a GeoTIFF")};
    fileio::Status status = SetGeoreferencing(dataset, grid);
    if (status.ok()) status = WriteBand(dataset, grid, metres, noData);
    // Closing flushes compressed blocks and the file's directory, so errors can first show here.
    // It also has to happen when a step above failed, or the dataset would leak.
    GDALClose(dataset);
    if (status.ok() && CPLGetLastErrorType() >= CE_Failure)
        return Failure{import::LastGdalMessage("the GeoTIFF could not be finished")};
    return status;
}

}  // namespace

fileio::Status WriteHeightsGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                   const std::vector<float>& metres, float noData) {
    const MemoryFile file;
    if (auto built = BuildInMemory(file, grid, metres, noData); !built.ok())
        return Failure{path + ": " + built.error()};
    vsi_l_offset length = 0;
    // FALSE leaves the buffer with the in-memory file: it must not be freed here and is valid
    // while `file` lives.
    const GByte* bytes = VSIGetMemFileBuffer(file.Name(), &length, FALSE);
    if (bytes == nullptr) return Failure{path + ": GDAL made no GeoTIFF"};
    const auto written =
        fileio::WriteFileAtomically(path, std::span(bytes, static_cast<std::size_t>(length)));
    if (!written.ok()) return Failure{"cannot write " + path + ": " + written.error()};
    return {};
}

}  // namespace orovia::exporting
