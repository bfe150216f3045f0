#pragma once
// Drawing the views without a window: the state of a main window showing the default view (sheet
// 50 N 125 W, focus centre column 300, row 150, 100 miles; main-view panels in a 587 x 374 client
// area), a white client-sized bitmap with a surface DC on it, and program-wide state as a run
// starts. At the end every drawing object a test made must be gone and no handle misused.

#include <gtest/gtest.h>

#include <memory>

#include "ProgramReset.h"
#include "TempDirectory.h"
#include "TestColors.h"
#include "gdi/Bitmap.h"
#include "gdi/Diagnostics.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "palette/Palettes.h"
#include "render/ElevationColors.h"
#include "render/MainWindowState.h"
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

}  // namespace render::testing
