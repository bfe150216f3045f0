// The close-up window: construction and placement, paint, and the commands of its menu but the
// text export.

#include "CloseUpWindow.h"

#include <cstdio>

#include "CloseUpDrawing.h"
#include "CommandIds.h"
#include "gdi/Gdi.h"
#include "render/ClipboardCopy.h"
#include "win/messaging/Menu.h"
#include "win/widgets/DeviceContext.h"
#include "win/widgets/WindowScreen.h"

using win::OnCommand;

std::int16_t NextCloseUpX = 50;

void ResetCloseUpCascade() {
    NextCloseUpX = 50;
}

namespace {

constexpr std::int16_t CascadeStep = 50;
constexpr std::int16_t CascadeRight = 300;  // a window further right starts again at 100
constexpr std::int16_t CascadeRestart = 100;

// Outer size for a client area of exactly 300 x 300: a 1-pixel border each side, a 19-pixel
// caption and a 19-pixel menu bar.
constexpr int OuterWidth = 302;
constexpr int OuterHeight = 340;

}  // namespace

const win::ResponseTable<TCloseUpWindow> TCloseUpWindow::Responses{
    OnCommand(cmd::ElevationColors, &TCloseUpWindow::CmElevationColors),
    OnCommand(cmd::ContourLines, &TCloseUpWindow::CmContourLines),
    OnCommand(cmd::LatLongMarkings, &TCloseUpWindow::CmLatLongMarkings),
    OnCommand(cmd::CopyToClipboard, &TCloseUpWindow::CmCopyToClipboard),
    OnCommand(cmd::WriteDataToFile, &TCloseUpWindow::CmWriteDataToFile),
    OnCommand(cmd::CloseWindow, &TCloseUpWindow::CmCloseWindow),
};

bool TCloseUpWindow::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TWindow::Respond(msg);
}

TCloseUpWindow::TCloseUpWindow(TWindowsObject* parent, int latitude, int longitude, int rowEnd,
                               int columnEnd)
    : TWindow(parent, "Close-Up") {
    DisableAutoCreate();
    // Owned by the main window (so it stays above it and closes with it), with a caption and a
    // system menu, no sizing frame.
    Attr.Style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AssignMenu("Closeupmnu");
    NextCloseUpX = static_cast<std::int16_t>(NextCloseUpX + CascadeStep);
    if (NextCloseUpX > CascadeRight) NextCloseUpX = CascadeRestart;
    Attr.X = NextCloseUpX;
    Attr.Y = 100 - latitude;
    Attr.W = OuterWidth;
    Attr.H = OuterHeight;
    RowEnd = static_cast<std::int16_t>(rowEnd);
    ColumnEnd = static_cast<std::int16_t>(columnEnd);
    Latitude = static_cast<std::int16_t>(latitude);
    Longitude = static_cast<std::int16_t>(longitude);
    ShowMarkings = 0;
    ContourMode = 0;
    char caption[40];
    std::snprintf(caption, sizeof caption, "Close-Up:   %d N, %d W", Latitude, Longitude);
    SetCaption(caption);
}

void TCloseUpWindow::Paint(HDC dc, PAINTSTRUCT&) {
    DrawCloseUp(*this, dc, false);
}

void TCloseUpWindow::RedrawPicture(bool markingsOnly) {
    const HDC dc = GetDC(HWindow);
    DrawCloseUp(*this, dc, markingsOnly);
    ReleaseDC(HWindow, dc);
}

void TCloseUpWindow::CmElevationColors(TMessage&) {
    const HMENU menu = GetMenu(HWindow);
    if (!ContourMode) return;
    ContourMode = 0;
    CheckMenuItem(menu, cmd::ContourLines, MF_UNCHECKED);
    CheckMenuItem(menu, cmd::ElevationColors, MF_CHECKED);
    RedrawPicture(false);
}

void TCloseUpWindow::CmContourLines(TMessage&) {
    const HMENU menu = GetMenu(HWindow);
    if (ContourMode) return;
    ContourMode = 1;
    CheckMenuItem(menu, cmd::ContourLines, MF_CHECKED);
    CheckMenuItem(menu, cmd::ElevationColors, MF_UNCHECKED);
    RedrawPicture(false);
}

// Switching on draws the markings over the picture shown; switching off draws it all again.
void TCloseUpWindow::CmLatLongMarkings(TMessage&) {
    const HMENU menu = GetMenu(HWindow);
    ShowMarkings = ShowMarkings ? 0 : 1;
    CheckMenuItem(menu, cmd::LatLongMarkings, ShowMarkings ? MF_CHECKED : MF_UNCHECKED);
    RedrawPicture(ShowMarkings != 0);
}

// The 300 x 300 picture from the client area's top-left corner.
void TCloseUpWindow::CmCopyToClipboard(TMessage&) {
    CopyClientBlockToClipboard(HWindow, 0, CloseUpPicture, CloseUpPicture);
}

void TCloseUpWindow::CmCloseWindow(TMessage&) {
    CloseWindow();
}
