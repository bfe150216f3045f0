#include "ProgramResources.h"

#include <array>

#include "DialogIds.h"
#include "Dialogs.h"
#include "Menus.h"

const win::ResourceSet& ProgramResources() {
    static const std::array<win::NamedMenu, 3> menus{{
        {"ZELK", &ZelkMenu()},
        {"CLOSEUPMNU", &CloseUpMenu()},
        {"PROFILEMNU", &ProfileMenu()},
    }};
    static const std::array<win::NamedDialog, 7> dialogs{{
        {dlg::about::Resource, 0, &AboutDialog()},
        {dlg::color::Resource, 0, &ColorDialog()},
        {dlg::input::Resource, 0, &InputDialog2()},
        {"", dlg::citylist::Resource, &CityListDialog()},
        {"", dlg::latlong::Resource, &LatLongDialog()},
        {"", dlg::findplace::Resource, &FindPlaceDialog()},
        {"", dlg::contours::Resource, &ContourIntervalDialog()},
    }};
    static const win::ResourceSet resources{menus, dialogs};
    return resources;
}
