// orovia-resources: writes the program's bitmaps (101 to 104) and its icon, as an icon file and
// as PNG files at the sizes of the desktop's icon theme and as a scalable SVG file.
//   orovia-resources --land FILE --lakes FILE --borders FILE --out RESOURCES_DIR
//   orovia-resources --icons-only --out RESOURCES_DIR
// The locator map is drawn from the vector layers; the rest needs no data.

#include <cstdio>
#include <filesystem>
#include <string>

#include "IndexedImage.h"
#include "LocatorMap.h"
#include "PanelArt.h"
#include "PngFile.h"
#include "SvgFile.h"
#include "ToolCommandLine.h"
#include "fileio/AtomicFile.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    if (auto written = fileio::WriteFileAtomically(path.string(), bytes); !written.Ok()) {
        std::fprintf(stderr, "orovia-resources: %s\n", written.Error().c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

// The sizes a desktop asks for in its hicolor icon theme.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool WriteIcons(const std::filesystem::path& out) {
    using namespace orovia::art;
    const IndexedImage icon = ProgramIcon();
    const std::filesystem::path icons = out / "icons";
    if (!Write(icons / "zelk.ico", EncodeIcon4(icon))) return false;
    for (int size : IconSizes) {
        const auto png = EncodePng(icon, size);
        if (png.empty()) {
            std::fprintf(stderr, "orovia-resources: cannot make the %d-pixel PNG icon\n", size);
            return false;
        }
        if (!Write(icons / ("orovia-" + std::to_string(size) + ".png"), png)) return false;
    }
    const std::string svg = EncodeSvg(icon);
    return Write(icons / "orovia.svg", std::vector<std::uint8_t>(svg.begin(), svg.end()));
}

}  // namespace

int main(int argc, char** argv) {
    const orovia::tools::Tool tool{
        "orovia-resources",
        "usage: orovia-resources --land FILE [--lakes FILE] --borders FILE --out DIR\n"
        "       orovia-resources --icons-only --out DIR\n"
        "       orovia-resources --help | --version\n"};
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(tool, {argv + 1, argv + argc}))
        return *answered;
    orovia::art::LocatorLayers layers;
    std::string out;
    if (argc == 4 && std::string(argv[1]) == "--icons-only" && std::string(argv[2]) == "--out")
        return WriteIcons(argv[3]) ? 0 : 1;
    bool known = argc % 2 == 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--land")
            layers.land = argv[i + 1];
        else if (option == "--lakes")
            layers.lakes = argv[i + 1];
        else if (option == "--borders")
            layers.borders = argv[i + 1];
        else if (option == "--out")
            out = argv[i + 1];
        else
            known = false;
    }
    if (!known || layers.land.empty() || layers.borders.empty() || out.empty())
        return orovia::tools::UsageError(tool, "--land, --borders and --out are needed");
    using namespace orovia::art;
    std::string error;
    const IndexedImage locator = LocatorMapBitmap(layers, error);
    if (locator.Width() == 0) return orovia::tools::InputError(tool, error);
    const std::filesystem::path bitmaps = std::filesystem::path(out) / "bitmaps";
    const bool ok = Write(bitmaps / "101.bmp", EncodeBmp4(locator)) &&
                    Write(bitmaps / "102.bmp", EncodeBmp4(ControlPanelBitmap())) &&
                    Write(bitmaps / "103.bmp", EncodeBmp4(StripTexture())) &&
                    Write(bitmaps / "104.bmp", EncodeBmp4(DiamondTexture())) && WriteIcons(out);
    return ok ? 0 : 1;
}
