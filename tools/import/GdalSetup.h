#pragma once
// GDAL start-up shared by the importer's readers, and the opening of their files.

#include <gdal.h>

#include <memory>
#include <string>
#include <type_traits>

#include "fileio/Result.h"

namespace orovia::import {

// Registers GDAL's drivers once and keeps its messages off the terminal: the importer reports
// failures itself, with the last message GDAL gave (see LastGdalMessage).
void EnsureGdalReady();

// GDAL's last error message, or `fallback` when it gave none.
std::string LastGdalMessage(const std::string& fallback);

struct DatasetCloser {
    void operator()(GDALDatasetH dataset) const { GDALClose(dataset); }
};
using DatasetPtr = std::unique_ptr<std::remove_pointer_t<GDALDatasetH>, DatasetCloser>;

// Opens `path` read-only for `kind` (GDAL_OF_RASTER or GDAL_OF_VECTOR) when it is a regular file
// or a directory. A failure names the file and says it "cannot be read as" `what`, with GDAL's
// reason; a missing file, a pipe or a device says so.
fileio::Result<DatasetPtr> OpenDataset(const std::string& path, unsigned kind,
                                       const std::string& what);

// What the user is told of a raster at `path` that names no coordinate system and so is taken
// as longitude and latitude.
std::string NoCoordinateSystemNote(const std::string& path);

}  // namespace orovia::import
