#include "MapLoading.h"

#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "render/OverviewImage.h"
#include "render/Readouts.h"
#include "render/ReliefShading.h"
#include "terrain/CityTable.h"
#include "terrain/MapFileDecoder.h"
#include "win/classlib/MessageBox.h"
#include "win/widgets/Cursor.h"
#include "win/widgets/DeviceContext.h"

namespace {

constexpr int SplashWidth = 240;
constexpr int SplashHeight = 160;
constexpr int SplashX = 170;
constexpr int SplashY = 100;

// In the expanded topographic view: a white box in the middle of the client area.
void DrawReadingBox(HDC dc, const MainWindowState& state) {
    const int w = state.ClientWidth;
    const int h = state.ClientHeight;
    DrawBox(dc, Black, White, w / 2 - 100, h / 2 - 70, w / 2 + 100, h / 2 + 70);
    const HFONT font = CreateFont(-16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    const HFONT oldFont = SelectObject(dc, font);
    SetTextAlign(dc, TA_CENTER | TA_BASELINE);
    SetTextColor(dc, DarkRed);
    TextOut(dc, w / 2, h / 2, "reading in new map...");
    // The font has to leave the DC before it is deleted, since GDI objects must not be deleted
    // while selected.
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

// In the other modes: the two terrain panels boxed white, one pixel wider on each side.
void DrawReadingPanels(HDC dc, const MainWindowState& state) {
    for (const Rect16& panel : {state.TopoRect, state.View3DRect})
        DrawBox(dc, Black, White, panel.left - 1, panel.top - 1, panel.right + 2, panel.bottom + 2);
    ShowStatus(dc, "reading in", " new map...");
}

void TellReading(HWND window, const MainWindowState& state) {
    const HDC dc = GetDC(window);
    if (state.ExpandedTopo)
        DrawReadingBox(dc, state);
    else
        DrawReadingPanels(dc, state);
    ReleaseDC(window, dc);
}

void FillBanner(HDC dc) {
    // BLACKNESS takes no source pixels, so a null source DC is enough here.
    BitBlt(dc, 0, 0, SplashWidth, SplashHeight, HDC{}, 0, 0, BLACKNESS);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    const HBRUSH black = CreateSolidBrush(Black);
    const HBRUSH oldBrush = SelectObject(dc, black);
    Rectangle(dc, 0, 0, SplashWidth, SplashHeight);
    // Grey bands darkening downwards, each overlapping the one above by 3 rows.
    for (int y = 80; y <= 130; y += 10) {
        // The grey level falls as y grows: 70 for the first band at y 80, 20 for the last at y
        // 130.
        const int g = 150 - y;
        const HBRUSH band = CreateSolidBrush(RGB(g, g, g));
        SelectObject(dc, band);
        Rectangle(dc, 0, y, SplashWidth, y + 13);
        // Putting the black brush back frees the band's brush for deletion, and after the last
        // band it leaves black selected to fill the three polygons.
        SelectObject(dc, black);
        DeleteObject(band);
    }
    // Black peaks hanging from the top of the bands.
    const POINT west[] = {{0, 80}, {60, 80}, {0, 120}};
    const POINT middle[] = {{60, 80}, {135, 80}, {90, 110}};
    const POINT east[] = {{115, 80}, {240, 80}, {240, 100}, {160, 130}};
    Polygon(dc, west, 3);
    Polygon(dc, middle, 3);
    Polygon(dc, east, 4);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(black);
}

}  // namespace

void DrawSplash(HWND window, const char* first, const char* second, const char* third) {
    const HDC dc = GetDC(window);
    const HDC banner = CreateCompatibleDC(dc);
    // The bitmap is made from the window's DC, not from `banner`: a new memory DC holds a
    // monochrome bitmap, and one compatible with it would lose the greys.
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, SplashWidth, SplashHeight);
    const HBITMAP oldBitmap = SelectObject(banner, bitmap);
    FillBanner(banner);

    const HFONT font = CreateFont(-16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    const HFONT oldFont = SelectObject(banner, font);
    // Without this each line of text would paint its own background box over the banner.
    SetBkMode(banner, TRANSPARENT);
    SetTextAlign(banner, TA_LEFT | TA_TOP);
    SetTextColor(banner, White);
    TextOut(banner, 7, 6, std::string_view(first));
    TextOut(banner, 7, 24, std::string_view(second));
    TextOut(banner, 7, 43, std::string_view(third));
    BitBlt(dc, SplashX, SplashY, SplashWidth, SplashHeight, banner, 0, 0, SRCCOPY);

    // Clean-up runs backwards: font and bitmap are each replaced by the earlier object before
    // being deleted, and the memory DC goes after both.
    SelectObject(banner, oldFont);
    DeleteObject(font);
    SelectObject(banner, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(banner);
    ReleaseDC(window, dc);
}

void LoadMap(bool atStartUp, const MainWindowState& state, HWND window, HDC overview) {
    const HCURSOR oldCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    if (atStartUp)
        DrawSplash(window, "Orovia : Western United States", "           version 1.3",
                   "     reading the map...");
    else
        TellReading(window, state);
    DecodeSheetFiles(state.Slots);
    if (!ReadCityTable()) MessageBox(window, "Unable to locate city data file.", "Error", MB_OK);
    RebuildOverview(overview, -1, ReliefShade(state), state.Blend);
    SetCursor(oldCursor);
}
