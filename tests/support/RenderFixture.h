#pragma once
// Drawing the views without a window: the state of a main window showing the default view (sheet
// 50 N 125 W, focus centre column 300, row 150, 100 miles; main-view panels in a 587 x 374 client
// area), a white client-sized bitmap with a surface DC on it, and program-wide state as a run
// starts. At the end every drawing object a test made must be gone and no handle misused.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ProgramReset.h"
#include "TempDirectory.h"
#include "TestColors.h"
#include "gdi/BandedDrawing.h"
#include "gdi/Bitmap.h"
#include "gdi/Diagnostics.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "palette/Palettes.h"
#include "render/ElevationColors.h"
#include "render/MainWindowState.h"
#include "render/PerspectiveView.h"
#include "terrain/CityTable.h"
#include "terrain/ElevationGrid.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"

namespace render::testing {

// The main view's panels at a client size.
inline void LayOutMainView(MainWindowState& state, int width, int height) {
    state.ClientWidth = static_cast<std::int16_t>(width);
    state.ClientHeight = static_cast<std::int16_t>(height);
    state.TopoRect = Rect16(91, 0, 366, 125);
    state.LocatorRect = Rect16(366, 0, 591, 125);
    state.View3DRect = Rect16(91, 125, width, height);
}

// A 80 x 60 3D panel at (91, 125) on a client 200 wide over a focus area of 4 x 4 cells at
// (100, 100), one cell a step, 25 miles wide, exaggeration 45 without auto-scale: five rows of
// five samples, few enough to work out the pixels by hand. Drifting, so that no status line
// covers the strip.
inline void LayOutSmallView(MainWindowState& state) {
    state.View3DRect = Rect16(91, 125, 171, 185);
    state.FocusRect = Rect16(100, 100, 104, 104);
    state.FocusWidthCells = 4;
    state.FocusHeightCells = 4;
    state.FocusRow = 102;
    state.FocusColumn = 102;
    state.FocusWidthMiles = 25;
    state.AutoScale = 0;
    state.Exaggeration = 45;
    state.Drifting = 1;
}

// The smallest rectangle holding every pixel of `a` that differs from `b` within columns
// [x0, x1) and rows [y0, y1); empty (1000, 1000, -1, -1) when none does.
inline Rect16 ChangedBounds(const gdi::Bitmap& a, const gdi::Bitmap& b, int x0, int y0, int x1,
                            int y1) {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return Rect16(left, top, right, bottom);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        liveBefore_ = gdi::CountLiveObjects();
        misusesBefore_ = gdi::MisuseCount();
        ResetProgram();
        InitPalettes(state);
        LayOutMainView(state, 587, 374);
        state.CandidateLatitude = state.SheetLatitude;
        state.CandidateLongitude = state.SheetLongitude;
        UpdateFocusArea(state);
        OpenClient(587, 374);
    }
    void TearDown() override {
        gdi::ReleaseSurfaceDC(dc);
        EXPECT_EQ(gdi::CountLiveObjects(), liveBefore_) << "drawing objects left behind";
        EXPECT_EQ(gdi::MisuseCount(), misusesBefore_) << "a drawing handle was misused";
    }

    // A fresh white client bitmap of that size to draw on.
    void OpenClient(int width, int height) {
        if (dc) gdi::ReleaseSurfaceDC(dc);
        client = gdi::Bitmap(width, height, colors::White);
        dc = gdi::CreateSurfaceDC(&client);
    }

    // Loads the bundled sheet with that north-west corner into the grid and the city table, as
    // the program's map loading does (without its notice and overview image).
    void LoadBundledSheet(int latitude, int longitude) {
        TempDirectory data;
        TempDirectory::CopyBundledData();
        ChooseSheet(static_cast<std::int16_t>(latitude - 3),
                    static_cast<std::int16_t>(longitude - 5), state.CandidateLatitude,
                    state.CandidateLongitude, state.Slots);
        state.SheetLatitude = state.CandidateLatitude;
        state.SheetLongitude = state.CandidateLongitude;
        DecodeSheetFiles(state.Slots);
        ASSERT_TRUE(ReadCityTable());
        UpdateFocusArea(state);
    }

    MainWindowState state;
    gdi::Bitmap client;
    HDC dc;

private:
    gdi::LiveObjects liveBefore_;
    int misusesBefore_ = 0;
};

// Draws the 3D view with chosen band settings, and puts the program's own back afterwards.
class BandedRenderTest : public RenderTest {
protected:
    void TearDown() override {
        gdi::SetBandedDrawing(saved);
        RenderTest::TearDown();
    }

    // The client after drawing the view with these settings.
    gdi::Bitmap Drawn(const gdi::BandedDrawing& settings) {
        gdi::SetBandedDrawing(settings);
        OpenClient(state.ClientWidth, state.ClientHeight);
        Draw3DView(dc, state);
        return client;
    }

    gdi::BandedDrawing saved = gdi::CurrentBandedDrawing();
};

}  // namespace render::testing
