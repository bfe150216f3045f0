// The focus area in grid cells: its size at the centre's latitude, its rectangle, and how it is
// pulled inside the grid.

#include <gtest/gtest.h>

#include "view/FocusArea.h"

namespace {

struct FocusCase {
    const char* name;
    std::int16_t sheetLatitude;
    std::int16_t sheetLongitude;
    std::int16_t column;
    std::int16_t row;
    std::int16_t miles;
    std::int16_t width;
    std::int16_t height;
    Rect16 rect;
    std::int16_t clampedColumn;
    std::int16_t clampedRow;
    int clamps;
};

class UpdateFocusAreaTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(UpdateFocusAreaTest, SizeRectangleAndClamps) {
    const FocusCase& c = GetParam();
    ViewState view;
    view.SheetLatitude = c.sheetLatitude;
    view.SheetLongitude = c.sheetLongitude;
    view.FocusColumn = c.column;
    view.FocusRow = c.row;
    view.FocusWidthMiles = c.miles;
    int clamps = 0;
    UpdateFocusArea(view, [&] { ++clamps; });
    EXPECT_EQ(view.FocusWidthCells, c.width);
    EXPECT_EQ(view.FocusHeightCells, c.height);
    EXPECT_EQ(view.FocusRect, c.rect);
    EXPECT_EQ(view.FocusColumn, c.clampedColumn);
    EXPECT_EQ(view.FocusRow, c.clampedRow);
    EXPECT_EQ(clamps, c.clamps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateFocusAreaTest,
    ::testing::Values(
        FocusCase{"Default", 50, 125, 300, 150, 100, 128, 86, {236, 107, 364, 193}, 300, 150, 0},
        FocusCase{"Narrowest", 50, 125, 300, 150, 30, 38, 26, {281, 137, 319, 163}, 300, 150, 0},
        FocusCase{"Widest", 50, 125, 300, 150, 300, 384, 260, {108, 20, 492, 280}, 300, 150, 0},
        // The northern edge: at 50 N the area is wider; its top is pulled down.
        FocusCase{"TopEdge", 50, 125, 300, 0, 300, 404, 260, {98, 0, 502, 260}, 300, 130, 1},
        // The south-east corner: pulled in twice.
        FocusCase{
            "SouthEastCorner", 35, 115, 599, 300, 100, 100, 86, {499, 213, 599, 299}, 549, 256, 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UpdateFocusArea, LatitudeAndLongitudeFollowTheCentreGivenNotTheClampedOne) {
    ViewState view;
    view.FocusRow = 0;
    view.FocusWidthMiles = 300;
    UpdateFocusArea(view);
    EXPECT_FLOAT_EQ(view.FocusLatitude, 50.0f);
    EXPECT_FLOAT_EQ(view.FocusLongitude, 120.0f);
    UpdateFocusArea(view);
    // 300 miles are 260 rows tall, so the centre was pulled down to row 130: 2 degrees
    // 10 minutes south of 50 N, at 47 degrees 50 minutes.
    EXPECT_FLOAT_EQ(view.FocusLatitude, 47.833333f) << "now from the clamped row";
}

TEST(UpdateFocusArea, DefaultCentreIs47Point5North120West) {
    ViewState view;
    UpdateFocusArea(view);
    EXPECT_FLOAT_EQ(view.FocusLatitude, 47.5f);
    EXPECT_FLOAT_EQ(view.FocusLongitude, 120.0f);
}

TEST(CellEndOf, TheRowJustPastTheCell) {
    EXPECT_EQ(CellEndOf(0), 60);
    EXPECT_EQ(CellEndOf(59), 60);
    EXPECT_EQ(CellEndOf(60), 120);
    EXPECT_EQ(CellEndOf(599), 600);
}

}  // namespace
