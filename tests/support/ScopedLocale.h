#pragma once
// The C library's locale set to a named one for the life of the object, and put back after.
// Desktops whose numbers use a decimal comma (German) or whose case mapping differs from
// English (Turkish) are the ones that break code relying on the C locale; scripts/test.sh
// installs both.

#include <clocale>
#include <string>

class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
        available_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, before_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when this machine has no such locale; the C library's stays as it was.
    bool Available() const { return available_; }

private:
    std::string before_;
    bool available_ = false;
};

// The locales a test of numbers and names runs under: the C library's own, and the two that
// differ from it where it matters.
inline constexpr const char* TestLocales[] = {"C", "de_DE.UTF-8", "tr_TR.UTF-8"};
