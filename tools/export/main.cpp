// orovia-export: the map files of a directory as one GeoTIFF of heights for GIS tools. Parses the
// command line and reports; the work is done by RunExport.
// Exit status 0; 1 when a map file cannot be read or the GeoTIFF cannot be written; 2 for usage.
// Without --data it exports the map files the viewer uses.

#include <cstdio>
#include <string>
#include <vector>

#include "DataDirectory.h"
#include "ExportCommandLine.h"
#include "Exporter.h"
#include "ProfileExport.h"
#include "StaleTemporaries.h"
#include "ToolCommandLine.h"
#include "paths/DecimalText.h"

namespace {

using namespace orovia::exporting;
using orovia::tools::Tool;

const Tool Exporter{"orovia-export", ExportUsage};

void Report(const ExportRequest& request, const ExportReport& report) {
    for (const std::string& name : report.missing)
        std::fprintf(stderr, "orovia-export: note: no %s in %s; its area is written as %s\n",
                     name.c_str(), request.dataDirectory.c_str(),
                     request.solid ? "sea level" : "no data");
    if (request.solid) {
        std::printf("wrote %s (%d x %d samples, %zu triangles, %.1f x %.1f x %.1f mm)\n",
                    request.output.c_str(), report.solidColumns, report.solidRows, report.triangles,
                    double{report.extent.x}, double{report.extent.y}, double{report.extent.z});
        return;
    }
    std::printf("wrote %s (%d x %d samples) from", request.output.c_str(), report.grid.columns,
                report.grid.rows);
    for (const std::string& name : report.exported)
        std::printf(" %s", name.c_str());
    std::printf("\n");
}

int ExportProfile(const std::vector<std::string>& arguments) {
    auto parsed = ParseProfileCommand(arguments);
    if (!parsed.Ok()) return orovia::tools::UsageError(Exporter, parsed.Error());
    ProfileRequest& request = parsed.Value();
    if (const auto failed = orovia::tools::ChooseDataDirectory(Exporter, request.dataDirectory))
        return *failed;
    const auto exported = RunProfileExport(request);
    if (!exported.Ok()) return orovia::tools::InputError(Exporter, exported.Error());
    const ProfileReport& report = exported.Value();
    const std::string totals = Decimal(report.totals.distanceMetres, 1) + " m, ascent " +
                               Grouped(report.totals.ascentFeet) + " ft, descent " +
                               Grouped(report.totals.descentFeet) + " ft";
    std::printf("wrote %s (%zu points, %s) from the sheet %d N %d W\n", request.output.c_str(),
                report.rows, totals.c_str(), report.sheetLatitude, report.sheetLongitude);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(Exporter, arguments))
        return *answered;
    if (AsksForProfile(arguments)) return ExportProfile(arguments);
    auto parsed = ParseExportCommand(arguments);
    if (!parsed.Ok()) return orovia::tools::UsageError(Exporter, parsed.Error());
    ExportRequest& request = parsed.Value();
    if (const auto failed = orovia::tools::ChooseDataDirectory(Exporter, request.dataDirectory))
        return *failed;
    orovia::tools::RemoveStaleTemporariesBeside(request.output);
    const auto exported = RunExport(request);
    if (!exported.Ok()) return orovia::tools::InputError(Exporter, exported.Error());
    Report(request, exported.Value());
    return 0;
}
