#pragma once
// The main window: owns the state of a run (MainWindowState: view state, options, palette choice,
// display mode and panel layout, drift) and the overview image, and answers the menu commands,
// the mouse, the change of size and the timer. Drawing lives with the parts that own it; this
// class decides what is drawn when.

#include <cstdint>
#include <optional>

#include "ViewshedShading.h"
#include "palette/Palettes.h"
#include "render/MainWindowState.h"
#include "render/OverviewImage.h"
#include "render/ShownPath.h"
#include "win/classlib/Window.h"

struct CityRecord;

// The groups of panels that can be drawn again on request.
enum RedrawCode : std::int16_t {
    RedrawPanels = 0,        // clear the panels, then the locator map
    RedrawTopoView = 1,      // the topographic view, unless the 3D view is expanded
    Redraw3DView = 2,        // the readouts and the 3D view, unless the map is expanded
    RedrawControlStrip = 3,  // the control strip: panel and readouts, or the colour legend
    RedrawFocusFrame = 4,    // the focus frame by exclusive-or, main view only
    RedrawCellMarker = 5,    // the cell marker by exclusive-or, expanded map only
};

// The ways the focus area drifts or steps, as DriftDirection holds them.
enum DriftCourse : std::int16_t {
    DriftNorth = 0,
    DriftEast = 1,
    DriftSouth = 2,
    DriftWest = 3,
    DriftStopped = 4,
};

class TMainWindow : public TWindow, public MainWindowState {
public:
    // startZoom: the magnification asked for on the command line for this run; none: the one
    // kept last.
    TMainWindow(TWindowsObject* parent, const char* title,
                std::optional<int> startZoom = std::nullopt);
    ~TMainWindow() override;

    void GetWindowClass(WNDCLASS& windowClass) override;
    // Sets the menu states, then shows the window and loads the first map in it.
    void SetupWindow() override;
    void Paint(HDC dc, PAINTSTRUCT& ps) override;

    // Sets the panel rectangles from the display mode and the client size.
    void LayoutPanels();
    // Draws one group of panels at once on the window's surface; other codes draw nothing.
    void Redraw(std::int16_t code);
    // The focus area from the focus centre and width; reaching an edge stops a drift.
    void UpdateFocusArea();
    // Starts (0 north, 1 east, 2 south, 3 west), turns or stops (4) the drift.
    void SetDrift(std::int16_t direction);
    // Moves the focus one drift step and redraws the frame, the readouts and the 3D view.
    void DriftStep();
    // One drift step in `direction` (0 north to 3 west), with the same redraws.
    void StepFocus(std::int16_t direction);
    // Makes the 3D view look the given way, shows it on the compass, redraws the view and keeps
    // the choice for the next start.
    void TurnView(ViewDirection direction);
    // Turns the 3D view to a heading (degrees clockwise from north) and shows it when the
    // message loop next runs: headings asked for meanwhile are shown in one drawing, the newest
    // winning, so turning never falls behind the keys or the mouse.
    void TurnViewTo(double degrees);
    // A heading asked for is waiting to be shown.
    bool TurnShowPending() const { return turnShowPending_; }
    // Shows every client pixel as a factor x factor block (1 to 4) and keeps the choice for the
    // next start.
    void Magnify(int factor);

    // Moves the focus area to a latitude and longitude (degrees N and W), loading the sheet that
    // serves them when it is another; a position east of every sheet moves nothing.
    void GoToLocation(float latitude, float longitude);
    // Goes to a city table entry as Select City does: its hundredths of a degree as floats.
    void GoToCity(const CityRecord& city);
    // Runs Find Place and goes to the place or position it ends on.
    void FindPlace();

    // Puts a palette choice into force: fills the current palette, rebuilds the overview image
    // (every pixel for band -1, else only that band's) and redraws the views that show it.
    void ApplyPalette(PaletteKind kind, std::int16_t band);
    // A colour accepted for one legend swatch: it goes into the current and the custom palette,
    // the custom palette becomes the choice, and only that band is recoloured.
    void SetBandColor(std::int16_t index, COLORREF color);

    // Turns the map's hillshade on or off, or sets the contour interval in feet (0: none),
    // redraws what shows it and keeps the choice for the next start (ReliefOptions.cpp).
    void SetHillshade(bool on);
    void SetContourInterval(int feet);

    // Shades on the map what cannot be seen from a latitude and longitude (degrees N and W) of
    // the loaded sheet, as a press on the map after Terrain > Viewshed does; false, and nothing
    // shown, for a position off the sheet.
    bool ShowViewshedAt(double latitude, double longitudeWest);

    // The demonstration, after the user agrees to it; it leaves the state it reached.
    void RunDemo();
    // Writes a caption at the foot of the display area and pauses three to four seconds.
    void ShowDemoCaption(const char* text);

    // Message handlers.
    void ButtonPressed(TMessage& msg);
    void ButtonDoubleClicked(TMessage& msg);
    // Ends a drag across the 3D view.
    void ButtonReleased(TMessage& msg);
    // Shows the newest heading asked for (posted by TurnViewTo).
    void TurnShowDue(TMessage& msg);
    void SizeChanged(TMessage& msg);
    void TimerTicked(TMessage& msg);
    // The arrows move the focus one drift step, [ and ] turn the 3D view; Escape stops a drift.
    void KeyPressed(TMessage& msg);
    // Over the topographic map, the place and height of the ground under the pointer beside it.
    void PointerMoved(TMessage& msg);
    // Closing the window through its frame is the same request as Exit.
    void CloseRequested(TMessage& msg);
    // The newest pointer position moved to with Shift carries the viewshed's observer.
    void FollowPointer(TMessage& msg);

    // Command handlers, by menu, in the menu's order; each menu's in the file of its name.
    // File (FileCommands.cpp)
    void CmCopyToClipboard(TMessage& msg);
    void CmExit(TMessage& msg);
    // Display (DisplayCommands.cpp)
    void CmExpand3DDisplay(TMessage& msg);
    void CmExpandTopographicView(TMessage& msg);
    void CmReturnToMainView(TMessage& msg);
    // Location (LocationCommands.cpp)
    void CmSelectCity(TMessage& msg);
    void CmSpecifyLatLong(TMessage& msg);
    // Options (OptionsCommands.cpp)
    void CmFocusDimensions(TMessage& msg);
    void CmExaggerateVerticalScale(TMessage& msg);
    void CmAddColors(TMessage& msg);
    void CmShowCities(TMessage& msg);
    void CmAutoScale(TMessage& msg);
    void CmLatLongMarkings(TMessage& msg);
    // Palette (PaletteCommands.cpp)
    void CmHighContrastPalette(TMessage& msg);
    void CmNaturalPalette(TMessage& msg);
    void CmCustomPalette(TMessage& msg);
    void CmLoadCustomPalette(TMessage& msg);
    void CmSaveCustomPalette(TMessage& msg);
    void CmShadingOnly(TMessage& msg);
    // Terrain (TerrainCommands.cpp)
    void CmFindPlace(TMessage& msg);
    void CmDrawPath(TMessage& msg);
    void CmOpenTrack(TMessage& msg);
    void CmClearPath(TMessage& msg);
    void CmViewshed(TMessage& msg);
    void CmObserverHeight(TMessage& msg);
    void CmClearViewshed(TMessage& msg);
    void CmHillshade(TMessage& msg);
    void CmContourInterval(TMessage& msg);
    // Help (HelpCommands.cpp)
    void CmHelpIndex(TMessage& msg);
    void CmDemo(TMessage& msg);
    void CmAbout(TMessage& msg);

    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    // The path drawn or opened, on the maps and in the profile window (PathDrawing.cpp).
    ShownPath Path;
    // NOLINTEND(readability-identifier-naming)
    // Starts a path of points clicked on the map; the next presses there add them.
    void StartPathDrawing();
    // Asks for a GPX or KML file and shows its track.
    void OpenTrack();
    // Shows `points` (at least one, all on the loaded sheet) as the path, with its profile.
    void ShowPath(std::vector<PathPoint> points);
    // No path any more: off the maps, and the profile window closed.
    void ClearPath();
    // Marks a point of the profile on the map (nothing: no mark).
    void MarkPathPoint(std::optional<std::size_t> index);

    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    HMENU MenuHandle;
    OverviewImage Overview;
    ViewshedShading Shading;
    // NOLINTEND(readability-identifier-naming)

    // Open to reading, so that the menu and its handlers can be checked against each other.
    static const win::ResponseTable<TMainWindow> Responses;

protected:
    bool Respond(TMessage& msg) override;

private:
    void RunStartUpSequence();
    void DrawGroup(HDC dc, std::int16_t code);
    // Sets an option flag the other way, with its check mark.
    void ToggleOption(std::int16_t& option, UINT command);
    // Enables the display items but that of the current mode.
    void SetDisplayItems(UINT current);
    // One of the three palettes of the Palette menu, unless it is chosen already.
    void ChoosePalette(std::int16_t& choice, PaletteKind kind, UINT command);
    void PressInControlStrip(int x, int y);
    void PressOnTopoView(int x, int y);
    void PressOnLocatorMap(int x, int y);
    void PressInExpandedMap(int x, int y);
    // A drag across the 3D view turns it: half a turn for the panel's width, rightward clockwise.
    void StartTurnDrag(int x);
    // False when no drag is under way.
    bool DragTurn(int x);
    void ShowDemoCloseUp();
    // "--zoom N" of the command line, else the magnification kept last time.
    int StartMagnification() const;
    // Ctrl with +, - or 0; false for any other key.
    bool MagnificationKey(WPARAM key);
    // While a path is drawn: a press on the map adds a point, a double click, Enter or Escape
    // ends it. True when the path took the message.
    bool PathPress(int x, int y);
    bool PathKey(WPARAM key);
    void EndPathDrawing(bool keep);
    // The viewshed on the map (ViewshedShading.cpp).
    void StartViewshed();
    void ClearViewshed();
    void AskObserverHeight();
    void ReadObserverHeight();
    // A press at (x, y) while picking: true when it lies on the map and picked the observer.
    bool PickViewshedObserver(int x, int y);
    void FollowWithViewshed(int x, int y);
    void WorkOutViewshed(double row, double column);
    void KeepViewshedCurrent();

    std::optional<int> startZoom_;
    bool turnShowPending_ = false;
    struct TurnDrag {
        bool active = false;
        int startX = 0;             // client pixels
        double startHeading = 0.0;  // degrees
        bool turned = false;        // the pointer has moved since the press
    } turnDrag_;
};

// The message TurnViewTo posts to itself.
constexpr UINT ShowTurnMessage = WM_USER + 1;
