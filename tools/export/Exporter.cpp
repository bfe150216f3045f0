#include "Exporter.h"

#include "ContoursFile.h"
#include "ExportHeights.h"
#include "ExportShade.h"
#include "HeightsGeoTiff.h"
#include "SheetMosaic.h"

namespace orovia::exporting {

namespace {

std::vector<std::string> NamesOf(const std::vector<LatticeFile>& files) {
    std::vector<std::string> names;
    for (const LatticeFile& file : files)
        names.push_back(file.FileName());
    return names;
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

fileio::Result<ExportReport> RunExport(const ExportRequest& request) {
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
    if (auto written = WriteProduct(request, sheets, metres); !written.ok())
        return fileio::Failure{written.error()};
    return ExportReport{sheets.grid, NamesOf(sheets.present), NamesOf(sheets.missing)};
}

}  // namespace orovia::exporting
