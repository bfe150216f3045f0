#include "win/widgets/internal/DisplayAttempt.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace win {

namespace {

// A message the toolkit gave while it connected to the display, kept to be given on once it has.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

struct DisplayAttempt {
    std::string program;  // the program's name, as it starts its messages
    std::string reason;   // what was tried, for the message that nothing could be opened
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    // What the display's own libraries write to standard error meanwhile, and the real one.
    std::FILE* written = nullptr;
    int standardError = -1;
};

DisplayAttempt attempt;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value given to a toolkit option on the command line ("-display :1"), or empty.
std::string OptionValue(int argc, char** argv, const char* option) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char* name = argv[i];
        if (name[0] == '-' && name[1] == '-') ++name;
        if (std::strcmp(name, option) == 0) return argv[i + 1];
    }
    return {};
}

std::string WhatWasTried(int argc, char** argv) {
    std::string platform = OptionValue(argc, argv, "-platform");
    if (platform.empty()) platform = Environment("QT_QPA_PLATFORM");
    std::string x = OptionValue(argc, argv, "-display");
    if (x.empty()) x = Environment("DISPLAY");
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    std::string tried = x.empty() ? "DISPLAY is not set" : "no X server answers at " + x;
    if (!wayland.empty()) tried += ", no Wayland compositor answers at " + wayland;
    if (!platform.empty()) tried += ", platform \"" + platform + "\" asked for";
    return "(" + tried + "); start it from a graphical session";
}

// The toolkit ends the program with a fatal message when no display can be opened: said in one
// line instead, with status 1. Its warnings on the way, and what the display's libraries write to
// standard error themselves, are held back until it is known whether they matter.
void HoldStandardError() {
    std::fflush(stderr);
    attempt.written = std::tmpfile();
    if (attempt.written == nullptr) return;
    attempt.standardError = ::dup(STDERR_FILENO);
    ::dup2(::fileno(attempt.written), STDERR_FILENO);
}

// Gives standard error back, with what was written to it meanwhile when `keep`.
void ReleaseStandardError(bool keep) {
    if (attempt.written == nullptr) return;
    std::fflush(stderr);
    ::dup2(attempt.standardError, STDERR_FILENO);
    ::close(attempt.standardError);
    std::rewind(attempt.written);
    char buffer[512];
    for (std::size_t n; keep && (n = std::fread(buffer, 1, sizeof buffer, attempt.written)) > 0;)
        std::fwrite(buffer, 1, n, stderr);
    std::fclose(attempt.written);
    attempt.written = nullptr;
}

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        ReleaseStandardError(false);
        std::fprintf(stderr, "%s: cannot open a display %s\n", attempt.program.c_str(),
                     attempt.reason.c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    attempt.held.push_back({type, context.category ? context.category : "default", message});
}

std::string ProgramName(const char* path) {
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    return slash ? slash + 1 : (path ? path : "");
}

}  // namespace

void StartDisplayAttempt(int argc, char** argv) {
    attempt.program = ProgramName(argc > 0 ? argv[0] : nullptr);
    attempt.reason = WhatWasTried(argc, argv);
    attempt.previous = qInstallMessageHandler(&HoldWhileConnecting);
    HoldStandardError();
}

void EndDisplayAttempt() {
    ReleaseStandardError(true);
    qInstallMessageHandler(attempt.previous);
    for (const HeldMessage& message : std::exchange(attempt.held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        attempt.previous(message.type, context, message.text);
    }
}

}  // namespace win
