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
#include "StaleTemporaries.h"
#include "ToolCommandLine.h"

namespace {

using namespace orovia::exporting;
using orovia::tools::Tool;

const Tool Exporter{"orovia-export", ExportUsage};

void Report(const ExportRequest& request, const ExportReport& report) {
    for (const std::string& name : report.missing)
        std::fprintf(stderr, "orovia-export: note: no %s in %s; its area is written as no data\n",
                     name.c_str(), request.dataDirectory.c_str());
    std::printf("wrote %s (%d x %d samples) from", request.output.c_str(), report.grid.columns,
                report.grid.rows);
    for (const std::string& name : report.exported)
        std::printf(" %s", name.c_str());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(Exporter, arguments))
        return *answered;
    auto parsed = ParseExportCommand(arguments);
    if (!parsed.ok()) return orovia::tools::UsageError(Exporter, parsed.error());
    ExportRequest& request = parsed.value();
    if (const auto failed = orovia::tools::ChooseDataDirectory(Exporter, request.dataDirectory))
        return *failed;
    orovia::tools::RemoveStaleTemporariesBeside(request.output);
    const auto exported = RunExport(request);
    if (!exported.ok()) return orovia::tools::InputError(Exporter, exported.error());
    Report(request, exported.value());
    return 0;
}
