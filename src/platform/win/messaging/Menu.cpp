#include "Menu.h"

#include "win/messaging/internal/WindowRegistry.h"

namespace win {

Menu::Menu(const MenuTemplate& source) {
    for (const PopupTemplate& popup : source.popups) {
        Popup& built = popups_.emplace_back();
        built.text = popup.text;
        for (const MenuItemTemplate& item : popup.items) {
            built.items.push_back(
                {item.text, item.command, MF_ENABLED, item.checked, item.shortcut});
        }
    }
}

const MenuItem* Menu::Find(UINT command) const {
    if (command == 0) return nullptr;
    for (const Popup& popup : popups_) {
        for (const MenuItem& item : popup.items) {
            if (item.command == command) return &item;
        }
    }
    return nullptr;
}

template <class Change>
int Menu::ChangeItems(UINT command, Change change) {
    int previous = -1;
    if (command == 0) return previous;
    for (Popup& popup : popups_) {
        for (MenuItem& item : popup.items) {
            if (item.command != command) continue;
            if (previous < 0)
                previous = change(item);
            else
                change(item);
        }
    }
    if (previous >= 0 && onChange) onChange(command);
    return previous;
}

int Menu::Enable(UINT command, UINT flags) {
    return ChangeItems(command, [flags](MenuItem& item) {
        const int previous = static_cast<int>(item.enableFlags);
        item.enableFlags = flags & (MF_GRAYED | MF_DISABLED);
        return previous;
    });
}

int Menu::Check(UINT command, UINT flags) {
    return ChangeItems(command, [flags](MenuItem& item) {
        const int previous = static_cast<int>(item.checked ? MF_CHECKED : MF_UNCHECKED);
        item.checked = (flags & MF_CHECKED) != 0;
        return previous;
    });
}

}  // namespace win

int EnableMenuItem(HMENU menu, UINT command, UINT flags) {
    win::Menu* target = win::FindMenu(menu);
    return target ? target->Enable(command, flags) : -1;
}

int CheckMenuItem(HMENU menu, UINT command, UINT flags) {
    win::Menu* target = win::FindMenu(menu);
    return target ? target->Check(command, flags) : -1;
}
