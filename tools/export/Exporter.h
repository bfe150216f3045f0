#pragma once
// The whole export: the map files of a directory out as one GeoTIFF of heights in metres, of
// their hillshade or of what can be seen from a point, or as their contour lines.

#include <vector>

#include "ExportRequest.h"
#include "TerrainSolid.h"
#include "fileio/Result.h"
#include "import/Lattice.h"

namespace orovia::exporting {

// The samples of `grid` whose lattice points lie within `bounds`, with their heights `metres`
// (the sea and missing map files at sea level); empty when fewer than two rows or columns do.
HeightBlock SamplesWithin(const import::SampleGrid& grid, const std::vector<float>& metres,
                          const import::GeoBounds& bounds);

// Reads the map files the request covers and writes the file: the heights, their shade or
// contours, the solid, or what can be seen from the request's point. Nothing is written when a
// file cannot be read or none is there.
fileio::Result<ExportReport> RunExport(const ExportRequest& request);

}  // namespace orovia::exporting
