#include "LocatorMap.h"
#include "ScreenComposition.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "win/classlib/Application.h"
#include "win/widgets/ResourceLoader.h"

namespace {

constexpr int LocatorPicture = 101;
constexpr int ShownWidth = 224;
constexpr int ShownHeight = 125;
// The map's scale: 225 pixels for 60 degrees of longitude from 125 W, 125 for 25 of latitude
// from 50 N. A sheet's frame is 10 x 5 degrees.
constexpr int FrameWidth = 37;
// Ten degrees of longitude give 10 * 225 / 60 = 37 whole pixels for the width above, and five of
// latitude give 5 * 125 / 25 = 25 here.
constexpr int FrameHeight = 25;

void DrawSheetFrame(HDC dc, const Rect16& panel, int style, int latitude, int longitude) {
    const HPEN pen = CreatePen(style, 1, Red);
    const HPEN old = SelectObject(dc, pen);
    // Multiplying before dividing keeps the precision in whole numbers: longitude 95 gives 30 *
    // 225 / 60 = 112, while 225 / 60 taken first would be cut to 3 and give 90.
    const int x = (125 - longitude) * 225 / 60;
    const int y = (50 - latitude) * 125 / 25;
    if (x < 225 && y < 125) {
        Rectangle(dc, panel.left + x, panel.top + y, panel.left + x + FrameWidth,
                  panel.top + y + FrameHeight);
    }
    // The pen has to leave the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void DrawLocatorMap(HDC dc, const MainWindowState& state) {
    const Rect16& panel = state.LocatorRect;
    CopyResourcePicture(dc, LocatorPicture, panel.left, panel.top, ShownWidth, ShownHeight);
    // Rectangle fills its inside with the current brush; the null brush lets the map show through
    // the frames.
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    DrawSheetFrame(dc, panel, PS_SOLID, state.SheetLatitude, state.SheetLongitude);
    if (state.CandidateLatitude != state.SheetLatitude ||
        state.CandidateLongitude != state.SheetLongitude)
        DrawSheetFrame(dc, panel, PS_DOT, state.CandidateLatitude, state.CandidateLongitude);
    SelectObject(dc, oldBrush);
}
