// orovia-resources: writes the program's bitmaps (101 to 104) and its icon.
//   orovia-resources --land FILE --lakes FILE --borders FILE --out RESOURCES_DIR
// The locator map is drawn from the vector layers; the rest needs no data.

#include <cstdio>
#include <filesystem>
#include <string>

#include "IndexedImage.h"
#include "LocatorMap.h"
#include "PanelArt.h"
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

}  // namespace

int main(int argc, char** argv) {
    orovia::art::LocatorLayers layers;
    std::string out;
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
        std::fputs("usage: orovia-resources --land FILE [--lakes FILE] --borders FILE --out DIR\n",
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
    const bool ok =
        Write(bitmaps / "101.bmp", EncodeBmp4(locator)) &&
        Write(bitmaps / "102.bmp", EncodeBmp4(ControlPanelBitmap())) &&
        Write(bitmaps / "103.bmp", EncodeBmp4(StripTexture())) &&
        Write(bitmaps / "104.bmp", EncodeBmp4(DiamondTexture())) &&
        Write(std::filesystem::path(out) / "icons" / "zelk.ico", EncodeIcon4(ProgramIcon()));
    return ok ? 0 : 1;
}
