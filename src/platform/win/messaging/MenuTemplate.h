#pragma once
// A menu as a resource describes it: a bar of popups, each a list of items and separators.
// Item texts mark their mnemonic with '&'. No item carries a state; the program sets states.

#include <string>
#include <utility>
#include <vector>

#include "WinTypes.h"

namespace win {

struct MenuItemTemplate {
    std::string text;      // empty for a separator
    UINT command = 0;      // 0 for a separator
    bool checked = false;  // a check mark from the start
    std::string shortcut;  // a key that chooses the item from anywhere in its window ("Ctrl+F")

    bool IsSeparator() const { return command == 0; }
};

struct PopupTemplate {
    std::string text;
    std::vector<MenuItemTemplate> items;
};

struct MenuTemplate {
    std::vector<PopupTemplate> popups;
};

inline MenuItemTemplate Item(std::string text, UINT command) {
    return {std::move(text), command, false, {}};
}
inline MenuItemTemplate Item(std::string text, UINT command, std::string shortcut) {
    return {std::move(text), command, false, std::move(shortcut)};
}
inline MenuItemTemplate CheckedItem(std::string text, UINT command) {
    return {std::move(text), command, true, {}};
}
inline MenuItemTemplate Separator() {
    return {};
}

}  // namespace win
