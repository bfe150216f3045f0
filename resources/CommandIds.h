#pragma once
// Numbers of the menu commands: the menu resources carry them and the windows' response tables
// dispatch on them, so both take them from here.

#include "win/messaging/WinTypes.h"

namespace cmd {

constexpr UINT CopyToClipboard = 101;
constexpr UINT Exit = 103;
constexpr UINT SpecifyLatLong = 104;
constexpr UINT SelectCity = 105;
constexpr UINT FocusDimensions = 106;
constexpr UINT ExaggerateVerticalScale = 107;
constexpr UINT AddColors = 108;
constexpr UINT ShowCities = 109;
constexpr UINT LatLongMarkings = 110;
constexpr UINT Expand3DDisplay = 111;
constexpr UINT ExpandTopographicView = 112;
constexpr UINT ReturnToMainView = 113;
constexpr UINT HelpIndex = 114;
constexpr UINT LoadCustomPalette = 115;
constexpr UINT About = 116;
constexpr UINT AutoScale = 117;
constexpr UINT HighContrastPalette = 118;
constexpr UINT NaturalPalette = 119;
constexpr UINT CustomPalette = 120;
constexpr UINT SaveCustomPalette = 121;
constexpr UINT ShadingOnly = 127;
constexpr UINT Demo = 130;
// The Terrain menu.
constexpr UINT FindPlace = 140;
constexpr UINT DrawPath = 141;
constexpr UINT OpenTrack = 142;
constexpr UINT ClearPath = 143;
constexpr UINT Viewshed = 144;
constexpr UINT ObserverHeight = 145;
constexpr UINT ClearViewshed = 146;
constexpr UINT Hillshade = 150;
constexpr UINT ContourInterval = 151;

// The close-up window's menu "CLOSEUPMNU" shares 101 and 110 with the main menu, and closes with
// the number of Exit.
constexpr UINT CloseWindow = Exit;
constexpr UINT WriteDataToFile = 122;
constexpr UINT ElevationColors = 123;
constexpr UINT ContourLines = 124;

// The profile window's menu "PROFILEMNU" copies with 101 and closes with 103, as the close-up's.
constexpr UINT SaveProfile = 160;

}  // namespace cmd
