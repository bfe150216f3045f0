#include "Exporter.h"

#include <algorithm>
#include <cmath>

#include "ContoursFile.h"
#include "ExportHeights.h"
#include "ExportShade.h"
#include "HeightsGeoTiff.h"
#include "SheetMosaic.h"
#include "SightExport.h"

namespace orovia::exporting {

namespace {

std::vector<std::string> NamesOf(const std::vector<LatticeFile>& files) {
    std::vector<std::string> names;
    for (const LatticeFile& file : files)
        names.push_back(file.FileName());
    return names;
}

SolidPoint ExtentOf(const std::vector<SolidTriangle>& solid) {
    SolidPoint extent{0, 0, 0};
    for (const SolidTriangle& t : solid) {
        for (const SolidPoint& p : {t.a, t.b, t.c}) {
            extent.x = std::max(extent.x, p.x);
            extent.y = std::max(extent.y, p.y);
            extent.z = std::max(extent.z, p.z);
        }
    }
    return extent;
}

fileio::Status WriteProduct(const ExportRequest& request, const SheetMosaic& sheets,
                            const std::vector<float>& metres) {
    if (request.hillshade)
        return WriteShadeGeoTiff(request.output, sheets.grid,
                                 ExportShade(sheets.grid, sheets.codes, metres));
    if (request.contourFeet > 0)
        return WriteContoursFile(request.output, sheets.grid, metres, NoDataMetres,
                                 request.contourFeet);
    return WriteHeightsGeoTiff(request.output, sheets.grid, metres, NoDataMetres);
}

}  // namespace

HeightBlock SamplesWithin(const import::SampleGrid& grid, const std::vector<float>& metres,
                          const import::GeoBounds& bounds) {
    // Lattice points on an edge belong inside: allow for the edges' decimal digits.
    constexpr double Slack = 1e-6;
    const int firstRow = std::max(
        0, static_cast<int>(std::ceil((grid.north - bounds.north) * CellsPerDegree - Slack)));
    const int lastRow = std::min(
        grid.rows - 1,
        static_cast<int>(std::floor((grid.north - bounds.south) * CellsPerDegree + Slack)));
    const int firstColumn = std::max(
        0, static_cast<int>(std::ceil((grid.west - bounds.west) * CellsPerDegree - Slack)));
    const int lastColumn =
        std::min(grid.columns - 1,
                 static_cast<int>(std::floor((grid.west - bounds.east) * CellsPerDegree + Slack)));
    HeightBlock heights;
    if (lastRow - firstRow < 1 || lastColumn - firstColumn < 1) return heights;
    heights.rows = lastRow - firstRow + 1;
    heights.columns = lastColumn - firstColumn + 1;
    heights.north = grid.SampleLatitude(firstRow);
    heights.west = grid.SampleLongitudeWest(firstColumn);
    heights.metres.reserve(static_cast<std::size_t>(heights.rows) * heights.columns);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const float m = metres[grid.Index(r, c)];
            heights.metres.push_back(m == NoDataMetres ? 0.0f : m);
        }
    }
    return heights;
}

fileio::Result<ExportReport> RunExport(const ExportRequest& request) {
    if (request.viewshed)
        return RunSightExport(request.dataDirectory, *request.viewshed, request.output);
    const std::vector<LatticeFile> files =
        request.bounds ? SheetsCovering(*request.bounds)
                       : std::vector<LatticeFile>(import::AllLatticeFiles().begin(),
                                                  import::AllLatticeFiles().end());
    if (files.empty())
        return fileio::Failure{
            "the bounds lie outside the map files' area (30 to 50 N, 105 to "
            "125 W)"};
    auto mosaic = ReadSheets(request.dataDirectory, files);
    if (!mosaic.Ok()) return fileio::Failure{mosaic.Error()};
    const SheetMosaic& sheets = mosaic.Value();

    const std::vector<float> metres = ExportHeights(sheets.grid, sheets.codes);
    if (request.solid) {
        ExportReport report{sheets.grid, NamesOf(sheets.present), NamesOf(sheets.missing)};
        const HeightBlock block = SamplesWithin(sheets.grid, metres, *request.bounds);
        if (block.rows == 0)
            return fileio::Failure{
                "the bounds hold fewer than two samples each way (samples lie "
                "one arc-minute apart)"};
        const std::vector<SolidTriangle> solid = BuildTerrainSolid(block, *request.solid);
        if (auto written = WriteBinaryStl(request.output, solid); !written.Ok())
            return fileio::Failure{written.Error()};
        report.solidRows = block.rows;
        report.solidColumns = block.columns;
        report.triangles = solid.size();
        report.extent = ExtentOf(solid);
        return report;
    }
    if (auto written = WriteProduct(request, sheets, metres); !written.Ok())
        return fileio::Failure{written.Error()};
    return ExportReport{sheets.grid, NamesOf(sheets.present), NamesOf(sheets.missing)};
}

}  // namespace orovia::exporting
