#include "win/internal/WindowRegistry.h"

#include <map>

#include "win/internal/WindowHost.h"

namespace win {

namespace {

// Handles count up from 1 and are never reused. None has 0 in its low word: a control's handle
// travels there in its notifications, where 0 means "no control".
template <class Object>
struct Table {
    std::map<std::uint32_t, Object*> entries;
    std::uint32_t lastNumber = 0;

    std::uint32_t Add(Object* object) {
        do {
            ++lastNumber;
        } while (LOWORD(lastNumber) == 0);
        entries[lastNumber] = object;
        return lastNumber;
    }
    Object* Find(std::uint32_t number) const {
        auto it = entries.find(number);
        return it == entries.end() ? nullptr : it->second;
    }
};

Table<WindowHost>& Windows() {
    static Table<WindowHost> table;
    return table;
}
Table<Menu>& Menus() {
    static Table<Menu> table;
    return table;
}

}  // namespace

HWND RegisterWindow(WindowHost* host) {
    return HWND{Windows().Add(host)};
}
void UnregisterWindow(HWND window) {
    Windows().entries.erase(window.value);
}
WindowHost* FindWindowHost(HWND window) {
    return Windows().Find(window.value);
}

HMENU RegisterMenu(Menu* menu) {
    return HMENU{Menus().Add(menu)};
}
void UnregisterMenu(HMENU menu) {
    Menus().entries.erase(menu.value);
}
Menu* FindMenu(HMENU menu) {
    return Menus().Find(menu.value);
}
HMENU MenuHandleOf(HWND window) {
    WindowHost* host = FindWindowHost(window);
    return host ? host->menuHandle() : HMENU{};
}

}  // namespace win
