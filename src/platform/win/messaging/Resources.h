#pragma once
// The program's resources as the window stand-in finds them: menus by name, dialog templates by
// name or by number (names are not case-sensitive). Pictures (bitmaps by number, icons by name) are
// files embedded at build time and are looked up by LoadBitmap and LoadIcon.

#include <span>
#include <string_view>

#include "DialogTemplate.h"
#include "MenuTemplate.h"

namespace win {

struct NamedMenu {
    std::string_view name;
    const MenuTemplate* menu = nullptr;
};

// A dialog resource has a name or, when the name is empty, a number.
struct NamedDialog {
    std::string_view name;
    int number = 0;
    const DialogTemplate* dialog = nullptr;
};

struct ResourceSet {
    std::span<const NamedMenu> menus;
    std::span<const NamedDialog> dialogs;
};

// Makes `resources` the set that every later lookup uses. The set must outlive its use.
void InstallResources(const ResourceSet& resources);

// The menu template of that name, or nullptr.
const MenuTemplate* FindMenuTemplate(std::string_view name);

// The dialog template of that name or number, or nullptr.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const DialogTemplate* FindDialogTemplate(int number);

}  // namespace win
