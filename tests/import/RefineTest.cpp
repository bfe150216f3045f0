// A local DEM imported over the bundled map files: only its area changes, and its edge joins the
// heights around it without a step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ImportFixtures.h"
#include "import/SourceEdges.h"

namespace orovia::import::testing {
namespace {

namespace fs = std::filesystem;

constexpr LatticeFile File45115{45, 115};

// 31 x 31 samples at 3,000 m (9,843 ft), 43.5 to 43 N and 112.5 to 112 W on the Snake River
// Plain, a plain some 5,000 feet lower: rows 90..120 and columns 150..180 of 45115.dat.
constexpr int DemTop = 90, DemBottom = 120, DemLeft = 150, DemRight = 180;
constexpr int DemCode = 98;

std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RefineTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        fs::create_directories(OutDir());
        for (const char* name : {"45115.dat", "45125.dat", "40115.dat"})
            fs::copy_file(fs::path(OROVIA_SOURCE_DIR) / "data" / name, fs::path(OutDir()) / name);
        before_ = ReadMapFile(File45115);
        ASSERT_EQ(before_.size(), std::size_t{GridSamples});
    }

    std::string Dem() const {
        return WriteGeoTiff("local.tif", FlatGrid(43.5, 112.5, 31, 31, 3000));
    }

    // Samples outside the DEM within this many of its edge may be shifted to join it.
    static bool NearDem(int row, int column, int margin) {
        return row >= DemTop - margin && row <= DemBottom + margin && column >= DemLeft - margin &&
               column <= DemRight + margin;
    }

    std::vector<std::uint8_t> before_;
};

TEST_F(RefineTest, OnlyTheDemsAreaChangesAndItsEdgeJoinsWithoutAStep) {
    ImportOptions options = OptionsFor("", {{Dem()}});
    options.overDir = OutDir();
    const auto report = Import(options);
    ASSERT_TRUE(report.ok()) << report.error();
    const auto after = ReadMapFile(File45115);
    ASSERT_EQ(after.size(), std::size_t{GridSamples});

    int changedOutside = 0;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (!NearDem(row, column, EdgeBlendSamples) &&
                after[At(row, column)] != before_[At(row, column)])
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(after[At(105, 165)], DemCode);
    EXPECT_EQ(after[At(DemTop, DemLeft)], DemCode);

    // Westwards from the DEM's west edge along its middle row: the plain lies far below it, yet
    // no step between neighbours is more than a twelfth of that difference and a little relief.
    const int row = 105;
    ASSERT_GE(DemCode - before_[At(row, DemLeft - 1)], 40);
    for (int column = DemLeft - EdgeBlendSamples - 1; column < DemLeft; ++column)
        EXPECT_LE(std::abs(after[At(row, column + 1)] - after[At(row, column)]), 6)
            << "column " << column;
    EXPECT_EQ(after[At(row, DemLeft - EdgeBlendSamples - 2)],
              before_[At(row, DemLeft - EdgeBlendSamples - 2)]);

    // Files the DEM does not reach are left as they were.
    for (const char* name : {"45125.dat", "40115.dat"})
        EXPECT_EQ(ReadBytes(fs::path(OutDir()) / name),
                  ReadBytes(fs::path(OROVIA_SOURCE_DIR) / "data" / name))
            << name;
}

}  // namespace
}  // namespace orovia::import::testing
