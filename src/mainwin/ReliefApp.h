#pragma once
// The application object: it makes the main window.

#include <optional>

#include "win/classlib/Application.h"

class TReliefApp : public TApplication {
public:
    static constexpr const char* AppName = "Orovia: Western U.S.";

    TReliefApp(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
               const char* commandLine, int cmdShow);
    ~TReliefApp() override;

    // The magnification asked for on the command line for this run; none: the one kept last.
    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    std::optional<int> StartZoom;
    // NOLINTEND(readability-identifier-naming)

protected:
    // Makes a TMainWindow with no parent, titled with the application's name.
    void InitMainWindow() override;
};
