#include "ScreenComposition.h"

#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "render/Readouts.h"
#include "win/classlib/Application.h"
#include "win/widgets/ResourceLoader.h"

void CopyResourcePicture(HDC dc, int bitmapId, int x, int y, int width, int height) {
    const HBITMAP picture = LoadBitmap(ProgramInstance(), bitmapId);
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP old = SelectObject(memory, picture);
    BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
}

void ClearPanels(HDC dc, const MainWindowState& state) {
    // The box over the whole display area comes first; drawn later, it would cover the panels'
    // frames.
    DrawBox(dc, Black, White, state.TopoRect.left, 0, state.ClientWidth, state.ClientHeight);
    DrawBox(dc, Black, White, state.LocatorRect);
    DrawBox(dc, Black, White, state.TopoRect);
    DrawBox(dc, Black, White, state.View3DRect);
}
