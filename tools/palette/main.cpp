// orovia-palette: custom palettes (".pal") to and from the colour-relief texts of GIS tools.
//   orovia-palette export --format gdal|grass IN.pal OUT.txt
//   orovia-palette import --format gdal IN.txt OUT.pal
// Exit status 0, 1 when a file cannot be read or written or a text is malformed, 2 for usage.

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "OutputFile.h"
#include "StaleTemporaries.h"
#include "ToolCommandLine.h"
#include "ToolOptions.h"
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
    "GRASS (r.colors rules), heights in metres, or reads a GDAL text back as a palette, in any\n"
    "of the forms gdaldem reads. OUT - writes standard output.\n";

const orovia::tools::Tool PaletteTool{"orovia-palette", Usage};

// Prints through InputError and hands back its exit status, so both commands can return a failure
// in one expression.
int Fail(const std::string& message) {
    return orovia::tools::InputError(PaletteTool, message);
}

int Export(ReliefFormat format, const char* in, const char* out) {
    const auto palette = ReadCompletePaletteFile(in);
    if (!palette.Ok()) return Fail(palette.Error());
    const std::string text = ReliefText(palette.Value(), format);
    orovia::tools::RemoveStaleTemporariesBeside(out);
    const auto written = orovia::tools::WriteOutput(
        out, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return written.Ok() ? 0 : Fail(written.Error());
}

int Import(const char* in, const char* out) {
    const auto palette = ReadReliefTextFile(in);
    if (!palette.Ok()) return Fail(palette.Error());
    orovia::tools::RemoveStaleTemporariesBeside(out);
    const auto written = orovia::tools::IsStandardOutput(out)
                             ? orovia::tools::WriteOutput(out, PaletteFileBytesOf(palette.Value()))
                             : WritePaletteFile(out, palette.Value());
    return written.Ok() ? 0 : Fail(written.Error());
}

// The command, the format and the two files, or what is wrong with the arguments.
struct Command {
    std::vector<std::string> operands;  // the command, IN and OUT
    std::string format;
    std::string error;
};

Command Parse(const std::vector<std::string>& arguments) {
    Command command;
    orovia::tools::ToolOptions options;
    options.Checked("--format", [&command](const std::string& value) -> fileio::Status {
        command.format = value;
        return {};
    });
    options.Operands(command.operands);
    if (const auto read = options.Parse(arguments); !read.Ok()) {
        command.error = read.Error();
        return command;
    }
    if (command.operands.size() != 3 || command.format.empty())
        command.error = "expected export or import, --format, and two files";
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(PaletteTool, arguments))
        return *answered;
    const Command parsed = Parse(arguments);
    if (!parsed.error.empty()) return orovia::tools::UsageError(PaletteTool, parsed.error);
    const std::string& command = parsed.operands[0];
    const std::string& format = parsed.format;
    const char* in = parsed.operands[1].c_str();
    const char* out = parsed.operands[2].c_str();
    if (command == "export" && (format == "gdal" || format == "grass"))
        return Export(format == "gdal" ? ReliefFormat::Gdal : ReliefFormat::Grass, in, out);
    if (command == "import" && format == "gdal") return Import(in, out);
    if (command != "export" && command != "import")
        return orovia::tools::UsageError(PaletteTool, "unknown command " + command);
    return orovia::tools::UsageError(PaletteTool, command + " takes no format " + format);
}
