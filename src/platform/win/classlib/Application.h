#pragma once
// The application object: its name and start-up values, the creation of the main window, and the
// run operation with the message loop. TModule is the part through which windows are created and
// dialogs run modally.

#include <memory>
#include <string>
#include <vector>

#include "ApplicationObject.h"
#include "Dialog.h"
#include "Window.h"
#include "win/messaging/WinTypes.h"

class TModule {
public:
    TModule(const char* name, HINSTANCE instance, const char* commandLine);
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;
    virtual ~TModule();

    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    std::string Name;
    HINSTANCE hInstance;
    std::string CommandLine;
    // NOLINTEND(readability-identifier-naming)

    // Creates the screen window of `window` (and shows it when its style says WS_VISIBLE). The
    // object then belongs to its parent, or to this module when it has none. Returns the window,
    // or nullptr (the object deleted) when it could not be created.
    TWindowsObject* MakeWindow(std::unique_ptr<TWindowsObject> window);

    // Runs `dialog` modally (TDialog::Execute) and returns its result, -1 when it could not be
    // created. The dialog object lives until the run returns.
    int ExecDialog(std::unique_ptr<TDialog> dialog);

private:
    std::vector<std::unique_ptr<TWindowsObject>> ownedWindows_;
};

class TApplication : public TModule {
public:
    TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                 const char* commandLine, int cmdShow);
    ~TApplication() override;

    HINSTANCE hPrevInstance;
    int nCmdShow = SW_SHOWNORMAL;
    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    int Status = 0;
    std::unique_ptr<TWindowsObject> MainWindow;
    // NOLINTEND(readability-identifier-naming)

    // Instance set-up, main window, message loop until the main window is gone; then the main
    // window object is deleted. Status holds the outcome.
    void Run();

    // The part of Run before the message loop: the main window is created and shown. False (and
    // Status negative) when it could not be. Tests drive the window from here without a loop.
    bool Start();

    // Called when the main window's screen window has been destroyed: the loop ends.
    void MainWindowDestroyed();

protected:
    virtual void InitApplication() {}
    virtual void InitInstance();
    // Makes MainWindow. The default makes a plain window titled with the application's name.
    virtual void InitMainWindow();

private:
    bool loopRunning_ = false;
};

// The instance the program was started with (the application object's), which resource loading
// takes; the null handle when no application object exists.
HINSTANCE ProgramInstance();
