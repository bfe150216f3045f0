// A local DEM imported over the bundled map files: only its area changes, and its edge joins the
// heights around it without a step, within one file or across the edge between two.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "ImportFixtures.h"
#include "import/SourceEdges.h"

namespace orovia::import::testing {
namespace {

namespace fs = std::filesystem;

// The three bundled files copied for the test, as rows and columns counted from 45 N, 115 W:
// 45125.dat lies at columns -600..-1, 45115.dat at rows 0..299, 40115.dat at rows 300..599.
const std::map<std::string, LatticeFile> Files{
    {"45125.dat", {45, 125}}, {"45115.dat", {45, 115}}, {"40115.dat", {40, 115}}};

struct DemCase {
    const char* name;
    int top, left;  // the DEM's first sample, counted from 45 N, 115 W; 31 x 31 samples
};

constexpr int DemSide = 31;
constexpr int DemCode = 98;  // 3,000 m

using Samples = std::map<std::string, std::vector<std::uint8_t>>;

class RefineTest : public ImportTest, public ::testing::WithParamInterface<DemCase> {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        fs::create_directories(OutDir());
        for (const auto& [name, file] : Files)
            fs::copy_file(fs::path(OROVIA_SOURCE_DIR) / "data" / name, fs::path(OutDir()) / name);
        before = ReadAll();
    }

    Samples ReadAll() const {
        Samples samples;
        for (const auto& [name, file] : Files)
            samples[name] = ReadMapFile(file);
        return samples;
    }

    // The code at (row, column) counted from 45 N, 115 W.
    static int Code(const Samples& samples, int row, int column) {
        const char* name = column < 0 ? "45125.dat" : row < GridRows ? "45115.dat" : "40115.dat";
        return samples.at(name).at(At(row % GridRows, (column + GridColumns) % GridColumns));
    }

    // Whether (row, column) lies within `margin` samples of the DEM.
    static bool NearDem(int row, int column, int margin) {
        const DemCase& c = GetParam();
        return row >= c.top - margin && row < c.top + DemSide + margin &&
               column >= c.left - margin && column < c.left + DemSide + margin;
    }

    Samples before;
};

TEST_P(RefineTest, OnlyTheDemsAreaChangesAndItsEdgeJoinsWithoutAStep) {
    const DemCase& c = GetParam();
    const std::string dem = WriteGeoTiff(
        "local.tif", FlatGrid(45 - c.top / 60.0, 115 - c.left / 60.0, DemSide, DemSide, 3000));
    ImportOptions options = OptionsFor("", {{dem}});
    options.overDir = OutDir();
    const auto report = Import(options);
    ASSERT_TRUE(report.Ok()) << report.Error();
    const Samples after = ReadAll();
    for (const auto& [name, samples] : after)
        ASSERT_EQ(samples.size(), std::size_t{GridSamples}) << name;

    int changedAway = 0, demSamples = 0;
    for (int row = 0; row < 2 * GridRows; ++row) {
        for (int column = -GridColumns; column < GridColumns; ++column) {
            if (row >= GridRows && column < 0) continue;  // 40125.dat is not there
            if (NearDem(row, column, 0)) demSamples += Code(after, row, column) == DemCode;
            if (!NearDem(row, column, EdgeBlendSamples + 1))
                changedAway += Code(after, row, column) != Code(before, row, column);
        }
    }
    EXPECT_EQ(changedAway, 0);
    EXPECT_EQ(demSamples, DemSide * DemSide);

    // Westwards from the DEM's west edge along its middle row, where the ground lies far below
    // it: the shift given to the ground closes the gap at the edge and fades out over a dozen
    // samples, so neither the edge nor the fade shows a step; the ground's own relief stays.
    const int row = c.top + DemSide / 2;
    const int gap = DemCode - Code(before, row, c.left - 1);
    ASSERT_GE(gap, 25);
    EXPECT_LE(std::abs(DemCode - Code(after, row, c.left - 1)), 5);
    int shiftBefore = 0;
    for (int column = c.left - EdgeBlendSamples - 2; column < c.left; ++column) {
        const int shift = Code(after, row, column) - Code(before, row, column);
        EXPECT_LE(std::abs(shift - shiftBefore), gap / 12 + 1) << "column " << column;
        shiftBefore = shift;
    }
}

INSTANTIATE_TEST_SUITE_P(Dems, RefineTest,
                         ::testing::Values(DemCase{"InsideOneFile", 90, 150},
                                           DemCase{"AcrossTheEdgeOfTwoFiles", 285, 150},
                                           DemCase{"AcrossTheWestEdge", 90, -15}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace orovia::import::testing
