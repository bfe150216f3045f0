// orovia-export: the map files of a directory as one GeoTIFF of heights for GIS tools. Parses the
// command line and reports; the work is done by RunExport.
// Exit status 0; 1 when a map file cannot be read or the GeoTIFF cannot be written; 2 for usage.

#include <cstdio>
#include <string>
#include <vector>

#include "ExportCommandLine.h"
#include "Exporter.h"

namespace {

using namespace orovia::exporting;

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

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
    const auto parsed = ParseExportCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::fprintf(stderr, "orovia-export: %s\n%s", parsed.error().c_str(), ExportUsage);
        return ExitUsage;
    }
    const ExportCommand& command = parsed.value();
    if (command.action == ExportAction::Help) {
        std::fputs(ExportUsage, stdout);
        return 0;
    }
    if (command.action == ExportAction::Version) {
        std::printf("orovia-export (Orovia) %s\n", OROVIA_VERSION);
        return 0;
    }
    const auto exported = RunExport(command.request);
    if (!exported.ok()) {
        std::fprintf(stderr, "orovia-export: %s\n", exported.error().c_str());
        return ExitFailure;
    }
    Report(command.request, exported.value());
    return 0;
}
