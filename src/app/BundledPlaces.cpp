#include "app/BundledPlaces.h"

#include <filesystem>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

// The folder holding the running program, or nothing when the system does not say.
fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

}  // namespace

StartOptions BundledPlaces() {
    const fs::path folder = ProgramFolder();
    if (!folder.empty()) {
        const fs::path share = (folder / OROVIA_SHARE_FROM_PROGRAM).lexically_normal();
        std::error_code error;
        if (fs::is_directory(share / "data", error))
            return {(share / "data").string(), share.string()};
    }
    return {OROVIA_CHECKOUT_DATA, OROVIA_CHECKOUT_HELP};
}

}  // namespace app
