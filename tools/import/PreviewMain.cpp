// orovia-map-preview: draws the map files of a directory as one picture of the whole lattice
// (30-50 N, 105-125 W, one pixel per sample), to look at what an import made.
//   orovia-map-preview DIR OUT.png

#include <gdal.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ToolCommandLine.h"
#include "import/GdalSetup.h"
#include "import/Lattice.h"
#include "terrain/GridArithmetic.h"
#include "terrain/MapFileDecoder.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;
// The eight files lie two across and four down, which makes a picture of 1200 by 1200 pixels.
constexpr int Width = 2 * GridColumns;  // 125 W to 105 W
constexpr int Height = 4 * GridRows;    // 50 N to 30 N

// Hypsometric tints from green lowlands through browns to white peaks; water in blues.
Rgb ColourOf(std::uint8_t code) {
    // The special codes are tested before the ramp, which would otherwise tint them as heights.
    if (code == SeaCode) return {0, 0, 128};
    if (code == LakeCode) return {40, 90, 200};
    if (code == MarkerCode) return {0, 0, 0};
    if (code == GreyCode) return {128, 128, 128};
    static const std::array<std::pair<int, Rgb>, 6> stops{{{0, {60, 130, 60}},
                                                           {30, {150, 180, 90}},
                                                           {60, {200, 170, 100}},
                                                           {90, {150, 100, 60}},
                                                           {120, {200, 200, 200}},
                                                           {145, {255, 255, 255}}}};
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // Stops at the first stop not below the code; the last stop takes whatever remains. Code
        // 45 passes 30 and halts at 60, so t = 15 / 30 = 0.5 and the colour is {175, 175, 95}.
        if (code > stops[i].first && i + 1 < stops.size()) continue;
        const auto& [h0, c0] = stops[i - 1];
        const auto& [h1, c1] = stops[i];
        // The clamp keeps codes above the last stop, 145, at its white instead of running past
        // 255.
        const double t = std::clamp((code - h0) / double(h1 - h0), 0.0, 1.0);
        Rgb c;
        for (int k = 0; k < 3; ++k)
            c[k] = static_cast<std::uint8_t>(c0[k] + t * (c1[k] - c0[k]));
        return c;
    }
    return {255, 255, 255};
}

}  // namespace

int main(int argc, char** argv) {
    const orovia::tools::Tool tool{"orovia-map-preview",
                                   "usage: orovia-map-preview DIR OUT.png\n"
                                   "       orovia-map-preview --help | --version\n"};
    // Answered before the argument count is checked, since --help alone would fail that check.
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(tool, {argv + 1, argv + argc}))
        return *answered;
    if (argc != 3) return orovia::tools::UsageError(tool, "a directory and a picture are needed");
    // Three whole planes, red, green and blue, one after another. The fill of 255 leaves the area
    // of a file that cannot be opened white.
    std::vector<std::uint8_t> planes(static_cast<std::size_t>(Width) * Height * 3, 255);
    for (const auto& file : orovia::import::AllLatticeFiles()) {
        std::ifstream in(std::filesystem::path(argv[1]) / file.FileName(), std::ios::binary);
        if (!in) continue;
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        const std::vector<std::uint8_t> samples = DecodeMapFileBytes(bytes);
        // Pixel offset of the file's north-west corner from 50 N, 125 W: the file at 45 N, 115 W
        // starts at x = 600, y = 300.
        const int x0 = (125 - file.west) * CellsPerDegree, y0 = (50 - file.north) * CellsPerDegree;
        for (int r = 0; r < GridRows; ++r) {
            for (int c = 0; c < GridColumns; ++c) {
                const Rgb rgb = ColourOf(samples[static_cast<std::size_t>(r) * GridColumns + c]);
                const std::size_t at = static_cast<std::size_t>(y0 + r) * Width + (x0 + c);
                // Skips k full planes, then goes to the pixel, the layout the write to GDAL below
                // expects.
                for (int k = 0; k < 3; ++k)
                    planes[k * static_cast<std::size_t>(Width) * Height + at] = rgb[k];
            }
        }
    }
    // Must come before the lookups by name, which find only registered drivers.
    orovia::import::EnsureGdalReady();
    // GDAL's PNG driver can copy a dataset but not create an empty one, so the picture is built in
    // memory first.
    GDALDatasetH mem =
        GDALCreate(GDALGetDriverByName("MEM"), "", Width, Height, 3, GDT_Byte, nullptr);
    // The null band list means bands 1 to 3, and the zero spacings mean tightly packed pixels,
    // rows and planes.
    if (GDALDatasetRasterIO(mem, GF_Write, 0, 0, Width, Height, planes.data(), Width, Height,
                            GDT_Byte, 3, nullptr, 0, 0, 0) != CE_None ||
        GDALCreateCopy(GDALGetDriverByName("PNG"), argv[2], mem, FALSE, nullptr, nullptr,
                       nullptr) == nullptr) {
        std::fprintf(stderr, "orovia-map-preview: cannot write %s\n", argv[2]);
        GDALClose(mem);
        return 1;
    }
    GDALClose(mem);
    return 0;
}
