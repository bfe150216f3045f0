// The close-up picture on a memory surface: coloured squares on a black grid, profiles on grey,
// the base line one row south of the cell, special codes read as elevations, the order samples
// are coloured in, and the markings.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "ProgramReset.h"
#include "TestColors.h"
#include "closeup/CloseUpDrawing.h"
#include "gdi/Bitmap.h"
#include "gdi/Diagnostics.h"
#include "gdi/Surface.h"
#include "palette/Palettes.h"
#include "render/ElevationColors.h"
#include "terrain/ElevationGrid.h"

namespace {

constexpr COLORREF Backdrop = 0x00336699;  // the surface before the picture is drawn

class CloseUpDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        liveBefore = gdi::CountLiveObjects();
        misusesBefore = gdi::MisuseCount();
        ResetProgram();
        dc = gdi::CreateSurfaceDC(&picture);
        cell.RowEnd = 120;
        cell.ColumnEnd = 360;
    }
    void TearDown() override {
        gdi::ReleaseSurfaceDC(dc);
        ResetProgram();
        EXPECT_EQ(gdi::CountLiveObjects(), liveBefore) << "drawing objects left behind";
        EXPECT_EQ(gdi::MisuseCount(), misusesBefore) << "a drawing handle was misused";
    }

    // Sample (r, c) of the cell, r north to south and c west to east.
    void PutSample(int r, int c, int value) {
        PutElevation(static_cast<std::int16_t>(cell.ColumnEnd - 60 + c),
                     static_cast<std::int16_t>(cell.RowEnd - 60 + r),
                     static_cast<std::int16_t>(value));
    }
    // The grid sample one row south of the cell at its middle column.
    void PutBaseSample(int value) {
        PutElevation(static_cast<std::int16_t>(cell.ColumnEnd - 30), cell.RowEnd,
                     static_cast<std::int16_t>(value));
    }
    void Draw(bool markingsOnly = false) { DrawCloseUp(cell, dc, markingsOnly); }
    // The colour inside the square of sample (r, c).
    COLORREF Square(int r, int c) const { return picture.Pixel(5 * c + 1, 5 * r + 1); }

    CloseUpState cell;
    gdi::Bitmap picture{300, 300, Backdrop};
    HDC dc;
    gdi::LiveObjects liveBefore;
    int misusesBefore = 0;
};

bool OnGridLine(int x, int y) {
    return x % 5 == 4 || y % 5 == 4;
}

// Every pixel not on the black grid holds `inside`.
void ExpectSquaresOnGrid(const gdi::Bitmap& picture, COLORREF inside) {
    int wrong = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const COLORREF expected = OnGridLine(x, y) ? colors::Black : inside;
            if (picture.Pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// --- Colour mode.

TEST_F(CloseUpDrawing, CellOfZeroIsWaterSquaresOnABlackGrid) {
    Draw();
    ExpectSquaresOnGrid(picture, colors::DarkBlue);
}

struct OutsideCase {
    const char* name;
    std::int16_t rowEnd, columnEnd;
    int waterRows;     // rows of squares from the top that lie north of the grid
    int waterColumns;  // columns of squares from the left that lie west of it
};

// Samples outside the grid read as 0 even where the grid is all land.
TEST_F(CloseUpDrawing, SamplesOutsideTheGridAreWater) {
    for (int column = 0; column < 600; ++column)
        for (int row = 0; row < 300; ++row)
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), 100);
    const COLORREF land = CurrentPalette[22];  // 10,000 feet
    const OutsideCase cases[] = {
        {"no cell selected", 0, 0, 60, 60},
        {"half north of the grid", 30, 360, 30, 0},
        {"a quarter west of the grid", 120, 15, 0, 45},
    };
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        cell.RowEnd = c.rowEnd;
        cell.ColumnEnd = c.columnEnd;
        Draw();
        for (const auto& [r, col] : {std::pair{0, 0}, std::pair{29, 44}, std::pair{30, 45},
                                     std::pair{59, 59}, std::pair{0, 59}, std::pair{59, 0}}) {
            const bool outside = r < c.waterRows || col < c.waterColumns;
            EXPECT_EQ(Square(r, col), outside ? colors::DarkBlue : land) << r << "," << col;
        }
    }
}

TEST_F(CloseUpDrawing, SpecialCodesAreColouredAsTheElevationsTheyReadAs) {
    const int row[] = {1, GreyCode, 42, LakeCode, 0, SeaCode, 60, MarkerCode, MarkerCode, 60};
    for (int c = 0; c < 10; ++c)
        PutSample(10, c, row[c]);
    Draw();
    ASSERT_NE(Square(10, 0), Square(10, 2));
    ASSERT_NE(Square(10, 2), Square(10, 6));
    EXPECT_EQ(Square(10, 0), CurrentPalette[0]);
    EXPECT_EQ(Square(10, 1), Square(10, 0)) << "GreyCode as 1, not grey";
    EXPECT_EQ(Square(10, 2), CurrentPalette[16]);
    EXPECT_EQ(Square(10, 3), Square(10, 2)) << "LakeCode as 42";
    EXPECT_EQ(Square(10, 5), colors::DarkBlue) << "SeaCode as 0";
    EXPECT_EQ(Square(10, 7), Square(10, 6)) << "a marker takes the ground beside it";
    EXPECT_EQ(Square(10, 8), Square(10, 6));
}

// A border along a row of the cell: its first marker takes the ground beside it, not the
// sample read before it at the end of the row above.
TEST_F(CloseUpDrawing, AMarkerAtTheStartOfARowTakesTheGroundBesideIt) {
    for (int c = -1; c < 60; ++c) {
        PutSample(4, c, c == 59 ? 100 : 60);  // the last read just before row 5
        PutSample(5, c, c < 0 ? 60 : MarkerCode);
        PutSample(6, c, 60);
    }
    Draw();
    EXPECT_EQ(Square(5, 0), Square(4, 0));
    EXPECT_NE(Square(5, 0), Square(4, 59));
    EXPECT_EQ(Square(5, 30), Square(4, 0));
}

// Shading-only colours compare each sample with the one coloured before it, row by row from
// north to south, each row from west to east.
TEST_F(CloseUpDrawing, ShadingOnlyColoursInRowOrder) {
    ShadingOnlyMode = true;
    PutSample(0, 0, 10);
    PutSample(0, 1, 20);
    PutSample(0, 2, 20);
    PutSample(0, 3, 5);
    PutSample(0, 59, 50);
    PutSample(1, 0, 30);  // below 50 (the row before's last), above 10 (the sample north of it)
    Draw();
    EXPECT_EQ(Square(0, 0), colors::MidGrey) << "rising from 0";
    EXPECT_EQ(Square(0, 1), colors::MidGrey);
    EXPECT_EQ(Square(0, 2), colors::LightGrey);
    EXPECT_EQ(Square(0, 3), colors::White);
    EXPECT_EQ(Square(0, 4), colors::DarkBlue);
    EXPECT_EQ(Square(1, 0), colors::White) << "compared with the end of the row above";
    EXPECT_EQ(ShadingPrevious(), 0) << "the last square, south-east, is 0";
}

// --- Profile mode.

// Grey inside a black frame on rows and columns 0 and 299; each row's line from x = 0 to 294
// (its last point, x = 295, is not drawn).
TEST_F(CloseUpDrawing, CellOfZeroIsHorizontalLinesEveryFivePixels) {
    cell.ContourMode = 1;
    Draw();
    int wrong = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool frame = x == 0 || x == 299 || y == 0 || y == 299;
            const bool line = y % 5 == 0 && x <= 294;
            const COLORREF expected = frame || line ? colors::Black : colors::MidGrey;
            if (picture.Pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The topmost black pixel of column x inside the frame, 300 when there is none.
int TopmostBlack(const gdi::Bitmap& picture, int x) {
    for (int y = 1; y < 299; ++y)
        if (picture.Pixel(x, y) == colors::Black) return y;
    return 300;
}

TEST_F(CloseUpDrawing, SampleOf100PeaksFiftyPixelsAboveItsRowsZeroLevel) {
    cell.ContourMode = 1;
    PutBaseSample(200);  // base 100: every zero level lies at y = 100 + 5r
    PutSample(5, 20, 100);
    Draw();
    // Row 5's zero level is y = 125; nothing but its peak rises above y = 100.
    EXPECT_EQ(TopmostBlack(picture, 100), 75);
    EXPECT_EQ(TopmostBlack(picture, 95), 100) << "the peak's row starts at its zero level";
    EXPECT_EQ(TopmostBlack(picture, 60), 100);
}

struct BaseCase {
    const char* name;
    std::int16_t rowEnd;
    int baseRow, baseColumnBack;  // where the sample of 40 lies: row, and columns west of the end
    int firstLine;                // y of row 0's zero level
};

TEST_F(CloseUpDrawing, BaseLineIsHalfTheSampleOneRowSouthAtTheMiddleColumn) {
    cell.ContourMode = 1;
    const BaseCase cases[] = {
        {"one row south, middle column", 120, 120, 30, 20},
        {"the cell's own last row does not count", 120, 119, 30, 5},
        {"nor the column west of the middle", 120, 120, 31, 5},
        {"south of the grid's last row reads 0", 300, 299, 30, 5},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetElevationGrid();
        cell.RowEnd = c.rowEnd;
        PutElevation(static_cast<std::int16_t>(cell.ColumnEnd - c.baseColumnBack),
                     static_cast<std::int16_t>(c.baseRow), 40);
        Draw();
        EXPECT_EQ(TopmostBlack(picture, 50), c.firstLine);
    }
}

// --- Markings.

TEST_F(CloseUpDrawing, MarkingsAreWhiteLinesEveryFiftyPixelsWithLabelsInBlackBoxes) {
    cell.ShowMarkings = 1;
    Draw();
    for (const int at : {50, 100, 150, 200, 250}) {
        for (int i = 0; i < 300; ++i) {
            ASSERT_EQ(picture.Pixel(at, i), colors::White) << "x = " << at << ", y = " << i;
            ASSERT_EQ(picture.Pixel(i, at), colors::White) << "y = " << at << ", x = " << i;
        }
    }
    // A longitude label hangs right of its line with its base line at y = 16; a latitude label
    // stands at x = 285 with its base line 16 below its line.
    const auto textIn = [&](int left, int top, int right, int bottom) {
        int white = 0, black = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                white += picture.Pixel(x, y) == colors::White;
                black += picture.Pixel(x, y) == colors::Black && !OnGridLine(x, y);
            }
        return white > 0 && black > 0;
    };
    for (const int at : {50, 100, 150, 200, 250}) {
        EXPECT_TRUE(textIn(at + 4, 4, at + 20, 16)) << "longitude label at " << at;
        EXPECT_TRUE(textIn(285, at + 4, 299, at + 16)) << "latitude label at " << at;
        EXPECT_FALSE(textIn(at - 16, 4, at + 4, 16)) << "nothing left of x + 4";
        EXPECT_FALSE(textIn(270, at + 4, 285, at + 16)) << "nothing left of x = 285";
    }
    EXPECT_FALSE(textIn(0, 4, 46, 16)) << "no label before the first line";
}

struct MarkingsOnlyCase {
    const char* name;
    std::int16_t contourMode, showMarkings;
    bool drawsLines;
};

// Markings only: never a square or a profile; lines only in colour mode with the markings on.
TEST_F(CloseUpDrawing, MarkingsOnlyDrawsNothingElse) {
    const MarkingsOnlyCase cases[] = {
        {"colours, markings on", 0, 1, true},
        {"colours, markings off", 0, 0, false},
        {"profiles, markings on", 1, 1, false},
    };
    for (const MarkingsOnlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        picture = gdi::Bitmap(300, 300, Backdrop);
        cell.ContourMode = c.contourMode;
        cell.ShowMarkings = c.showMarkings;
        Draw(true);
        EXPECT_EQ(picture.Pixel(50, 150), c.drawsLines ? colors::White : Backdrop);
        EXPECT_EQ(picture.Pixel(2, 2), Backdrop);
        EXPECT_EQ(picture.Pixel(4, 152), Backdrop) << "no grid";
        EXPECT_EQ(picture.Pixel(152, 5), Backdrop) << "no profile";
    }
}

}  // namespace
