// orovia-palette: custom palettes (".pal") to and from the colour-relief texts of GIS tools.
//   orovia-palette export --format gdal|grass IN.pal OUT.txt
//   orovia-palette import --format gdal IN.txt OUT.pal
// Exit status 0, 1 when a file cannot be read or written or a text is malformed, 2 for usage.

#include <cstdio>
#include <span>
#include <string>

#include "fileio/AtomicFile.h"
#include "palette/PaletteExchange.h"
#include "palette/PaletteFile.h"

namespace {

constexpr const char* Usage =
    "usage: orovia-palette export --format gdal|grass IN.pal OUT.txt\n"
    "       orovia-palette import --format gdal IN.txt OUT.pal\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "orovia-palette: %s\n", message.c_str());
    return 1;
}

int Export(ReliefFormat format, const char* in, const char* out) {
    const auto palette = ReadCompletePaletteFile(in);
    if (!palette.ok()) return Fail(palette.error());
    const std::string text = ReliefText(palette.value(), format);
    const auto written = fileio::WriteFileAtomically(
        out, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return written.ok() ? 0 : Fail(written.error());
}

int Import(const char* in, const char* out) {
    const auto palette = ReadReliefTextFile(in);
    if (!palette.ok()) return Fail(palette.error());
    const auto written = WritePaletteFile(out, palette.value());
    return written.ok() ? 0 : Fail(written.error());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 || std::string(argv[2]) != "--format") {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    const std::string format = argv[3];
    if (command == "export" && (format == "gdal" || format == "grass"))
        return Export(format == "gdal" ? ReliefFormat::Gdal : ReliefFormat::Grass, argv[4],
                      argv[5]);
    if (command == "import" && format == "gdal") return Import(argv[4], argv[5]);
    std::fputs(Usage, stderr);
    return 2;
}
