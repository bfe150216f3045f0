#include "import/GdalSetup.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_api.h>

#include <cstdint>
#include <filesystem>
#include <mutex>

namespace orovia::import {

void EnsureGdalReady() {
    static std::once_flag once;
    std::call_once(once, [] {
        GDALAllRegister();
        CPLSetErrorHandler(CPLQuietErrorHandler);
        // GDAL's block cache would otherwise take a share of the machine's memory while a large
        // raster is read band by band, though each block is wanted once; a setting of the
        // user's stays.
        if (CPLGetConfigOption("GDAL_CACHEMAX", nullptr) == nullptr)
            GDALSetCacheMax64(std::int64_t{128} << 20);
    });
}

std::string LastGdalMessage(const std::string& fallback) {
    const char* message = CPLGetLastErrorMsg();
    if (message == nullptr || *message == '\0') return fallback;
    return message;
}

fileio::Result<DatasetPtr> OpenDataset(const std::string& path, unsigned kind,
                                       const std::string& what) {
    EnsureGdalReady();
    // GDAL's virtual file systems (/vsizip/, /vsigzip/, /vsicurl/ ...) are GDAL's to look into.
    VSIStatBufL stat{};
    if (VSIStatExL(path.c_str(), &stat, VSI_STAT_EXISTS_FLAG | VSI_STAT_NATURE_FLAG) != 0)
        return fileio::Failure{path + ": no such file"};
    // A pipe or a device would hold GDAL waiting for bytes that may never come. Directories
    // pass: GDAL reads some vector formats (shapefiles) as a directory of files.
    if (!VSI_ISREG(stat.st_mode) && !VSI_ISDIR(stat.st_mode))
        return fileio::Failure{path + ": is not a regular file"};
    CPLErrorReset();
    DatasetPtr dataset(
        GDALOpenEx(path.c_str(), kind | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!dataset)
        return fileio::Failure{path + ": cannot be read as " + what + " (" +
                               LastGdalMessage("format not recognised") + ")"};
    return dataset;
}

std::string NoCoordinateSystemNote(const std::string& path) {
    return path +
           ": names no coordinate system; its coordinates are taken as longitude and latitude in "
           "degrees";
}

}  // namespace orovia::import
