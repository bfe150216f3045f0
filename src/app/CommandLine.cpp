#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "app/BundledPlaces.h"
#include "view/ViewPreferences.h"

namespace app {

namespace {

constexpr const char* Usage =
    "usage: orovia [--zoom N] [--seed-from DIR] [--help-from DIR]\n"
    "\n"
    "Shows the elevation of the western United States: a colour map, a 3D view and a locator map.\n"
    "\n"
    "options:\n"
    "  --zoom N          show every pixel of the window as an N x N block for this run (1 up to\n"
    "                    4, as far as the window still fits the screen)\n"
    "  --seed-from DIR   fill the working directory from the map files of DIR instead of\n"
    "                    the installed ones\n"
    "  --help-from DIR   read the help document in DIR instead of the installed one\n"
    "  --help            print this text and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "The window system's own options (-platform NAME, -display HOST:N, ...) are passed on to it.\n";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "orovia: %s\n%s", message.c_str(), Usage);
    return ExitUsage;
}

// What an argument the options do not take is: an option unknown, or one too many.
std::string Unexpected(const std::vector<std::string>& arguments, const std::string& extra) {
    const auto dashes = std::find(arguments.begin(), arguments.end(), "--");
    const bool option =
        extra.starts_with('-') && std::find(arguments.begin(), dashes, extra) != dashes;
    return (option ? "unknown option " : "unexpected argument ") + extra;
}

// CLI11 names the option whose value is missing before a colon.
std::string ValueMissing(const CLI::ArgumentMismatch& error) {
    const std::string text = error.what();
    return text.substr(0, text.find(':')) + " needs a value";
}

}  // namespace

std::variant<ViewerOptions, int> ReadCommandLine(const std::vector<std::string>& arguments) {
    // What the options do not give are the places the program finds itself.
    ViewerOptions options{BundledPlaces(), std::nullopt};
    bool help = false;
    bool version = false;
    std::string zoom;
    CLI::App parser("orovia", "orovia");
    parser.set_help_flag();
    parser.allow_extras();
    parser.add_flag("-h,--help", help);
    parser.add_flag("--version", version);
    // Given twice, the last one holds.
    parser.add_option("--zoom", zoom)->take_last();
    parser.add_option("--seed-from", options.start.seedFrom)->take_last();
    parser.add_option("--help-from", options.start.helpFrom)->take_last();
    // CLI11 takes the arguments from the last.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        parser.parse(reversed);
    } catch (const CLI::ArgumentMismatch& error) {
        return UsageError(ValueMissing(error));
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    if (help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (version) {
        std::printf("orovia %s\n", OROVIA_VERSION);
        return 0;
    }
    // CLI11 leaves "--" itself among what it did not take.
    std::vector<std::string> extras = parser.remaining();
    std::erase(extras, "--");
    if (!extras.empty()) return UsageError(Unexpected(arguments, extras.front()));
    if (!zoom.empty()) {
        // One beyond what the screen holds is brought down when the window is made.
        options.zoom = ZoomNumber(zoom);
        if (!options.zoom || *options.zoom < MinZoom)
            return UsageError("--zoom takes a whole number from 1 up, not \"" + zoom + "\"");
    }
    return options;
}

}  // namespace app
