// The heights written for map codes, on grids of a few samples.

#include "ExportHeights.h"

#include <gtest/gtest.h>

namespace orovia::exporting {
namespace {

// One-letter names let the small grids below be read as maps.
constexpr ElevationCode M = MarkerCode, S = SeaCode;
constexpr float None = NoDataMetres;

// `codes` and `metres` both hold rows * columns entries in the same order, so entry i of one is
// the height expected for entry i of the other.
struct HeightsCase {
    const char* name;
    int rows, columns;
    std::vector<ElevationCode> codes;  // row by row
    std::vector<float> metres;
};

class ExportHeightsTest : public ::testing::TestWithParam<HeightsCase> {};

TEST_P(ExportHeightsTest, WritesTheHeightEachSampleStandsFor) {
    const HeightsCase& c = GetParam();
    const import::SampleGrid grid{40, 120, c.rows, c.columns};
    const std::vector<float> metres = ExportHeights(grid, c.codes);
    // Stops the test on a wrong size, since the loop indexes both vectors by the same i.
    ASSERT_EQ(metres.size(), c.metres.size());
    for (std::size_t i = 0; i < metres.size(); ++i)
        EXPECT_FLOAT_EQ(metres[i], c.metres[i]) << "sample " << i;
}

// A code counts hundreds of feet: 10 is 1000 ft, or 304.8 m. The lake comes out at 4200 ft and
// grey at 100 ft. Heights spread into markers one step at a time through sides: in 10 M M M 20 the
// outer markers take 10 and 20 first, and the middle one, equally far from both, takes the western
// 10. Sea gives no height, so markers that reach only sea, or touch land only at a corner, stay
// without one.
INSTANTIATE_TEST_SUITE_P(
    Codes, ExportHeightsTest,
    ::testing::Values(
        HeightsCase{"Elevations", 1, 4, {0, 1, 10, 251}, {0, 30.48f, 304.8f, 7650.48f}},
        HeightsCase{"SeaLakeGrey", 1, 3, {S, LakeCode, GreyCode}, {None, 1280.16f, 30.48f}},
        HeightsCase{"MarkerTakesTheLandBeside", 1, 3, {10, M, 20}, {304.8f, 304.8f, 609.6f}},
        HeightsCase{"MarkerRunFilledFromBothEnds",
                    1,
                    5,
                    {10, M, M, M, 20},
                    {304.8f, 304.8f, 304.8f, 609.6f, 609.6f}},
        HeightsCase{"MarkerLineDownAColumn",
                    3,
                    3,
                    {10, M, 20, 10, M, 20, 10, M, 20},
                    {304.8f, 304.8f, 609.6f, 304.8f, 304.8f, 609.6f, 304.8f, 304.8f, 609.6f}},
        HeightsCase{
            "MarkerOnTheShoreTakesLandNotSea", 2, 2, {S, M, S, 30}, {None, 914.4f, None, 914.4f}},
        HeightsCase{
            "MarkerBesideTheLakeTakesItsSurface", 1, 2, {LakeCode, M}, {1280.16f, 1280.16f}},
        HeightsCase{
            "MarkersReachFarAlongABorder", 1, 4, {M, M, M, 5}, {152.4f, 152.4f, 152.4f, 152.4f}},
        HeightsCase{"MarkersWithoutLandHaveNoHeight", 2, 2, {S, M, M, S}, {None, None, None, None}},
        HeightsCase{"MarkersOnlyTouchingLandAtACornerHaveNoHeight",
                    2,
                    2,
                    {10, S, S, M},
                    {304.8f, None, None, None}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace orovia::exporting
