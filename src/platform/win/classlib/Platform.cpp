#include "Platform.h"

#include <QApplication>
#include <cstdio>
#include <string>

#include "gdi/internal/RegisteredFontsOnly.h"
#include "win/messaging/ProgramLocale.h"
#include "win/widgets/internal/DisplayAttempt.h"

namespace win {

namespace {

// Without a screen there is nobody to whom the toolkit's warnings about its own set-up (no runtime
// directory, no session) mean anything; failures still get through.
void KeepOnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int RunProgram(int& argc, char** argv, const ResourceSet& resources, ProgramEntry entry,
               Display display) {
    // Chosen before the application object exists, which connects to the display.
    if (display == Display::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(&KeepOnlyFailures);
        // Nothing but the program's own faces is drawn, and no menu or dialog is ever seen.
        gdi::UseRegisteredFontsOnly();
    } else {
        StartDisplayAttempt(argc, argv);
    }
    QApplication qtApplication(argc, argv);
    if (display == Display::Screen) EndDisplayAttempt();
    KeepProgramLocale();
    InstallResources(resources);
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return entry(HINSTANCE{1}, HINSTANCE{}, commandLine.c_str(), SW_SHOWNORMAL);
}

}  // namespace win
