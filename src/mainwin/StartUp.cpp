// The start-up sequence: the palettes, the view left at the last Exit, the sheet and its files,
// the panels and the focus area. The first map is loaded once the window exists (SetupWindow).

#include "MainWindow.h"
#include "palette/Palettes.h"
#include "render/ElevationColors.h"
#include "terrain/SheetChoice.h"
#include "view/SettingsFile.h"
#include "view/ViewPreferences.h"

namespace {

constexpr std::int16_t DefaultSheetLatitude = 50;
constexpr std::int16_t DefaultSheetLongitude = 125;

}  // namespace

void TMainWindow::RunStartUpSequence() {
    InitPalettes(*this);
    ResetShadingPrevious();
    ReadSettingsFile(*this);
    const ViewPreferences preferences = ReadViewPreferences();
    LookDirection = preferences.look;
    ShowHillshade = preferences.hillshade;
    ContourFeet = static_cast<std::int16_t>(preferences.contourFeet);
    LookTurn = preferences.turn;
    // The sheet choice adds 3 and 5 back, so the candidate is the stored sheet, within range.
    const auto choose = [this](int latitude, int longitude) {
        return ChooseSheet(static_cast<std::int16_t>(latitude - 3),
                           static_cast<std::int16_t>(longitude - 5), CandidateLatitude,
                           CandidateLongitude, Slots);
    };
    // A stored sheet east of every map has no files: the default sheet instead.
    if (choose(SheetLatitude, SheetLongitude) == NoSheet)
        choose(DefaultSheetLatitude, DefaultSheetLongitude);
    SheetLatitude = CandidateLatitude;
    SheetLongitude = CandidateLongitude;
    CloseUpRow = 0;
    CloseUpColumn = 0;
    LayoutPanels();
    UpdateFocusArea();
}
