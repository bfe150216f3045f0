#include "MainWindow.h"

#include <cstring>

#include "CommandIds.h"
#include "gdi/Gdi.h"
#include "win/Application.h"
#include "win/DeviceContext.h"
#include "win/Menu.h"
#include "win/ResourceLoader.h"

using win::OnCommand;
using win::OnMessage;

const win::ResponseTable<TMainWindow> TMainWindow::Responses{
    OnMessage(WM_LBUTTONDOWN, &TMainWindow::ButtonPressed),
    OnMessage(WM_LBUTTONDBLCLK, &TMainWindow::ButtonDoubleClicked),
    OnMessage(WM_SIZE, &TMainWindow::SizeChanged),
    OnMessage(WM_TIMER, &TMainWindow::TimerTicked),
    OnCommand(cmd::CopyToClipboard, &TMainWindow::CmCopyToClipboard),
    OnCommand(cmd::Exit, &TMainWindow::CmExit),
    OnCommand(cmd::SpecifyLatLong, &TMainWindow::CmSpecifyLatLong),
    OnCommand(cmd::SelectCity, &TMainWindow::CmSelectCity),
    OnCommand(cmd::FocusDimensions, &TMainWindow::CmFocusDimensions),
    OnCommand(cmd::ExaggerateVerticalScale, &TMainWindow::CmExaggerateVerticalScale),
    OnCommand(cmd::AddColors, &TMainWindow::CmAddColors),
    OnCommand(cmd::ShowCities, &TMainWindow::CmShowCities),
    OnCommand(cmd::LatLongMarkings, &TMainWindow::CmLatLongMarkings),
    OnCommand(cmd::Expand3DDisplay, &TMainWindow::CmExpand3DDisplay),
    OnCommand(cmd::ExpandTopographicView, &TMainWindow::CmExpandTopographicView),
    OnCommand(cmd::ReturnToMainView, &TMainWindow::CmReturnToMainView),
    OnCommand(cmd::HelpIndex, &TMainWindow::CmHelpIndex),
    OnCommand(cmd::LoadCustomPalette, &TMainWindow::CmLoadCustomPalette),
    OnCommand(cmd::About, &TMainWindow::CmAbout),
    OnCommand(cmd::AutoScale, &TMainWindow::CmAutoScale),
    OnCommand(cmd::HighContrastPalette, &TMainWindow::CmHighContrastPalette),
    OnCommand(cmd::NaturalPalette, &TMainWindow::CmNaturalPalette),
    OnCommand(cmd::CustomPalette, &TMainWindow::CmCustomPalette),
    OnCommand(cmd::SaveCustomPalette, &TMainWindow::CmSaveCustomPalette),
    OnCommand(cmd::ShadingOnly, &TMainWindow::CmShadingOnly),
    OnCommand(cmd::Demo, &TMainWindow::CmDemo),
};

bool TMainWindow::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TWindow::Respond(msg);
}

TMainWindow::TMainWindow(TWindowsObject* parent, const char* title) : TWindow(parent, title) {
    AssignMenu("zelk");
    Attr.X = 10;
    Attr.Y = 50;
    Attr.W = 595;
    Attr.H = 420;
    SetDefaults();

    // Built before the window exists, so this surface is the screen's.
    HDC screen = GetDC(HWindow);
    Overview = CreateOverviewImage(screen);
    ReleaseDC(HWindow, screen);

    RunStartUpSequence();
}

TMainWindow::~TMainWindow() {
    ReleaseOverviewImage(Overview);
}

void TMainWindow::SetDefaults() {
    // The client size of the 595 x 420 window with its frame, caption and menu bar, until the
    // first size message.
    ClientWidth = 587;
    ClientHeight = 374;

    ShowColors = 0;
    ShowCities = 0;
    Drifting = 0;
    ShowMarkings = 0;
    AutoScale = 1;
    Expanded3D = 0;
    ExpandedTopo = 0;
    HelpOpened = 0;
    DriftDirection = 4;

    std::memset(LatitudeText, 0, sizeof LatitudeText);
    std::memset(LongitudeText, 0, sizeof LongitudeText);
    std::strcpy(LatitudeText, "0");
    std::strcpy(LongitudeText, "0");

    LandFillColor = 0x00C0C0C0;
    LineColor = 0x00000000;
    BackgroundColor = 0x00FFFFFF;
}

void TMainWindow::RunStartUpSequence() {
    // 1. Palettes: the high-contrast palette is the first choice.
    UseHighContrast = 1;
    UseNatural = 0;
    UseCustom = 0;
    // 2. Settings file: not read yet; the view state keeps the defaults of a missing file.
    // 3. Sheet choice for the stored sheet: not made yet; the candidate is the sheet origin.
    CandidateLatitude = SheetLatitude;
    CandidateLongitude = SheetLongitude;
    CloseUpRow = 0;
    CloseUpColumn = 0;
    // 4. Panel layout.
    LayoutPanels();
    // 5. Focus area, 6. first map load: not made yet.
}

void TMainWindow::GetWindowClass(WNDCLASS& windowClass) {
    TWindow::GetWindowClass(windowClass);
    windowClass.hIcon =
        LoadIcon(GetApplication() ? GetApplication()->hInstance : HINSTANCE{}, "ZELK");
    windowClass.style |= CS_DBLCLKS | CS_BYTEALIGNWINDOW;
}

void TMainWindow::SetupWindow() {
    TWindow::SetupWindow();
    MenuHandle = GetMenu(HWindow);
    EnableMenuItem(MenuHandle, cmd::ReturnToMainView, MF_DISABLED | MF_GRAYED);
    EnableMenuItem(MenuHandle, cmd::Expand3DDisplay, MF_ENABLED);
    EnableMenuItem(MenuHandle, cmd::ExpandTopographicView, MF_ENABLED);
    if (AutoScale) CheckMenuItem(MenuHandle, cmd::AutoScale, MF_CHECKED);
    if (UseHighContrast) CheckMenuItem(MenuHandle, cmd::HighContrastPalette, MF_CHECKED);
}

void TMainWindow::Paint(HDC dc, PAINTSTRUCT&) {
    // The panels are drawn here once the screen composition exists; until then the whole client
    // area shows plain white.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, 0, 0, ClientWidth + 1, ClientHeight + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

void TMainWindow::ButtonPressed(TMessage&) {}

void TMainWindow::ButtonDoubleClicked(TMessage&) {}

void TMainWindow::TimerTicked(TMessage&) {}
