#include "Exporter.h"

#include "ExportHeights.h"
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

}  // namespace

fileio::Result<ExportReport> RunExport(const ExportRequest& request) {
    if (request.viewshed) return RunSightExport(request.dataDirectory, *request.viewshed,
                                                request.output);
    const std::vector<LatticeFile> files =
        request.bounds ? SheetsCovering(*request.bounds)
                       : std::vector<LatticeFile>(import::AllLatticeFiles().begin(),
                                                  import::AllLatticeFiles().end());
    if (files.empty())
        return fileio::Failure{
            "the bounds lie outside the map files' area (30 to 50 N, 105 to "
            "125 W)"};
    auto mosaic = ReadSheets(request.dataDirectory, files);
    if (!mosaic.ok()) return fileio::Failure{mosaic.error()};
    const SheetMosaic& sheets = mosaic.value();

    const std::vector<float> metres = ExportHeights(sheets.grid, sheets.codes);
    if (auto written = WriteHeightsGeoTiff(request.output, sheets.grid, metres, NoDataMetres);
        !written.ok())
        return fileio::Failure{written.error()};
    return ExportReport{sheets.grid, NamesOf(sheets.present), NamesOf(sheets.missing)};
}

}  // namespace orovia::exporting
