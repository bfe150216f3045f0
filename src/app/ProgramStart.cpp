#include "app/ProgramStart.h"

#include <cstring>
#include <vector>

#include "app/BundledPlaces.h"
#include "app/Workplace.h"
#include "fileio/AtomicFile.h"
#include "win/HelpViewer.h"
#include "win/MessageBox.h"

namespace app {

namespace {

void ShowError(const std::string& text) {
    MessageBox(HWND{}, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
}

std::string SeedingReport(const std::string& directory, const std::vector<std::string>& failures) {
    std::string text = "Some bundled map files could not be copied into " + directory + ":\n";
    for (const std::string& failure : failures) text += "\n" + failure + ".";
    return text + "\n\nThe viewer shows sea where their maps are missing.";
}

}  // namespace

StartOptions TakeStartOptions(int& argc, char** argv) {
    StartOptions options = BundledPlaces();
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (valued && std::strcmp(argv[i], "--seed-from") == 0) {
            options.seedFrom = argv[++i];
        } else if (valued && std::strcmp(argv[i], "--help-from") == 0) {
            options.helpFrom = argv[++i];
        } else {
            argv[kept++] = argv[i];
        }
    }
    argv[kept] = nullptr;
    argc = kept;
    return options;
}

bool PrepareStart(const StartOptions& options) {
    if (!options.helpFrom.empty()) win::SetHelpDirectory(options.helpFrom);
    if (options.seedFrom.empty()) return true;
    const fileio::Result<std::string> directory = WorkplacePath();
    fileio::Status entered = directory.ok() ? EnterWorkplace(directory.value())
                                            : fileio::Status(fileio::Failure{directory.error()});
    if (!entered.ok()) {
        ShowError("Orovia cannot start: " + entered.error() +
                  ".\n\nSet OROVIA_HOME to a directory you may write, or make this one usable.");
        return false;
    }
    fileio::RemoveStaleTemporaries(".");
    const std::vector<std::string> failures = SeedWorkplace(options.seedFrom);
    if (!failures.empty()) ShowError(SeedingReport(directory.value(), failures));
    return true;
}

}  // namespace app
