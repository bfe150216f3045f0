// orovia-resources: writes the program's bitmaps (101 to 104) and its icon, as an icon file and
// as PNG files at 32 and 64 pixels for the desktop.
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
#include "fileio/AtomicFile.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    if (auto written = fileio::WriteFileAtomically(path.string(), bytes); !written.ok()) {
        std::fprintf(stderr, "orovia-resources: %s\n", written.error().c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

bool WriteIcons(const std::filesystem::path& out) {
    using namespace orovia::art;
    const IndexedImage icon = ProgramIcon();
    const std::filesystem::path icons = out / "icons";
    const auto png32 = EncodePng(icon, 1);
    const auto png64 = EncodePng(icon, 2);
    if (png32.empty() || png64.empty()) {
        std::fputs("orovia-resources: cannot make the PNG icons\n", stderr);
        return false;
    }
    return Write(icons / "zelk.ico", EncodeIcon4(icon)) && Write(icons / "orovia-32.png", png32) &&
           Write(icons / "orovia-64.png", png64);
}

}  // namespace

int main(int argc, char** argv) {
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
    if (!known || layers.land.empty() || layers.borders.empty() || out.empty()) {
        std::fputs(
            "usage: orovia-resources --land FILE [--lakes FILE] --borders FILE --out DIR\n"
            "       orovia-resources --icons-only --out DIR\n",
            stderr);
        return 2;
    }
    using namespace orovia::art;
    std::string error;
    const IndexedImage locator = LocatorMapBitmap(layers, error);
    if (locator.width() == 0) {
        std::fprintf(stderr, "orovia-resources: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path bitmaps = std::filesystem::path(out) / "bitmaps";
    const bool ok = Write(bitmaps / "101.bmp", EncodeBmp4(locator)) &&
                    Write(bitmaps / "102.bmp", EncodeBmp4(ControlPanelBitmap())) &&
                    Write(bitmaps / "103.bmp", EncodeBmp4(StripTexture())) &&
                    Write(bitmaps / "104.bmp", EncodeBmp4(DiamondTexture())) && WriteIcons(out);
    return ok ? 0 : 1;
}
