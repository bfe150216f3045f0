#include "import/GdalSetup.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>

#include <filesystem>
#include <mutex>

namespace orovia::import {

void EnsureGdalReady() {
    static std::once_flag once;
    std::call_once(once, [] {
        GDALAllRegister();
        CPLSetErrorHandler(CPLQuietErrorHandler);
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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return fileio::Failure{path + ": no such file"};
    CPLErrorReset();
    DatasetPtr dataset(
        GDALOpenEx(path.c_str(), kind | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!dataset)
        return fileio::Failure{path + ": cannot be read as " + what + " (" +
                               LastGdalMessage("format not recognised") + ")"};
    return dataset;
}

}  // namespace orovia::import
