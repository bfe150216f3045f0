#include "ScreenComposition.h"

#include "Readouts.h"

namespace {
constexpr COLORREF Black = 0x00000000;
constexpr COLORREF White = 0x00FFFFFF;
}  // namespace

void ClearPanels(HDC dc, const MainWindowState& state) {
    DrawBox(dc, Black, White, state.TopoRect.left, 0, state.ClientWidth, state.ClientHeight);
    DrawBox(dc, Black, White, state.LocatorRect);
    DrawBox(dc, Black, White, state.TopoRect);
    DrawBox(dc, Black, White, state.View3DRect);
}
