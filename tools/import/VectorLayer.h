#pragma once
// A vector layer the importer burns into lattice files: land or sea polygons, lake polygons,
// boundary lines. Any format GDAL reads; every layer of the file is used.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/Lattice.h"

class OGRGeometry;

namespace orovia::import {

using fileio::Failure;
using fileio::Result;

// What a layer's geometries must be: areas (land, sea, lakes) or lines (borders, which may also
// be the outlines of areas).
enum class GeometryShape { Areas, Lines };

class VectorLayer {
public:
    // Reads every feature's geometry, in longitude and latitude. Fails for a missing or
    // unreadable file, for one without features, and for one holding geometries of fewer
    // dimensions than `shape` needs (points, or lines where areas are needed), which would mark
    // nothing or only single samples; the failure says it is for `use` ("--lakes").
    static Result<std::unique_ptr<VectorLayer>> Open(const std::string& path, GeometryShape shape,
                                                     const std::string& use);
    ~VectorLayer();
    VectorLayer(const VectorLayer&) = delete;
    VectorLayer& operator=(const VectorLayer&) = delete;

    // One value per sample of `grid`, row by row: 0 outside every geometry, otherwise the
    // number (from 1) of the last geometry drawn there. Polygons take the samples whose point lies
    // inside; lines take one sample wide paths along them.
    std::vector<std::int32_t> Burn(const SampleGrid& grid) const;

    std::size_t GeometryCount() const { return geometries_.size(); }

private:
    VectorLayer() = default;
    std::vector<std::unique_ptr<OGRGeometry>> geometries_;
};

}  // namespace orovia::import
