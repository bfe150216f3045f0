#pragma once
// The application object: it makes the main window.

#include "win/Application.h"

class TReliefApp : public TApplication {
public:
    static constexpr const char* AppName = "Orovia: Western U.S.";

    TReliefApp(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
               const char* commandLine, int cmdShow);
    ~TReliefApp() override;

protected:
    // Makes a TMainWindow with no parent, titled with the application's name.
    void InitMainWindow() override;
};
