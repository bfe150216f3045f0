#include "SightExport.h"

#include <memory>

#include "HeightsGeoTiff.h"
#include "SheetMosaic.h"
#include "terrain/Viewshed.h"

namespace orovia::exporting {

namespace {

constexpr int DegreesTall = GridRows / CellsPerDegree, DegreesWide = GridColumns / CellsPerDegree;

// The program's ground for the file's codes, markers and water read as the viewer reads them.
GroundSurface GroundOf(const SheetMosaic& sheet) {
    auto grid = std::make_unique<ElevationGrid>();
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            grid->Put(column, row, sheet.codes[sheet.grid.Index(row, column)]);
    return GroundSurface(*grid);
}

std::uint8_t ValueOf(Sight sight) {
    switch (sight) {
        case Sight::Seen:
            return SeenValue;
        case Sight::Hidden:
            return HiddenValue;
        default:
            return OutOfRangeValue;
    }
}

}  // namespace

std::optional<import::LatticeFile> FileHolding(double latitude, double longitudeWest) {
    for (const import::LatticeFile& file : import::AllLatticeFiles()) {
        if (latitude <= file.north && latitude > file.north - DegreesTall &&
            longitudeWest <= file.west && longitudeWest > file.west - DegreesWide)
            return file;
    }
    return std::nullopt;
}

fileio::Result<ExportReport> RunSightExport(const std::string& dataDirectory,
                                            const SightExport& sight, const std::string& output) {
    const auto file = FileHolding(sight.latitude, sight.longitudeWest);
    if (!file)
        return fileio::Failure{
            "the point lies outside the map files' area (30 to 50 N, 105 to 125 W)"};
    auto read = ReadSheets(dataDirectory, {*file});
    if (!read.Ok()) return fileio::Failure{read.Error()};
    const SheetMosaic& sheet = read.Value();

    const SheetPlacement placement{file->north, file->west};
    ViewshedRequest request = ViewshedFrom(placement, sight.latitude, sight.longitudeWest);
    request.observerMetres = sight.observerMetres;
    request.targetMetres = sight.targetMetres;
    request.maxMetres = sight.maxKilometres * 1000;
    auto viewshed = std::make_unique<Viewshed>();
    viewshed->Compute(GroundOf(sheet), placement, request);

    std::vector<std::uint8_t> values(sheet.grid.Size());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = ValueOf(static_cast<Sight>(viewshed->Samples()[i]));
    if (auto written = WriteSightGeoTiff(output, sheet.grid, values, OutOfRangeValue);
        !written.Ok())
        return fileio::Failure{written.Error()};
    return ExportReport{sheet.grid, {file->FileName()}, {}};
}

}  // namespace orovia::exporting
