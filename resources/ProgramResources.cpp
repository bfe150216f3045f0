#include "ProgramResources.h"

#include <array>

#include "Menus.h"

const win::ResourceSet& ProgramResources() {
    static const std::array<win::NamedMenu, 2> menus{{
        {"ZELK", &ZelkMenu()},
        {"CLOSEUPMNU", &CloseUpMenu()},
    }};
    static const win::ResourceSet resources{menus};
    return resources;
}
