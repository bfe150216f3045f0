/*
 * Wraps a caller's drawing in a temporary font and pen, with the text settings that go with them.
 */
#include "MarkingStyle.h"

#include "gdi/Gdi.h"
#include "palette/Colors.h"

void DrawInMarkingStyle(HDC dc, const char* face, const std::function<void()>& draw) {
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face);
    const HFONT oldFont = SelectObject(dc, font);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, Black);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    SetTextColor(dc, White);
    const HPEN pen = CreatePen(PS_SOLID, 1, White);
    const HPEN oldPen = SelectObject(dc, pen);
    draw();
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    // Both objects leave `dc` before they are deleted, since a drawing object must not be deleted
    // while selected.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPen);
    DeleteObject(font);
    DeleteObject(pen);
}
