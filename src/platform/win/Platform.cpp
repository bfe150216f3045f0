#include "Platform.h"

#include <QApplication>
#include <string>

namespace win {

int RunProgram(int& argc, char** argv, const ResourceSet& resources, ProgramEntry entry) {
    QApplication qtApplication(argc, argv);
    InstallResources(resources);
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return entry(HINSTANCE{1}, HINSTANCE{}, commandLine.c_str(), SW_SHOWNORMAL);
}

}  // namespace win
