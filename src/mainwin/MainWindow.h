#pragma once
// The main window: owns the state of a run (view state, options, palette choice, display mode and
// panel layout, drift state, the overview image) and answers the menu commands, the mouse, the
// change of size and the timer.

#include <cstdint>

#include "OverviewImage.h"
#include "gdi/GdiTypes.h"
#include "terrain/MapFileSlot.h"
#include "win/Window.h"

class TMainWindow : public TWindow {
public:
    TMainWindow(TWindowsObject* parent, const char* title);
    ~TMainWindow() override;

    void GetWindowClass(WNDCLASS& windowClass) override;
    void SetupWindow() override;
    void Paint(HDC dc, PAINTSTRUCT& ps) override;

    // Sets the panel rectangles from the display mode and the client size.
    void LayoutPanels();

    // Message handlers.
    void ButtonPressed(TMessage& msg);
    void ButtonDoubleClicked(TMessage& msg);
    void SizeChanged(TMessage& msg);
    void TimerTicked(TMessage& msg);

    // Command handlers, by menu command.
    void CmCopyToClipboard(TMessage& msg);
    void CmExit(TMessage& msg);
    void CmSpecifyLatLong(TMessage& msg);
    void CmSelectCity(TMessage& msg);
    void CmFocusDimensions(TMessage& msg);
    void CmExaggerateVerticalScale(TMessage& msg);
    void CmAddColors(TMessage& msg);
    void CmShowCities(TMessage& msg);
    void CmLatLongMarkings(TMessage& msg);
    void CmExpand3DDisplay(TMessage& msg);
    void CmExpandTopographicView(TMessage& msg);
    void CmReturnToMainView(TMessage& msg);
    void CmHelpIndex(TMessage& msg);
    void CmLoadCustomPalette(TMessage& msg);
    void CmAbout(TMessage& msg);
    void CmAutoScale(TMessage& msg);
    void CmHighContrastPalette(TMessage& msg);
    void CmNaturalPalette(TMessage& msg);
    void CmCustomPalette(TMessage& msg);
    void CmSaveCustomPalette(TMessage& msg);
    void CmShadingOnly(TMessage& msg);
    void CmDemo(TMessage& msg);

    // View state.
    std::int16_t SheetLatitude = 50;    // whole degrees N, north edge of the loaded sheet
    std::int16_t SheetLongitude = 125;  // whole degrees W, west edge of the loaded sheet
    std::int16_t CandidateLatitude = 0;
    std::int16_t CandidateLongitude = 0;
    MapFileSlots Slots{};
    std::int16_t FocusColumn = 300;  // grid cells
    std::int16_t FocusRow = 150;     // grid cells
    float FocusLatitude = 0.0f;      // degrees N
    float FocusLongitude = 0.0f;     // degrees W
    std::int16_t CloseUpRow = 0;     // grid row just past the selected cell; 0 = none
    std::int16_t CloseUpColumn = 0;  // grid column just past the selected cell; 0 = none
    std::int16_t FocusWidthMiles = 100;
    std::int16_t Exaggeration = 1;
    float VerticalScale = 0.0f;  // pixels per hundred feet in the 3D view

    // Client area size in pixels.
    std::int16_t ClientWidth = 0;
    std::int16_t ClientHeight = 0;

    // Texts exchanged with the latitude/longitude dialog.
    char LatitudeText[7] = {};
    char LongitudeText[7] = {};

    std::int16_t DriftDirection = 4;  // 0 north, 1 east, 2 south, 3 west, 4 stopped

    RECT FocusRect{};  // grid cells
    std::int16_t FocusWidthCells = 0;
    std::int16_t FocusHeightCells = 0;

    // Panel rectangles in client pixels.
    RECT View3DRect{};
    RECT LocatorRect{};
    RECT TopoRect{};

    // Colours of the 3D view.
    COLORREF LandFillColor = 0;
    COLORREF BackgroundColor = 0;
    COLORREF LineColor = 0;

    std::int16_t Drifting = 0;

    // Options (the Options menu toggles).
    std::int16_t ShowColors = 0;
    std::int16_t ShowCities = 0;
    std::int16_t ShowMarkings = 0;
    std::int16_t AutoScale = 0;

    std::int16_t HelpOpened = 0;

    // Palette choice.
    std::int16_t UseHighContrast = 0;
    std::int16_t UseNatural = 0;
    std::int16_t UseCustom = 0;

    // Display mode: both 0 is the main view.
    std::int16_t Expanded3D = 0;
    std::int16_t ExpandedTopo = 0;

    // Scratch of the drawing routines: what they replaced, restored by the same routine.
    HPEN SavedPen;
    HBRUSH SavedBrush;

    HMENU MenuHandle;

    // Scratch of the drawing routines: made and deleted by the same routine.
    HBITMAP ScratchBitmap;
    HFONT ScratchFont;

    OverviewImage Overview;

protected:
    bool Respond(TMessage& msg) override;

private:
    void SetDefaults();
    void RunStartUpSequence();

    static const win::ResponseTable<TMainWindow> Responses;
};
