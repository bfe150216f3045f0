// orovia-render: what the viewer would show for a position and settings, drawn without a display
// and written as a PNG file.
// Exit status 0; 1 when the position, the data, the palette or the output file fails; 2 for usage.
// Without --data it reads the map files the viewer uses.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DataDirectory.h"
#include "NamedPlace.h"
#include "OutputFile.h"
#include "ProgramResources.h"
#include "RenderRequest.h"
#include "RenderSession.h"
#include "StaleTemporaries.h"
#include "ToolCommandLine.h"
#include "win/classlib/Platform.h"

namespace {

namespace fs = std::filesystem;

const RenderRequest* theRequest = nullptr;

const orovia::tools::Tool Renderer{"orovia-render", RenderUsage};

int Fail(const std::string& message) {
    return orovia::tools::InputError(Renderer, message);
}

int Render(HINSTANCE, HINSTANCE, const char*, int) {
    const auto rendered = RenderPicture(*theRequest);
    if (!rendered.Ok()) return Fail(rendered.Error());
    for (const std::string& notice : rendered.Value().notices)
        std::fprintf(stderr, "orovia-render: note: %s\n", notice.c_str());
    orovia::tools::RemoveStaleTemporariesBeside(theRequest->output);
    const auto written = orovia::tools::WriteOutput(theRequest->output, rendered.Value().png);
    if (!written.Ok()) return Fail(written.Error());
    // The picture is complete and in place, and nothing else is left to save: taking down the
    // windows, the toolkit and the surfaces' tens of megabytes would only delay the exit.
    std::fflush(nullptr);
    std::_Exit(0);
}

// The files named on the command line are meant from where the command was given; the viewer's
// own files are then read from the data directory, its working directory.
fileio::Status EnterDataDirectory(RenderRequest& request) {
    std::error_code error;
    if (!fs::is_directory(request.dataDirectory, error))
        return fileio::Failure{"no data directory " + request.dataDirectory};
    if (!orovia::tools::IsStandardOutput(request.output))
        request.output = fs::absolute(request.output, error).string();
    if (request.palette == RenderedPalette::File)
        request.paletteFile = fs::absolute(request.paletteFile, error).string();
    if (!request.track.empty()) request.track = fs::absolute(request.track, error).string();
    fs::current_path(request.dataDirectory, error);
    if (error)
        return fileio::Failure{"cannot enter " + request.dataDirectory + ": " + error.message()};
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(Renderer, arguments))
        return *answered;
    auto parsed = ParseRenderRequest(arguments);
    if (!parsed.Ok()) return orovia::tools::UsageError(Renderer, parsed.Error());
    RenderRequest& request = parsed.Value();
    if (const auto failed = orovia::tools::ChooseDataDirectory(Renderer, request.dataDirectory))
        return *failed;
    if (const auto entered = EnterDataDirectory(request); !entered.Ok())
        return Fail(entered.Error());
    if (!request.place.empty()) {
        const auto found = FindNamedPlace(request.place);
        if (!found.Ok()) return Fail(found.Error());
        std::fprintf(stderr, "orovia-render: note: --place: %s\n", found.Value().found.c_str());
        request.latitude = found.Value().latitude;
        request.longitude = found.Value().longitude;
    }
    theRequest = &request;
    // The toolkit sees only the program's name: the arguments are ours.
    int toolkitArgc = 1;
    return win::RunProgram(toolkitArgc, argv, ProgramResources(), &Render, win::Display::Offscreen);
}
