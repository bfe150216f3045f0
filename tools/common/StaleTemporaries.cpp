#include "StaleTemporaries.h"

#include <filesystem>

#include "OutputFile.h"
#include "fileio/AtomicFile.h"

namespace orovia::tools {

void RemoveStaleTemporariesBeside(const std::string& output) {
    if (IsStandardOutput(output)) return;
    const std::filesystem::path path(output);
    fileio::RemoveStaleTemporaries(path.has_parent_path() ? path.parent_path().string() : ".");
}

}  // namespace orovia::tools
