#pragma once
// Names and control ids of the program's dialog resources: the templates carry them and the
// dialogs' code addresses its controls by them, so both take them from here.

#include <array>

namespace dlg {

// "ABOUT": the About box, closed by its OK button.
namespace about {
constexpr const char* Resource = "ABOUT";
}

// "COLORDIALOG": the colour editor.
namespace color {
constexpr const char* Resource = "COLORDIALOG";
// The class of the swatches, which the program registers before the dialog is made.
constexpr const char* SwatchClass = "ColorControl";
constexpr int RedBar = 101;
constexpr int GreenBar = 102;
constexpr int BlueBar = 103;
constexpr int LargeSwatch = 104;
constexpr int RedReadout = 105;
constexpr int GreenReadout = 106;
constexpr int BlueReadout = 107;
constexpr int SwatchFrame = 116;  // group box around the small swatches
constexpr int BarFrame = 117;     // group box around the bars
// The small swatches, left to right.
constexpr std::array<int, 14> SmallSwatches{108, 109, 110, 111, 112, 113, 114,
                                            115, 118, 119, 120, 121, 122, 123};
}  // namespace color

// "INPUTDIA2": the numeric input dialog.
namespace input {
constexpr const char* Resource = "INPUTDIA2";
constexpr int Bar = 101;
constexpr int Value = 102;     // edit box
constexpr int MaxLabel = 103;  // right of the bar
constexpr int MinLabel = 104;  // left of the bar
constexpr int Prompt = 105;
}  // namespace input

// 216: the city list.
namespace citylist {
constexpr int Resource = 216;
constexpr int List = 217;
}  // namespace citylist

// 220: the latitude/longitude dialog.
namespace latlong {
constexpr int Resource = 220;
constexpr int Latitude = 221;
constexpr int Longitude = 222;
}  // namespace latlong

// 230: Find Place, a name or a position typed above the list of places that match it.
namespace findplace {
constexpr int Resource = 230;
constexpr int Query = 231;    // edit box
constexpr int Matches = 232;  // list box
}  // namespace findplace

// 240: the contour interval.
namespace contours {
constexpr int Resource = 240;
constexpr int List = 241;
}  // namespace contours

}  // namespace dlg
