#include "win/messaging/internal/WindowRegistry.h"

#include <map>

namespace win {

namespace {

// Handles count up from 1 and are never reused. None has 0 in its low word: a control's handle
// travels there in its notifications, where 0 means "no control".
template <class Entry>
struct Table {
    std::map<std::uint32_t, Entry> entries;
    std::uint32_t lastNumber = 0;

    std::uint32_t Add(Entry entry) {
        do {
            ++lastNumber;
        } while (LOWORD(lastNumber) == 0);
        entries[lastNumber] = entry;
        return lastNumber;
    }
    const Entry* Find(std::uint32_t number) const {
        auto it = entries.find(number);
        return it == entries.end() ? nullptr : &it->second;
    }
};

struct WindowEntry {
    WindowHost* host;
    MessageTarget* target;
};

Table<WindowEntry>& Windows() {
    static Table<WindowEntry> table;
    return table;
}
Table<Menu*>& Menus() {
    static Table<Menu*> table;
    return table;
}

}  // namespace

HWND RegisterWindow(WindowHost* host, MessageTarget* target) {
    return HWND{Windows().Add({host, target})};
}
void UnregisterWindow(HWND window) {
    Windows().entries.erase(window.value);
}
WindowHost* FindWindowHost(HWND window) {
    const WindowEntry* entry = Windows().Find(window.value);
    return entry ? entry->host : nullptr;
}
MessageTarget* FindMessageTarget(HWND window) {
    const WindowEntry* entry = Windows().Find(window.value);
    return entry ? entry->target : nullptr;
}

HMENU RegisterMenu(Menu* menu) {
    return HMENU{Menus().Add(menu)};
}
void UnregisterMenu(HMENU menu) {
    Menus().entries.erase(menu.value);
}
Menu* FindMenu(HMENU menu) {
    Menu* const* entry = Menus().Find(menu.value);
    return entry ? *entry : nullptr;
}

}  // namespace win
