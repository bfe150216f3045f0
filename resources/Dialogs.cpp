#include "Dialogs.h"

#include "DialogIds.h"

using win::Control;
using win::CText;
using win::DefPushButton;
using win::EditText;
using win::GroupBox;
using win::ListBox;
using win::LText;
using win::NoControlId;
using win::PushButton;
using win::RText;
using win::ScrollBar;

namespace {

// Pop-up, caption, system menu, modal frame.
constexpr DWORD ModalDialogStyle = 0x80C80080;

}  // namespace

const win::DialogTemplate& AboutDialog() {
    static const win::DialogTemplate dialog{
        DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
        18,
        18,
        270,
        200,
        "About",
        "System",
        8,
        {
            CText("Orovia : Western United States", NoControlId, 10, 10, 260, 8),
            CText("version 1.3", NoControlId, 10, 20, 260, 8),
            PushButton("OK", IDOK, 115, 178, 40, 14),
        }};
    return dialog;
}

const win::DialogTemplate& ColorDialog() {
    using namespace dlg::color;
    // A lambda fills the static, since the row of small swatches is added in a loop after the
    // fixed controls; it still runs only once.
    static const win::DialogTemplate dialog = [] {
        win::DialogTemplate made{ModalDialogStyle,
                                 18,
                                 30,
                                 223,
                                 100,
                                 "Color Editor",
                                 "",
                                 0,
                                 {
                                     Control("", LargeSwatch, SwatchClass, 0, 192, 12, 22, 47),
                                     PushButton("&OK", IDOK, 180, 64, 34, 12, WS_TABSTOP),
                                     PushButton("&Cancel", IDCANCEL, 180, 82, 34, 12, WS_TABSTOP),
                                     GroupBox("", SwatchFrame, 8, 63, 161, 29),
                                     RText("Red", NoControlId, 6, 15, 27, 12),
                                     ScrollBar(RedBar, 38, 15, 124, 9, SBS_TOPALIGN),
                                     RText("Green", NoControlId, 6, 31, 27, 12),
                                     ScrollBar(GreenBar, 38, 31, 124, 9, SBS_TOPALIGN),
                                     RText("Blue", NoControlId, 6, 47, 27, 12),
                                     RText("", RedReadout, 165, 15, 13, 12),
                                     RText("", GreenReadout, 165, 31, 13, 12),
                                     RText("", BlueReadout, 165, 47, 13, 12),
                                     ScrollBar(BlueBar, 38, 47, 124, 9, SBS_TOPALIGN),
                                     GroupBox("", BarFrame, 8, 5, 178, 56),
                                 }};
        // Fourteen swatches 10 units wide, set edge to edge from 18, end at 158, inside the
        // SwatchFrame that spans 8 to 169. The ids jump from 115 to 118 without a gap on screen,
        // because 116 and 117 are the two frames.
        int x = 18;
        for (int id : SmallSwatches) {
            made.items.push_back(Control("", id, SwatchClass, 0, x, 73, 10, 12));
            x += 10;
        }
        return made;
    }();
    return dialog;
}

// MinLabel is right-aligned and ends at 20, MaxLabel is left-aligned and starts at 123, so both
// sit close to the bar, which runs from 24 to 117. The template leaves both labels and the prompt
// without text.
const win::DialogTemplate& InputDialog2() {
    using namespace dlg::input;
    static const win::DialogTemplate dialog{
        ModalDialogStyle,
        18,
        18,
        142,
        82,
        "caption",
        "",
        0,
        {
            ScrollBar(Bar, 24, 30, 93, 9),
            PushButton("OK", IDOK, 16, 60, 42, 14),
            PushButton("Cancel", IDCANCEL, 85, 59, 40, 14),
            // The only tab stop, so it takes the focus first.
            EditText(Value, 117, 10, 16, 12, WS_BORDER | WS_TABSTOP),
            LText("", MaxLabel, 123, 30, 16, 8),
            RText("", MinLabel, 4, 30, 16, 8),
            RText("", Prompt, 8, 12, 103, 8),
        }};
    return dialog;
}

// The template carries no city names, only the list to hold them. The list ends at 167 and the
// buttons begin at 173, so a list more than 6 units taller would run into them.
const win::DialogTemplate& CityListDialog() {
    using namespace dlg::citylist;
    static const win::DialogTemplate dialog{
        ModalDialogStyle,
        20,
        20,
        125,
        190,
        "City List",
        "",
        0,
        {
            // Not sorted, no selection or double-click reports. The first tab stop, so the keyboard
            // reaches the cities and the list has the focus first.
            ListBox(List, 10, 9, 100, 158, WS_BORDER | WS_VSCROLL | WS_TABSTOP),
            PushButton("OK", IDOK, 5, 173, 45, 14, WS_TABSTOP),
            PushButton("Cancel", IDCANCEL, 75, 173, 45, 14, WS_TABSTOP),
        }};
    return dialog;
}

// N and W are fixed texts, so the dialog has no control for choosing south or east.
const win::DialogTemplate& LatLongDialog() {
    using namespace dlg::latlong;
    static const win::DialogTemplate dialog{
        ModalDialogStyle,
        18,
        18,
        115,
        72,
        "Specify Latitude / Longitude",
        "",
        0,
        {
            LText("Latitude:", NoControlId, 13, 13, 33, 8),
            LText("Longitude:", NoControlId, 13, 30, 33, 8),
            PushButton("OK", IDOK, 13, 52, 37, 14),
            PushButton("Cancel", IDCANCEL, 61, 52, 37, 14),
            EditText(Latitude, 50, 10, 26, 12, WS_BORDER | WS_TABSTOP),
            EditText(Longitude, 50, 28, 26, 12, WS_BORDER | WS_TABSTOP),
            LText("N", NoControlId, 78, 12, 16, 8),
            // Two units clear of its edit box, as "N" is.
            LText("W", NoControlId, 78, 30, 16, 8),
        }};
    return dialog;
}

const win::DialogTemplate& FindPlaceDialog() {
    using namespace dlg::findplace;
    static const win::DialogTemplate dialog{
        ModalDialogStyle,
        20,
        20,
        180,
        152,
        "Find Place",
        "",
        0,
        {
            LText("Name, or latitude and longitude:", NoControlId, 8, 6, 164, 8),
            // The first tab stop, so typing starts there.
            EditText(Query, 8, 16, 164, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL),
            // Reports double clicks, which choose a line as OK does.
            ListBox(Matches, 8, 32, 164, 96, WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY),
            // Enter in the text goes to the best match.
            DefPushButton("OK", IDOK, 30, 134, 50, 14, WS_TABSTOP),
            PushButton("Cancel", IDCANCEL, 100, 134, 50, 14, WS_TABSTOP),
        }};
    return dialog;
}

const win::DialogTemplate& ContourIntervalDialog() {
    using namespace dlg::contours;
    static const win::DialogTemplate dialog{
        ModalDialogStyle,
        20,
        20,
        125,
        100,
        "Contour Interval",
        "",
        0,
        {
            ListBox(List, 10, 9, 100, 66, WS_BORDER | WS_VSCROLL | WS_TABSTOP),
            PushButton("OK", IDOK, 5, 81, 45, 14, WS_TABSTOP),
            PushButton("Cancel", IDCANCEL, 75, 81, 45, 14, WS_TABSTOP),
        }};
    return dialog;
}
