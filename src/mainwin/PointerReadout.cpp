// The pointer readout: resting or moving the pointer over the topographic map (in the main view
// and in the expanded map) shows beside it where the sample under it lies and how high the
// ground stands there. Anywhere else nothing is shown. The text stands in a window of its own,
// so the client area keeps the pixels the views drew.

#include <optional>
#include <string>

#include "MainWindow.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GridArithmetic.h"
#include "view/GroundText.h"
#include "win/widgets/PointerTip.h"

namespace {

// The grid sample under client pixel (x, y) of the map panel, as a press there finds it.
std::optional<std::string> GroundUnder(const MainWindowState& state, int x, int y) {
    const Rect16& map = state.TopoRect;
    if (state.Expanded3D || x < map.left || x >= map.right || y < map.top || y >= map.bottom)
        return std::nullopt;
    const int row = Truncate((y - map.top) * 300.0 / (map.bottom - map.top));
    const int column = Truncate((x - map.left) * 600.0 / (map.right - map.left));
    // A raw read: the readout must not move the carry value the views' reads depend on.
    const ElevationCode code = ProgramElevationGrid().Raw(row, column);
    return GroundText(state.SheetLatitude, state.SheetLongitude, row, column, code);
}

}  // namespace

void TMainWindow::PointerMoved(TMessage& msg) {
    const int x = static_cast<std::int16_t>(msg.LParamLo());
    const int y = static_cast<std::int16_t>(msg.LParamHi());
    if ((msg.WParam & MK_LBUTTON) && DragTurn(x)) return;
    if ((msg.WParam & MK_SHIFT) && Shading.Active()) FollowWithViewshed(x, y);
    if (const auto text = GroundUnder(*this, x, y)) {
        ShowPointerTip(HWindow, x, y, *text);
    } else {
        HidePointerTip(HWindow);
    }
}
