#pragma once
// The command line of orovia-export.

#include <string>
#include <vector>

#include "Exporter.h"
#include "fileio/Result.h"

namespace orovia::exporting {

extern const char* const ExportUsage;

enum class ExportAction { Export, Help, Version };

struct ExportCommand {
    ExportAction action = ExportAction::Export;
    ExportRequest request;
};

// The arguments after the program's name. A failure says what is wrong with them.
fileio::Result<ExportCommand> ParseExportCommand(const std::vector<std::string>& arguments);

}  // namespace orovia::exporting
