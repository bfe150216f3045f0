#include "WindowClasses.h"

#include <algorithm>
#include <vector>

#include "win/messaging/internal/AsciiCase.h"

namespace win {

namespace {

std::vector<WNDCLASS>& Classes() {
    static std::vector<WNDCLASS> classes;
    return classes;
}

bool SameName(std::string_view a, std::string_view b) {
    return SameNameIgnoringCase(a, b);
}

std::vector<WNDCLASS>::iterator Find(std::string_view className) {
    return std::find_if(Classes().begin(), Classes().end(),
                        [&](const WNDCLASS& c) { return SameName(c.className, className); });
}

}  // namespace

std::optional<WNDCLASS> FindWindowClass(std::string_view className) {
    auto it = Find(className);
    if (it == Classes().end()) return std::nullopt;
    return *it;
}

}  // namespace win

bool RegisterClass(const WNDCLASS& windowClass) {
    if (windowClass.className.empty() || win::FindWindowClass(windowClass.className)) return false;
    win::Classes().push_back(windowClass);
    return true;
}

bool UnregisterClass(const char* className) {
    auto it = win::Find(className ? className : "");
    if (it == win::Classes().end()) return false;
    win::Classes().erase(it);
    return true;
}
