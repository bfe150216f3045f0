// orovia-palette: custom palettes (".pal") to and from the colour-relief texts of GIS tools.
//   orovia-palette export --format gdal|grass IN.pal OUT.txt
//   orovia-palette import --format gdal IN.txt OUT.pal
// Exit status 0, 1 when a file cannot be read or written or a text is malformed, 2 for usage.

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "StaleTemporaries.h"
#include "ToolCommandLine.h"
#include "fileio/AtomicFile.h"
#include "palette/PaletteExchange.h"
#include "palette/PaletteFile.h"

namespace {

constexpr const char* Usage =
    "usage: orovia-palette export --format gdal|grass IN.pal OUT.txt\n"
    "       orovia-palette import --format gdal IN.txt OUT.pal\n"
    "       orovia-palette --help | --version\n"
    "\n"
    "Writes a custom palette (.pal) as the colour-relief text of GDAL (gdaldem color-relief) or\n"
    "GRASS (r.colors rules), heights in metres, or reads a GDAL text back as a palette.\n";

const orovia::tools::Tool PaletteTool{"orovia-palette", Usage};

int Fail(const std::string& message) {
    return orovia::tools::InputError(PaletteTool, message);
}

int Export(ReliefFormat format, const char* in, const char* out) {
    const auto palette = ReadCompletePaletteFile(in);
    if (!palette.ok()) return Fail(palette.error());
    const std::string text = ReliefText(palette.value(), format);
    orovia::tools::RemoveStaleTemporariesBeside(out);
    const auto written = fileio::WriteFileAtomically(
        out, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return written.ok() ? 0 : Fail(written.error());
}

int Import(const char* in, const char* out) {
    const auto palette = ReadReliefTextFile(in);
    if (!palette.ok()) return Fail(palette.error());
    orovia::tools::RemoveStaleTemporariesBeside(out);
    const auto written = WritePaletteFile(out, palette.value());
    return written.ok() ? 0 : Fail(written.error());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(PaletteTool, arguments))
        return *answered;
    for (const std::string& argument : arguments)
        if (argument.size() > 1 && argument[0] == '-' && argument != "--format")
            return orovia::tools::UsageError(PaletteTool, "unknown option " + argument);
    if (arguments.size() != 5 || arguments[1] != "--format")
        return orovia::tools::UsageError(PaletteTool, "expected export or import, --format, and two files");
    const std::string& command = arguments[0];
    const std::string& format = arguments[2];
    const char* in = arguments[3].c_str();
    const char* out = arguments[4].c_str();
    if (command == "export" && (format == "gdal" || format == "grass"))
        return Export(format == "gdal" ? ReliefFormat::Gdal : ReliefFormat::Grass, in, out);
    if (command == "import" && format == "gdal") return Import(in, out);
    if (command != "export" && command != "import")
        return orovia::tools::UsageError(PaletteTool, "unknown command " + command);
    return orovia::tools::UsageError(PaletteTool, command + " takes no format " + format);
}
