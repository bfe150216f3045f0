#include "app/ProgramStart.h"

#include <vector>

#include "app/Workplace.h"
#include "fileio/AtomicFile.h"
#include "win/classlib/HelpViewer.h"
#include "win/classlib/MessageBox.h"

namespace app {

namespace {

void ShowError(const std::string& text) {
    MessageBox(HWND{}, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
}

std::string SeedingReport(const std::string& directory, const std::vector<std::string>& failures) {
    std::string text = "Some bundled map files could not be copied into " + directory + ":\n";
    for (const std::string& failure : failures)
        text += "\n" + failure + ".";
    return text + "\n\nThe viewer shows sea where their maps are missing.";
}

}  // namespace

bool PrepareStart(const StartOptions& options) {
    if (!options.helpFrom.empty()) win::SetHelpDirectory(options.helpFrom);
    if (options.seedFrom.empty()) return true;
    const fileio::Result<std::string> directory = WorkplacePath();
    fileio::Status entered = directory.Ok() ? EnterWorkplace(directory.Value())
                                            : fileio::Status(fileio::Failure{directory.Error()});
    if (!entered.Ok()) {
        ShowError("Orovia cannot start: " + entered.Error() +
                  ".\n\nSet OROVIA_HOME to a directory you may write, or make this one usable.");
        return false;
    }
    fileio::RemoveStaleTemporaries(".");
    const std::vector<std::string> failures = SeedWorkplace(options.seedFrom);
    if (!failures.empty()) ShowError(SeedingReport(directory.Value(), failures));
    return true;
}

}  // namespace app
