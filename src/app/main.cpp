// Program entry: the launcher's options are taken, the working directory is prepared, and the
// application object is made with the program's name and run; its status is the exit code.

#include "ProgramResources.h"
#include "app/ProgramStart.h"
#include "mainwin/ReliefApp.h"
#include "win/Platform.h"

namespace {

app::StartOptions startOptions;

int ProgramEntry(HINSTANCE instance, HINSTANCE prevInstance, const char* commandLine, int cmdShow) {
    if (!app::PrepareStart(startOptions)) return 1;
    TReliefApp app(TReliefApp::AppName, instance, prevInstance, commandLine, cmdShow);
    app.Run();
    return app.Status;
}

}  // namespace

int main(int argc, char** argv) {
    startOptions = app::TakeStartOptions(argc, argv);
    return win::RunProgram(argc, argv, ProgramResources(), &ProgramEntry);
}
