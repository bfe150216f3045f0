#include "Menus.h"

#include "CommandIds.h"

using win::CheckedItem;
using win::Item;
using win::Separator;

const win::MenuTemplate& ZelkMenu() {
    static const win::MenuTemplate menu{{
        {"&File",
         {
             Item("&Copy to Clipboard", cmd::CopyToClipboard),
             Separator(),
             Item("E&xit", cmd::Exit),
         }},
        // The two trailing blanks belong to the title.
        {"&Display  ",
         {
             Item("Expand 3&D Display", cmd::Expand3DDisplay),
             Item("Expand &Topographic View", cmd::ExpandTopographicView),
             Item("Return to &Main View", cmd::ReturnToMainView),
         }},
        {"&Location",
         {
             Item("Select &City...", cmd::SelectCity),
             Separator(),
             Item("Specify &Lat / Long...", cmd::SpecifyLatLong),
         }},
        {"&Options",
         {
             Item("Focus &Dimensions...", cmd::FocusDimensions),
             Item("&Exaggerate Vertical Scale...", cmd::ExaggerateVerticalScale),
             Separator(),
             Item("Add &Colors", cmd::AddColors),
             Item("&Show Cities", cmd::ShowCities),
             Item("&Auto-Scale", cmd::AutoScale),
             Item("&Lat / Long Markings", cmd::LatLongMarkings),
         }},
        {"&Palette",
         {
             Item("&High-Contrast Palette", cmd::HighContrastPalette),
             Separator(),
             Item("&Natural Palette", cmd::NaturalPalette),
             Separator(),
             Item("&Custom Palette", cmd::CustomPalette),
             Item("&Load Custom Palette", cmd::LoadCustomPalette),
             Item("&Save Custom Palette", cmd::SaveCustomPalette),
             Separator(),
             Item("Shading &Only", cmd::ShadingOnly),
         }},
        {"&Terrain",
         {
             Item("&Find Place...", cmd::FindPlace, "Ctrl+F"),
             Separator(),
             Item("Draw &Path", cmd::DrawPath, "Ctrl+P"),
             Item("&Open Track...", cmd::OpenTrack, "Ctrl+O"),
             Item("&Clear Path", cmd::ClearPath, "Ctrl+Shift+P"),
             Separator(),
             Item("&Viewshed", cmd::Viewshed, "Ctrl+E"),
             Item("Observer &Height...", cmd::ObserverHeight, "Ctrl+Alt+E"),
             Item("C&lear Viewshed", cmd::ClearViewshed, "Ctrl+Shift+E"),
             Separator(),
             Item("&Hillshade", cmd::Hillshade, "Ctrl+H"),
             Item("Contour &Interval...", cmd::ContourInterval, "Ctrl+L"),
         }},
        {"&Help",
         {
             Item("Help &Index...", cmd::HelpIndex),
             Item("&Demo...", cmd::Demo),
             Item("&About...", cmd::About),
         }},
    }};
    return menu;
}

// Copy is marked on its p because Contour Lines already takes C in this menu. CloseWindow is the
// same number as Exit, 103, and copying and the markings share theirs with the main menu, so what
// a number does depends on the window that receives it.
const win::MenuTemplate& CloseUpMenu() {
    static const win::MenuTemplate menu{{
        {"&Options",
         {
             CheckedItem("&Elevation Colors", cmd::ElevationColors),
             Item("&Contour Lines", cmd::ContourLines),
             Separator(),
             Item("&Lat / Long Markings", cmd::LatLongMarkings),
             Separator(),
             Item("Co&py to Clipboard", cmd::CopyToClipboard),
             Item("Write &Data to File", cmd::WriteDataToFile),
             Separator(),
             Item("Close &Window", cmd::CloseWindow),
         }},
    }};
    return menu;
}

const win::MenuTemplate& ProfileMenu() {
    static const win::MenuTemplate menu{{
        {"&Profile",
         {
             Item("Co&py to Clipboard", cmd::CopyToClipboard),
             Item("&Save as CSV...", cmd::SaveProfile),
             Separator(),
             Item("Close &Window", cmd::CloseWindow),
         }},
    }};
    return menu;
}
