#include "ClipboardCopy.h"

#include "gdi/Gdi.h"
#include "win/widgets/Clipboard.h"
#include "win/widgets/DeviceContext.h"

void CopyClientBlockToClipboard(HWND window, int left, int width, int height) {
    OpenClipboard(window);
    // Emptying also makes `window` the clipboard's owner, so it has to come before the new data is
    // set.
    EmptyClipboard();
    const HDC dc = GetDC(window);
    const HDC memory = CreateCompatibleDC(dc);
    if (const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height)) {
        const HBITMAP old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, dc, left, 0, SRCCOPY);
        // The clipboard deletes what it owns, which a selected bitmap must not be.
        SelectObject(memory, old);
        if (!SetClipboardData(CF_BITMAP, bitmap)) DeleteObject(bitmap);
    }
    CloseClipboard();
    DeleteDC(memory);
    ReleaseDC(window, dc);
}
