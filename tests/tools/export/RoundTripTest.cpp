// Map files exported and imported again into an empty directory: the same samples, but for
// those the GeoTIFF cannot carry back.

#include <gtest/gtest.h>

#include "ExportSupport.h"
#include "Exporter.h"
#include "TempDirectory.h"
#include "import/Importer.h"

namespace orovia::exporting::testing {
namespace {

namespace fs = std::filesystem;

// Heights that change from sample to sample, sea, the lake, a grey sample, ground at 0 feet and
// a border along row 100 that crosses from 40125.dat into 40115.dat.
std::vector<ElevationCode> Varied(int seed) {
    std::vector<ElevationCode> samples(GridSamples);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            samples[At(row, column)] =
                static_cast<ElevationCode>(1 + (row * 7 + column * 3 + seed) % 251);
    for (int row = 200; row < 260; ++row)
        for (int column = 300; column < 340; ++column)
            samples[At(row, column)] = SeaCode;
    for (int row = 30; row < 40; ++row)
        for (int column = 30; column < 45; ++column)
            samples[At(row, column)] = LakeCode;
    samples[At(5, 5)] = GreyCode;
    samples[At(6, 6)] = 0;
    return samples;
}

void DrawBorder(std::vector<ElevationCode>& west, std::vector<ElevationCode>& east) {
    for (int column = 580; column < GridColumns; ++column)
        west[At(100, column)] = MarkerCode;
    for (int column = 0; column < 20; ++column)
        east[At(100, column)] = MarkerCode;
}

fileio::Result<import::ImportReport> ImportInto(const std::string& out, const std::string& tiff) {
    import::ImportOptions options;
    options.outDir = out;
    options.inputs = {{tiff, false}};
    return import::RunImport(options, {});
}

// What a sample of `original` is expected to come back as, where the GeoTIFF cannot carry it.
ElevationCode Returned(const std::vector<ElevationCode>& original, int row, int column) {
    const ElevationCode code = original[At(row, column)];
    if (code == LakeCode) return LakeElevation;
    if (code == GreyCode || code == 0) return 1;
    // A border sample takes the ground beside it first in row order: here the one north of it.
    if (code == MarkerCode) return original[At(row - 1, column)];
    return code;
}

TEST(RoundTripTest, ImportingTheExportGivesBackTheSamples) {
    TempDirectory dir;
    std::vector<ElevationCode> west = Varied(0), east = Varied(100);
    DrawBorder(west, east);
    WriteMapFile("40125.dat", west);
    WriteMapFile("40115.dat", east);
    WriteMapFile("35125.dat", SheetOf(SeaCode));

    const auto exported = RunExport({".", import::GeoBounds{39, 31, 124, 106}, "out.tif"});
    ASSERT_TRUE(exported.Ok()) << exported.Error();
    const auto imported = ImportInto("again", "out.tif");
    ASSERT_TRUE(imported.Ok()) << imported.Error();

    for (const auto& [name, original] : {std::pair{"40125.dat", &west}, {"40115.dat", &east}}) {
        const std::vector<ElevationCode> back = ReadMapFile(fs::path("again") / name);
        ASSERT_EQ(back.size(), std::size_t{GridSamples}) << name;
        int differences = 0;
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                if (back[At(row, column)] != Returned(*original, row, column) && ++differences < 5)
                    ADD_FAILURE() << name << " row " << row << " column " << column << ": "
                                  << int(back[At(row, column)]) << " from "
                                  << int((*original)[At(row, column)]);
    }
    // Nothing but sea, and missing files, are not written back: both read as sea.
    EXPECT_FALSE(fs::exists("again/35125.dat"));
    EXPECT_FALSE(fs::exists("again/35115.dat"));
}

}  // namespace
}  // namespace orovia::exporting::testing
