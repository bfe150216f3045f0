/*
 * Makes the input files for the export tests and reads results back for checking. Samples go
 * through the map file encoder on the way out and the decoder on the way in, while WriteBytes puts
 * raw bytes on disk so that a test can also make broken files. Rasters are read with GDAL into a
 * plain struct that stays usable after the dataset is closed. Failures are reported to the running
 * test from inside the helpers.
 */
#include "ExportSupport.h"

#include <gdal.h>
#include <gtest/gtest.h>
#include <ogr_srs_api.h>

#include <fstream>
#include <iterator>

#include "import/GdalSetup.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/MapFileEncoder.h"

namespace orovia::exporting::testing {

std::vector<ElevationCode> SheetOf(ElevationCode code) {
    return std::vector<ElevationCode>(GridSamples, code);
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failure ends only this helper; the calling test is marked as failed but goes on.
    ASSERT_TRUE(out.good()) << path;
}

void WriteMapFile(const std::filesystem::path& path, const std::vector<ElevationCode>& samples) {
    WriteBytes(path, EncodeMapFile(samples));
}

std::vector<ElevationCode> ReadMapFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return DecodeMapFileBytes(bytes);
}

GeoTiff ReadGeoTiff(const std::string& path) {
    import::EnsureGdalReady();
    GeoTiff tiff;
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    if (dataset == nullptr) {
        ADD_FAILURE() << path << " does not open as a raster";
        return tiff;
    }
    tiff.width = GDALGetRasterXSize(dataset);
    tiff.height = GDALGetRasterYSize(dataset);
    tiff.bands = GDALGetRasterCount(dataset);
    GDALGetGeoTransform(dataset, tiff.transform);
    // A raster without a reference system, or with one that carries no authority code, leaves
    // `authority` empty.
    if (OGRSpatialReferenceH srs = GDALGetSpatialRef(dataset)) {
        const char* name = OSRGetAuthorityName(srs, nullptr);
        const char* code = OSRGetAuthorityCode(srs, nullptr);
        if (name && code) tiff.authority = std::string(name) + ":" + code;
    }
    // GDAL counts bands from 1.
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    int hasNoData = 0;
    tiff.noData = GDALGetRasterNoDataValue(band, &hasNoData);
    tiff.hasNoData = hasNoData != 0;
    // One value per pixel, row by row from the top, which is the layout that GeoTiff::at relies
    // on.
    tiff.values.resize(static_cast<std::size_t>(tiff.width) * tiff.height);
    // Not an ASSERT: that would return early without closing the dataset, and does not compile in
    // a function that returns a value.
    EXPECT_EQ(GDALRasterIO(band, GF_Read, 0, 0, tiff.width, tiff.height, tiff.values.data(),
                           tiff.width, tiff.height, GDT_Float32, 0, 0),
              CE_None);
    GDALClose(dataset);
    return tiff;
}

std::filesystem::path BundledData() {
    return std::filesystem::path(OROVIA_SOURCE_DIR) / "data";
}

}  // namespace orovia::exporting::testing
