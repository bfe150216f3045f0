// The demonstration: menu commands sent one after another to the main window and to a close-up
// window at a fixed place in eastern California, each followed by a caption and a pause of three
// to four seconds. It runs inside one command; the user cannot interrupt it.

#include <cstring>
#include <memory>

#include "CommandIds.h"
#include "MainWindow.h"
#include "closeup/CloseUpWindow.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "win/classlib/Application.h"
#include "win/classlib/MessageBox.h"
#include "win/messaging/Menu.h"
#include "win/messaging/Messages.h"
#include "win/messaging/Timers.h"
#include "win/widgets/DeviceContext.h"

namespace {

constexpr float DemoLatitude = 36.3f;
constexpr float DemoLongitude = 117.0f;
constexpr std::int16_t DemoFocusMiles = 65;
constexpr std::int16_t DemoExaggeration = 7;
constexpr DWORD PauseSeconds = 4;
constexpr COLORREF CaptionColor = 0x00000080;  // dark red

// Sets an option the demo changes directly, with its check mark, so the menu shows what is on.
void SetOption(const TMainWindow& window, std::int16_t& option, std::int16_t value, UINT command) {
    option = value;
    CheckMenuItem(window.MenuHandle, command, value ? MF_CHECKED : MF_UNCHECKED);
}

void SendCommand(const TWindowsObject& window, UINT command) {
    SendMessage(window.HWindow, WM_COMMAND, command, 0);
}

// Until the seconds of the tick count have moved on by four (or wrapped), waking once a second
// to look; nothing is handled meanwhile.
void PauseAfterCaption() {
    const DWORD start = GetTickCount() / 1000;
    while (GetTickCount() / 1000 - start < PauseSeconds)
        win::Pause(1000 - GetTickCount() % 1000);
}

// The red ramp shown when no custom palette was loaded or edited.
void FillUnsetCustomPalette() {
    if (CustomPalette[3] != White) return;
    for (std::size_t i = 0; i < CustomPalette.size(); ++i)
        CustomPalette[i] = static_cast<COLORREF>(i * 10);
}

}  // namespace

void TMainWindow::ShowDemoCaption(const char* text) {
    const HDC dc = GetDC(HWindow);
    const HFONT font = CreateFont(-22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    const HFONT oldFont = SelectObject(dc, font);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, White);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    SetTextColor(dc, CaptionColor);
    TextOut(dc, 110, ClientHeight - 40, text, static_cast<int>(std::strlen(text)));
    SelectObject(dc, oldFont);
    DeleteObject(font);
    ReleaseDC(HWindow, dc);
    PauseAfterCaption();
}

// Each step as the menu would give it, or as the Options menu's own toggles would set it.
void TMainWindow::RunDemo() {
    if (MessageBox(HWindow,
                   "This demo shows several ways of viewing eastern California with the Orovia.  "
                   "Press OK to begin.",
                   "Demonstration", MB_OKCANCEL) != IDOK)
        return;
    FocusWidthMiles = DemoFocusMiles;
    SetOption(*this, ShowCities, 0, cmd::ShowCities);
    SetOption(*this, ShowMarkings, 0, cmd::LatLongMarkings);
    SetOption(*this, ShowColors, 0, cmd::AddColors);
    SendCommand(*this, cmd::ReturnToMainView);
    GoToLocation(DemoLatitude, DemoLongitude);
    ShowDemoCaption(" main view ");
    SetOption(*this, AutoScale, 0, cmd::AutoScale);
    Exaggeration = DemoExaggeration;
    Redraw(Redraw3DView);
    ShowDemoCaption(" 3D vertical scale 7 : 1 ");
    SendCommand(*this, cmd::AddColors);
    ShowDemoCaption(" colors option on ");
    SendCommand(*this, cmd::NaturalPalette);
    ShowDemoCaption(" natural palette loaded ");
    SendCommand(*this, cmd::ExpandTopographicView);
    ShowDemoCaption(" topographic-only view ");
    SendCommand(*this, cmd::ShowCities);
    ShowDemoCaption(" cities option on ");
    SendCommand(*this, cmd::LatLongMarkings);
    ShowDemoCaption(" lat/long markings ");
    SendCommand(*this, cmd::ShowCities);
    ShowDemoCaption(" cities option off ");
    SendCommand(*this, cmd::ShadingOnly);
    ShowDemoCaption(" shading-only palette ");
    SendCommand(*this, cmd::LatLongMarkings);
    ShowDemoCaption(" lat/long markings off ");
    FillUnsetCustomPalette();
    SendCommand(*this, cmd::CustomPalette);
    ShowDemoCaption(" customized palette ");
    ShowDemoCloseUp();
    SendCommand(*this, cmd::HighContrastPalette);
    ShowDemoCaption(" hi-contrast palette ");
    SendCommand(*this, cmd::Expand3DDisplay);
    ShowDemoCaption(" 3D-only view, vertical scale 7 : 1 ");
    SendCommand(*this, cmd::AddColors);
    ShowDemoCaption(" colors option off ");
    SetOption(*this, AutoScale, 1, cmd::AutoScale);
    Redraw(Redraw3DView);
    ShowDemoCaption(" vertical scale 13 : 1 ");
    SendCommand(*this, cmd::ShowCities);
    ShowDemoCaption(" cities option on ");
    SendCommand(*this, cmd::ReturnToMainView);
    SendCommand(*this, cmd::ShowCities);
    ShowDemoCaption(" end of demo ");
}

// The cell of rows 130 to 189 and columns 250 to 309, opened in profiles and switched to
// colours (which draws it at once), then to profiles again, then closed.
void TMainWindow::ShowDemoCloseUp() {
    auto* closeUp = static_cast<TCloseUpWindow*>(
        GetModule()->MakeWindow(std::make_unique<TCloseUpWindow>(this, 36, 117, 190, 310)));
    if (!closeUp) return;
    closeUp->ContourMode = 1;
    SendCommand(*closeUp, cmd::ElevationColors);
    ShowDemoCaption(" close-up window        ");
    SendCommand(*closeUp, cmd::ContourLines);
    ShowDemoCaption(" close-up window, contours mode ");
    closeUp->CloseWindow();
}
