#pragma once
// The command line of orovia-export.

#include <string>
#include <vector>

#include "ExportRequest.h"
#include "ProfileExport.h"
#include "fileio/Result.h"

namespace orovia::exporting {

extern const char* const ExportUsage;

// The arguments after the program's name (--help and --version are answered before). A failure
// says what is wrong with them. Without --data the request's data directory is empty.
fileio::Result<ExportRequest> ParseExportCommand(const std::vector<std::string>& arguments);

// Whether the arguments ask for a profile (--profile or --profile-track) rather than heights.
bool AsksForProfile(const std::vector<std::string>& arguments);

// The arguments of the profile form; a failure says what is wrong with them.
fileio::Result<ProfileRequest> ParseProfileCommand(const std::vector<std::string>& arguments);

}  // namespace orovia::exporting
