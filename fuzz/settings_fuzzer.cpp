// Any settings file starts the program on a sheet that exists with the focus area inside the
// grid: the width and exaggeration within their ranges, the sheet choice and the focus area
// taking the rest in as at start-up.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"
#include "view/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ViewState view;
    ReadSettingsFile(view, FuzzInputFile(data, size));
    if (view.FocusWidthMiles < 30 || view.FocusWidthMiles > 300) __builtin_trap();
    if (view.Exaggeration < 1 || view.Exaggeration > 50) __builtin_trap();
    const auto choose = [&view](int latitude, int longitude) {
        return ChooseSheet(static_cast<std::int16_t>(latitude - 3),
                           static_cast<std::int16_t>(longitude - 5), view.CandidateLatitude,
                           view.CandidateLongitude, view.Slots);
    };
    if (choose(view.SheetLatitude, view.SheetLongitude) == NoSheet && choose(50, 125) == NoSheet)
        __builtin_trap();
    view.SheetLatitude = view.CandidateLatitude;
    view.SheetLongitude = view.CandidateLongitude;
    UpdateFocusArea(view);
    const Rect16& focus = view.FocusRect;
    if (focus.left < 0 || focus.top < 0 || focus.right > 599 || focus.bottom > 299 ||
        focus.left > focus.right || focus.top > focus.bottom)
        __builtin_trap();
    if (view.FocusColumn < 0 || view.FocusColumn > 599 || view.FocusRow < 0 || view.FocusRow > 299)
        __builtin_trap();
    return 0;
}
