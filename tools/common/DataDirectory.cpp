#include "DataDirectory.h"

#include <filesystem>

#include "ToolCommandLine.h"
#include "app/Workplace.h"

namespace orovia::tools {

namespace {

namespace fs = std::filesystem;

constexpr const char* MapFileNames[] = {"50125.dat", "50115.dat", "45125.dat", "45115.dat",
                                        "40125.dat", "40115.dat", "35125.dat", "35115.dat"};

// The installed data, found from where this program lies so that the installation may move.
std::optional<std::string> InstalledData() {
    std::error_code error;
    // The error_code form reports failure without throwing, so an unreadable link merely means no
    // installed data.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return (program.parent_path() / OROVIA_DATA_FROM_BIN).lexically_normal().string();
}

}  // namespace

const char* const NoDataDirectory =
    "--data DIR is required: neither the working directory nor the installation holds map files";

bool HoldsMapFiles(const std::string& directory) {
    std::error_code error;
    // One file is enough, since a directory may lack some sheets. A lookup that fails counts as a
    // file that is not there.
    for (const char* name : MapFileNames)
        if (fs::is_regular_file(fs::path(directory) / name, error)) return true;
    return false;
}

std::optional<std::string> DefaultDataDirectory() {
    if (const auto workplace = app::WorkplacePath();
        workplace.Ok() && HoldsMapFiles(workplace.Value()))
        return workplace.Value();
    if (const auto installed = InstalledData(); installed && HoldsMapFiles(*installed))
        return installed;
    return std::nullopt;
}

std::optional<int> ChooseDataDirectory(const Tool& tool, std::string& directory) {
    // A named directory is not checked for map files here; nullopt means the tool may go on.
    if (!directory.empty()) return std::nullopt;
    const auto found = DefaultDataDirectory();
    if (!found) return UsageError(tool, NoDataDirectory);
    directory = *found;
    return std::nullopt;
}

}  // namespace orovia::tools
