#include "ContoursFile.h"

#include <cpl_string.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "HeightsGeoTiff.h"
#include "MemoryFile.h"
#include "import/GdalSetup.h"

namespace orovia::exporting {

namespace {

using fileio::Failure;

constexpr double MetresPerFoot = 0.3048;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

const char* DriverFor(const std::string& path) {
    if (EndsWith(path, ".gpkg")) return "GPKG";
    if (EndsWith(path, ".geojson")) return "GeoJSON";
    return nullptr;
}

// The numbers GDAL reads from its options, in the C locale's form whatever the user's.
std::string Option(const char* name, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s=%.10g", name, value);
    std::string option = text;
    for (char& c : option)
        if (c == ',') c = '.';
    return option;
}

struct Dataset {
    GDALDatasetH handle = nullptr;
    ~Dataset() {
        if (handle) GDALClose(handle);
    }
};

// The heights as a raster in memory, placed on the lattice.
fileio::Status HeightsRaster(Dataset& raster, const import::SampleGrid& grid,
                             const std::vector<float>& metres, float noData) {
    raster.handle = GDALCreate(GDALGetDriverByName("MEM"), "", grid.columns, grid.rows, 1,
                               GDT_Float32, nullptr);
    if (!raster.handle) return Failure{import::LastGdalMessage("GDAL could not hold the heights")};
    if (auto placed = GeoreferenceLattice(raster.handle, grid); !placed.Ok()) return placed;
    GDALRasterBandH band = GDALGetRasterBand(raster.handle, 1);
    GDALSetRasterNoDataValue(band, noData);
    if (GDALRasterIO(band, GF_Write, 0, 0, grid.columns, grid.rows,
                     const_cast<float*>(metres.data()), grid.columns, grid.rows, GDT_Float32, 0,
                     0) != CE_None)
        return Failure{import::LastGdalMessage("GDAL could not hold the heights")};
    return {};
}

OGRLayerH LinesLayer(GDALDatasetH vector) {
    OGRSpatialReferenceH wgs84 = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(wgs84, 4326);
    OSRSetAxisMappingStrategy(wgs84, OAMS_TRADITIONAL_GIS_ORDER);
    OGRLayerH layer = GDALDatasetCreateLayer(vector, "contours", wgs84, wkbLineString, nullptr);
    OSRDestroySpatialReference(wgs84);
    if (!layer) return nullptr;
    const std::pair<const char*, OGRFieldType> fields[] = {
        {"id", OFTInteger}, {"feet", OFTInteger}, {"metres", OFTReal}};
    for (const auto& [name, type] : fields) {
        OGRFieldDefnH field = OGR_Fld_Create(name, type);
        const OGRErr made = OGR_L_CreateField(layer, field, TRUE);
        OGR_Fld_Destroy(field);
        if (made != OGRERR_NONE) return nullptr;
    }
    return layer;
}

// GDAL gives each line its level in metres; the copy adds the feet the interval asked for.
fileio::Status CopyWithFeet(OGRLayerH traced, OGRLayerH out) {
    OGR_L_ResetReading(traced);
    const bool inTransaction = OGR_L_StartTransaction(out) == OGRERR_NONE;
    while (OGRFeatureH line = OGR_L_GetNextFeature(traced)) {
        OGRFeatureH copy = OGR_F_Create(OGR_L_GetLayerDefn(out));
        const double metres = OGR_F_GetFieldAsDouble(line, 2);
        OGR_F_SetFieldInteger(copy, 0, OGR_F_GetFieldAsInteger(line, 0));
        OGR_F_SetFieldInteger(copy, 1, static_cast<int>(std::lround(metres / MetresPerFoot)));
        OGR_F_SetFieldDouble(copy, 2, metres);
        OGR_F_SetGeometry(copy, OGR_F_GetGeometryRef(line));
        const OGRErr made = OGR_L_CreateFeature(out, copy);
        OGR_F_Destroy(copy);
        OGR_F_Destroy(line);
        if (made != OGRERR_NONE) {
            if (inTransaction) (void)OGR_L_RollbackTransaction(out);
            return Failure{import::LastGdalMessage("the lines could not be written")};
        }
    }
    if (inTransaction && OGR_L_CommitTransaction(out) != OGRERR_NONE)
        return Failure{import::LastGdalMessage("the lines could not be written")};
    return {};
}

fileio::Status TraceInto(GDALDatasetH vector, GDALRasterBandH heights, float noData,
                         int intervalFeet) {
    // Traced in memory first: not every driver can change a line once written.
    Dataset memory;
    memory.handle = GDALCreate(GDALGetDriverByName("Memory"), "", 0, 0, 0, GDT_Unknown, nullptr);
    OGRLayerH layer = memory.handle ? LinesLayer(memory.handle) : nullptr;
    OGRLayerH out = LinesLayer(vector);
    if (!layer || !out)
        return Failure{import::LastGdalMessage("GDAL could not make the lines' layer")};
    char** options = nullptr;
    const std::string interval = Option("LEVEL_INTERVAL", intervalFeet * MetresPerFoot);
    const std::string noDataOption = Option("NODATA", noData);
    options = CSLAddString(options, interval.c_str());
    options = CSLAddString(options, noDataOption.c_str());
    options = CSLAddString(options, "ID_FIELD=0");
    options = CSLAddString(options, "ELEV_FIELD=2");
    const CPLErr traced = GDALContourGenerateEx(heights, layer, options, nullptr, nullptr);
    CSLDestroy(options);
    if (traced != CE_None)
        return Failure{import::LastGdalMessage("GDAL could not trace the contour lines")};
    return CopyWithFeet(layer, out);
}

}  // namespace

bool IsContoursFileName(const std::string& path) {
    return DriverFor(path) != nullptr;
}

fileio::Status WriteContoursFile(const std::string& path, const import::SampleGrid& grid,
                                 const std::vector<float>& metres, float noData, int intervalFeet) {
    const char* driverName = DriverFor(path);
    if (!driverName) return Failure{path + ": contour lines are written as .gpkg or .geojson"};
    import::EnsureGdalReady();
    CPLErrorReset();
    Dataset raster;
    if (auto held = HeightsRaster(raster, grid, metres, noData); !held.Ok())
        return Failure{path + ": " + held.Error()};
    const MemoryFile file(EndsWith(path, ".gpkg") ? ".gpkg" : ".geojson");
    {
        Dataset vector;
        vector.handle =
            GDALCreate(GDALGetDriverByName(driverName), file.Name(), 0, 0, 0, GDT_Unknown, nullptr);
        if (!vector.handle)
            return Failure{path + ": " + import::LastGdalMessage("GDAL could not make the file")};
        if (auto traced =
                TraceInto(vector.handle, GDALGetRasterBand(raster.handle, 1), noData, intervalFeet);
            !traced.Ok())
            return Failure{path + ": " + traced.Error()};
    }
    if (CPLGetLastErrorType() >= CE_Failure)
        return Failure{path + ": " + import::LastGdalMessage("the file could not be finished")};
    return file.WriteTo(path);
}

}  // namespace orovia::exporting
