#include "Menus.h"

using win::CheckedItem;
using win::Item;
using win::Separator;

const win::MenuTemplate& ZelkMenu() {
    static const win::MenuTemplate menu{{
        {"&File",
         {
             Item("&Copy to Clipboard", 101),
             Separator(),
             Item("E&xit", 103),
         }},
        // The two trailing blanks belong to the title.
        {"&Display  ",
         {
             Item("Expand 3&D Display", 111),
             Item("Expand &Topographic View", 112),
             Item("Return to &Main View", 113),
         }},
        {"&Location",
         {
             Item("Select &City...", 105),
             Separator(),
             Item("Specify &Lat / Long...", 104),
         }},
        {"&Options",
         {
             Item("Focus &Dimensions...", 106),
             Item("&Exaggerate Vertical Scale...", 107),
             Separator(),
             Item("Add &Colors", 108),
             Item("&Show Cities", 109),
             Item("&Auto-Scale", 117),
             Item("&Lat / Long Markings", 110),
         }},
        {"&Palette",
         {
             Item("&High-Contrast Palette", 118),
             Separator(),
             Item("&Natural Palette", 119),
             Separator(),
             Item("&Custom Palette", 120),
             Item("&Load Custom Palette", 115),
             Item("&Save Custom Palette", 121),
             Separator(),
             Item("Shading &Only", 127),
         }},
        {"&Help",
         {
             Item("Help &Index...", 114),
             Item("&Demo...", 130),
             Item("&About...", 116),
         }},
    }};
    return menu;
}

const win::MenuTemplate& CloseUpMenu() {
    static const win::MenuTemplate menu{{
        {"&Options",
         {
             CheckedItem("&Elevation Colors", 123),
             Item("&Contour Lines", 124),
             Separator(),
             Item("&Lat / Long Markings", 110),
             Separator(),
             Item("Co&py to Clipboard", 101),
             Item("Write &Data to File", 122),
             Separator(),
             Item("Close &Window", 103),
         }},
    }};
    return menu;
}
