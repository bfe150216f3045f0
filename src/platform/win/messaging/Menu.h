#pragma once
// The state of one window's menu bar, built from a menu template: each item's text, command,
// enabled state and check mark. The screen side shows this state; the program changes it through
// GetMenu, EnableMenuItem and CheckMenuItem.

#include <functional>
#include <string>
#include <vector>

#include "MenuTemplate.h"
#include "WinTypes.h"

namespace win {

struct MenuItem {
    std::string text;
    UINT command = 0;               // 0 for a separator
    UINT enableFlags = MF_ENABLED;  // MF_GRAYED and/or MF_DISABLED
    bool checked = false;
    std::string shortcut;  // empty for none

    bool IsSeparator() const { return command == 0; }
    bool IsChoosable() const { return !IsSeparator() && enableFlags == MF_ENABLED; }
};

struct Popup {
    std::string text;
    std::vector<MenuItem> items;
};

class Menu {
public:
    explicit Menu(const MenuTemplate& source);

    const std::vector<Popup>& Popups() const { return popups_; }

    // The first item with that command, or nullptr.
    const MenuItem* Find(UINT command) const;

    // Set the state of every item with that command. Each returns the item's previous state
    // (its enable flags, or MF_CHECKED / MF_UNCHECKED), or -1 when no item has the command.
    int Enable(UINT command, UINT flags);
    int Check(UINT command, UINT flags);

    // Called with the command whose state changed, so the screen side can follow.
    std::function<void(UINT command)> onChange;

private:
    template <class Change>
    int ChangeItems(UINT command, Change change);

    std::vector<Popup> popups_;
};

}  // namespace win

int EnableMenuItem(HMENU menu, UINT command, UINT flags);
int CheckMenuItem(HMENU menu, UINT command, UINT flags);
