// Program entry: the window system's options are told apart from the viewer's own, which are read
// before any display is needed; the working directory is prepared, and the application object is
// made with the program's name and run; its status is the exit code.

#include <string>
#include <variant>
#include <vector>

#include "ProgramResources.h"
#include "app/CommandLine.h"
#include "mainwin/ReliefApp.h"
#include "win/classlib/Platform.h"
#include "win/messaging/PlatformOptions.h"

namespace {

app::ViewerOptions viewerOptions;

int ProgramEntry(HINSTANCE instance, HINSTANCE prevInstance, const char* commandLine, int cmdShow) {
    if (!app::PrepareStart(viewerOptions.start)) return 1;
    TReliefApp app(TReliefApp::AppName, instance, prevInstance, commandLine, cmdShow);
    app.StartZoom = viewerOptions.zoom;
    app.Run();
    return app.Status;
}

}  // namespace

int main(int argc, char** argv) {
    const win::SplitArguments split =
        win::SplitPlatformOptions(std::vector<std::string>(argv + 1, argv + argc));
    const auto read = app::ReadCommandLine(split.program);
    if (const int* status = std::get_if<int>(&read)) return *status;
    viewerOptions = std::get<app::ViewerOptions>(read);

    // The window system sees the program's name and its own options only.
    std::vector<std::string> platformArguments = split.platform;
    std::vector<char*> platformArgv{argv[0]};
    for (std::string& argument : platformArguments)
        platformArgv.push_back(argument.data());
    int platformArgc = static_cast<int>(platformArgv.size());
    platformArgv.push_back(nullptr);
    return win::RunProgram(platformArgc, platformArgv.data(), ProgramResources(), &ProgramEntry);
}
