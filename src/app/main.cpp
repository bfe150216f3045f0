// Program entry: the application object is made with the program's name and run; its status is
// the exit code.

#include "ProgramResources.h"
#include "mainwin/ReliefApp.h"
#include "win/Platform.h"

namespace {

int ProgramEntry(HINSTANCE instance, HINSTANCE prevInstance, const char* commandLine, int cmdShow) {
    TReliefApp app(TReliefApp::kName, instance, prevInstance, commandLine, cmdShow);
    app.Run();
    return app.Status;
}

}  // namespace

int main(int argc, char** argv) {
    return win::RunProgram(argc, argv, ProgramResources(), &ProgramEntry);
}
