#include "MainWindow.h"

#include <memory>

#include "CommandIds.h"
#include "closeup/CloseUpWindow.h"
#include "gdi/Gdi.h"
#include "mainwin/MapLoading.h"
#include "win/classlib/Application.h"
#include "win/messaging/Menu.h"
#include "win/messaging/Messages.h"
#include "win/widgets/DeviceContext.h"
#include "win/widgets/Magnification.h"
#include "win/widgets/ResourceLoader.h"
#include "win/widgets/WindowScreen.h"

using win::OnCommand;
using win::OnMessage;

const win::ResponseTable<TMainWindow> TMainWindow::Responses{
    OnMessage(WM_LBUTTONDOWN, &TMainWindow::ButtonPressed),
    OnMessage(WM_LBUTTONDBLCLK, &TMainWindow::ButtonDoubleClicked),
    OnMessage(WM_LBUTTONUP, &TMainWindow::ButtonReleased),
    OnMessage(ShowTurnMessage, &TMainWindow::TurnShowDue),
    OnMessage(WM_SIZE, &TMainWindow::SizeChanged),
    OnMessage(WM_TIMER, &TMainWindow::TimerTicked),
    OnMessage(WM_KEYDOWN, &TMainWindow::KeyPressed),
    OnMessage(WM_MOUSEMOVE, &TMainWindow::PointerMoved),
    OnMessage(WM_CLOSE, &TMainWindow::CloseRequested),
    OnMessage(WM_FOLLOWPOINTER, &TMainWindow::FollowPointer),
    // File
    OnCommand(cmd::CopyToClipboard, &TMainWindow::CmCopyToClipboard),
    OnCommand(cmd::Exit, &TMainWindow::CmExit),
    // Display
    OnCommand(cmd::Expand3DDisplay, &TMainWindow::CmExpand3DDisplay),
    OnCommand(cmd::ExpandTopographicView, &TMainWindow::CmExpandTopographicView),
    OnCommand(cmd::ReturnToMainView, &TMainWindow::CmReturnToMainView),
    // Location
    OnCommand(cmd::SelectCity, &TMainWindow::CmSelectCity),
    OnCommand(cmd::SpecifyLatLong, &TMainWindow::CmSpecifyLatLong),
    // Options
    OnCommand(cmd::FocusDimensions, &TMainWindow::CmFocusDimensions),
    OnCommand(cmd::ExaggerateVerticalScale, &TMainWindow::CmExaggerateVerticalScale),
    OnCommand(cmd::AddColors, &TMainWindow::CmAddColors),
    OnCommand(cmd::ShowCities, &TMainWindow::CmShowCities),
    OnCommand(cmd::AutoScale, &TMainWindow::CmAutoScale),
    OnCommand(cmd::LatLongMarkings, &TMainWindow::CmLatLongMarkings),
    // Palette
    OnCommand(cmd::HighContrastPalette, &TMainWindow::CmHighContrastPalette),
    OnCommand(cmd::NaturalPalette, &TMainWindow::CmNaturalPalette),
    OnCommand(cmd::CustomPalette, &TMainWindow::CmCustomPalette),
    OnCommand(cmd::LoadCustomPalette, &TMainWindow::CmLoadCustomPalette),
    OnCommand(cmd::SaveCustomPalette, &TMainWindow::CmSaveCustomPalette),
    OnCommand(cmd::ShadingOnly, &TMainWindow::CmShadingOnly),
    // Terrain
    OnCommand(cmd::FindPlace, &TMainWindow::CmFindPlace),
    OnCommand(cmd::Hillshade, &TMainWindow::CmHillshade),
    OnCommand(cmd::ContourInterval, &TMainWindow::CmContourInterval),
    // Help
    OnCommand(cmd::HelpIndex, &TMainWindow::CmHelpIndex),
    OnCommand(cmd::Demo, &TMainWindow::CmDemo),
    OnCommand(cmd::About, &TMainWindow::CmAbout),
    // Terrain
    OnCommand(cmd::DrawPath, &TMainWindow::CmDrawPath),
    OnCommand(cmd::OpenTrack, &TMainWindow::CmOpenTrack),
    OnCommand(cmd::ClearPath, &TMainWindow::CmClearPath),
    OnCommand(cmd::Viewshed, &TMainWindow::CmViewshed),
    OnCommand(cmd::ObserverHeight, &TMainWindow::CmObserverHeight),
    OnCommand(cmd::ClearViewshed, &TMainWindow::CmClearViewshed),
};

bool TMainWindow::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TWindow::Respond(msg);
}

TMainWindow::TMainWindow(TWindowsObject* parent, const char* title, std::optional<int> startZoom)
    : TWindow(parent, title), startZoom_(startZoom) {
    AssignMenu("zelk");
    Attr.X = 10;
    Attr.Y = 50;
    Attr.W = 595;
    Attr.H = 420;
    // The other defaults (client size, options, display mode, drift, texts, the 3D view's
    // colours) come with MainWindowState.

    // Built before the window exists, so this surface is the screen's.
    HDC screen = GetDC(HWindow);
    Overview = CreateOverviewImage(screen);
    ReleaseDC(HWindow, screen);

    RunStartUpSequence();
}

TMainWindow::~TMainWindow() {
    ReleaseOverviewImage(Overview);
}

void TMainWindow::GetWindowClass(WNDCLASS& windowClass) {
    TWindow::GetWindowClass(windowClass);
    windowClass.hIcon = LoadIcon(ProgramInstance(), "ZELK");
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
    if (ShowHillshade) CheckMenuItem(MenuHandle, cmd::Hillshade, MF_CHECKED);

    // The first map is loaded once the window shows, so that its start-up picture is seen there
    // while the files are read; the first paint then draws every panel over it.
    SetMagnification(HWindow, StartMagnification());
    const TApplication* app = GetApplication();
    ShowWindow(HWindow, app ? app->nCmdShow : SW_SHOWNORMAL);
    LoadMap(true, *this, HWindow, Overview.surface);
    // A message box of the load (no city file) lets the first paint run before the overview
    // image is built; the panels are painted again from the loaded map. Without one the paint
    // still waits and this asks for nothing more.
    InvalidateRect(HWindow, nullptr, false);
}

// Opens a close-up window of the cell the press before the double click selected; its latitude
// and longitude are those of the cell's south-east corner.
void TMainWindow::ButtonDoubleClicked(TMessage& msg) {
    if (Path.drawing) return EndPathDrawing(true);
    if (!ExpandedTopo || msg.LParamLo() <= TopoRect.left) return;
    const int latitude = SheetLatitude - CloseUpRow / CloseUpSamples;
    const int longitude = SheetLongitude - CloseUpColumn / CloseUpSamples;
    GetModule()->MakeWindow(
        std::make_unique<TCloseUpWindow>(this, latitude, longitude, CloseUpRow, CloseUpColumn));
}

void TMainWindow::CloseRequested(TMessage& msg) {
    // The close box, Alt+F4 or the window manager: the view is kept as File > Exit keeps it.
    CmExit(msg);
}
