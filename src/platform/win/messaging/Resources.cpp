#include "Resources.h"

#include <algorithm>

#include "win/messaging/internal/AsciiCase.h"

namespace win {

namespace {

ResourceSet installed;

bool SameName(std::string_view a, std::string_view b) {
    return SameNameIgnoringCase(a, b);
}

}  // namespace

void InstallResources(const ResourceSet& resources) {
    installed = resources;
}

const MenuTemplate* FindMenuTemplate(std::string_view name) {
    for (const NamedMenu& entry : installed.menus) {
        if (SameName(entry.name, name)) return entry.menu;
    }
    return nullptr;
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const NamedDialog& entry : installed.dialogs) {
        if (SameName(entry.name, name)) return entry.dialog;
    }
    return nullptr;
}

const DialogTemplate* FindDialogTemplate(int number) {
    for (const NamedDialog& entry : installed.dialogs) {
        if (entry.name.empty() && entry.number == number) return entry.dialog;
    }
    return nullptr;
}

}  // namespace win
