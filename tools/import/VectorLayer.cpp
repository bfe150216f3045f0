#include "import/VectorLayer.h"

#include <gdal.h>
#include <gdal_alg.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <optional>

#include "import/GdalSetup.h"

namespace orovia::import {

namespace {

// Takes one feature's geometry into longitude and latitude; nullptr when it has none.
std::unique_ptr<OGRGeometry> GeometryInDegrees(OGRFeature& feature) {
    const OGRGeometry* geometry = feature.GetGeometryRef();
    if (geometry == nullptr || geometry->IsEmpty()) return nullptr;
    std::unique_ptr<OGRGeometry> copy(geometry->clone());
    // A geometry without a spatial reference is taken to be in degrees already, and a geographic
    // one keeps its own datum; any other is transformed to WGS 84.
    const OGRSpatialReference* srs = geometry->getSpatialReference();
    if (srs != nullptr && !srs->IsGeographic()) {
        OGRSpatialReference wgs84;
        wgs84.importFromEPSG(4326);
        // EPSG:4326 itself puts latitude first. This order keeps x as longitude, which Burn relies
        // on when it negates x.
        wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        if (copy->transformTo(&wgs84) != OGRERR_NONE) return nullptr;
    }
    return copy;
}

// Why a geometry cannot serve as `shape`, or nothing when it can.
std::optional<std::string> WrongShape(const OGRGeometry& geometry, GeometryShape shape) {
    const int needed = shape == GeometryShape::Areas ? 2 : 1;
    const int dimension = geometry.getDimension();
    if (dimension >= needed) return std::nullopt;
    const std::string held = dimension == 0 ? "points" : "lines";
    return "holds " + held + " (" + geometry.getGeometryName() + "), not " +
           (shape == GeometryShape::Areas ? "polygons" : "lines");
}

}  // namespace

// Defined here because the header only declares OGRGeometry, and unique_ptr needs the complete
// type to delete it.
VectorLayer::~VectorLayer() = default;

Result<std::unique_ptr<VectorLayer>> VectorLayer::Open(const std::string& path, GeometryShape shape,
                                                       const std::string& use) {
    auto opened = OpenDataset(path, GDAL_OF_VECTOR, "a vector layer");
    if (!opened.Ok()) return Failure{opened.Error()};
    DatasetPtr dataset = std::move(opened.Value());
    std::unique_ptr<VectorLayer> layer(new VectorLayer);
    auto* ds = GDALDataset::FromHandle(dataset.get());
    for (OGRLayer* source : ds->GetLayers()) {
        for (auto& feature : *source) {
            auto geometry = GeometryInDegrees(*feature);
            if (!geometry) continue;
            if (auto wrong = WrongShape(*geometry, shape))
                return Failure{path + ": " + *wrong + ", as " + use + " needs"};
            layer->geometries_.push_back(std::move(geometry));
        }
    }
    if (layer->geometries_.empty()) return Failure{path + ": holds no geometries"};
    return layer;
}

std::vector<std::int32_t> VectorLayer::Burn(const SampleGrid& grid) const {
    std::vector<std::int32_t> ids(grid.Size(), 0);
    GDALDriverH mem = GDALGetDriverByName("MEM");
    DatasetPtr target(GDALCreate(mem, "", grid.columns, grid.rows, 1, GDT_Int32, nullptr));
    // Pixel centres on the samples.
    double gt[6] = {-grid.west - 0.5 / 60, 1.0 / 60, 0, grid.north + 0.5 / 60, 0, -1.0 / 60};
    // With west 112 and north 41 the corner lies half a pixel out, so the first pixel's centre
    // falls exactly on -112, 41.
    GDALSetGeoTransform(target.get(), gt);

    const GeoBounds bounds = grid.Bounds();
    std::vector<OGRGeometryH> chosen;
    std::vector<double> burnValues;
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        OGREnvelope env;
        geometries_[i]->getEnvelope(&env);
        // Envelopes count east as positive, the grid counts west: a MinX of -114 becomes west 114.
        const GeoBounds g{env.MaxY, env.MinY, -env.MinX, -env.MaxX};
        // The margin of 0.02 degrees is a little more than one sample (1/60), so a geometry just
        // past the edge still gets drawn.
        const bool touches = g.south <= bounds.north + 0.02 && bounds.south - 0.02 <= g.north &&
                             g.east <= bounds.west + 0.02 && bounds.east - 0.02 <= g.west;
        if (!touches) continue;
        chosen.push_back(OGRGeometry::ToHandle(geometries_[i].get()));
        // Numbered by place in the whole list, not among the chosen: if only the third geometry
        // touches the grid, it burns 3.
        burnValues.push_back(static_cast<double>(i + 1));
    }
    if (chosen.empty()) return ids;
    int bandList[1] = {1};
    GDALRasterizeGeometries(target.get(), 1, bandList, static_cast<int>(chosen.size()),
                            chosen.data(), nullptr, nullptr, burnValues.data(), nullptr, nullptr,
                            nullptr);
    GDALRasterBandH band = GDALGetRasterBand(target.get(), 1);
    if (GDALRasterIO(band, GF_Read, 0, 0, grid.columns, grid.rows, ids.data(), grid.columns,
                     grid.rows, GDT_Int32, 0, 0) != CE_None)
        std::fill(ids.begin(), ids.end(), 0);
    return ids;
}

}  // namespace orovia::import
