#pragma once
// Names of the program's own (classes, resources, fonts) compared without regard to case, in
// ASCII only: the C library's case mapping follows the desktop's language, and under Turkish it
// leaves "I" unlike "i".

#include <algorithm>
#include <string_view>

namespace win {

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace win
