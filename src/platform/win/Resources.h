#pragma once
// The program's resources as the window stand-in finds them: menus by name (names are not
// case-sensitive). Pictures (bitmaps by number, icons by name) are files embedded at build time
// and are looked up by LoadBitmap and LoadIcon.

#include <span>
#include <string_view>

#include "MenuTemplate.h"

namespace win {

struct NamedMenu {
    std::string_view name;
    const MenuTemplate* menu = nullptr;
};

struct ResourceSet {
    std::span<const NamedMenu> menus;
};

// Makes `resources` the set that every later lookup uses. The set must outlive its use.
void InstallResources(const ResourceSet& resources);

// The menu template of that name, or nullptr.
const MenuTemplate* FindMenuTemplate(std::string_view name);

}  // namespace win
