#pragma once
// The program started headless, as its entry starts it, in a fresh directory holding the bundled
// data, for the main window's benchmarks.

#include <memory>

#include "ProgramResources.h"
#include "TempDirectory.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ReliefApp.h"
#include "win/testseam/TestSeam.h"

class RunningProgram {
public:
    RunningProgram() {
        TempDirectory::CopyBundledData();
        win::InstallResources(ProgramResources());
        app_ = std::make_unique<TReliefApp>(TReliefApp::AppName, HINSTANCE{1}, HINSTANCE{}, "",
                                            SW_SHOWNORMAL);
        app_->Start();
        win::test::ProcessMessages();
    }
    ~RunningProgram() {
        app_.reset();
        win::test::ProcessMessages();
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    TMainWindow& Window() { return *static_cast<TMainWindow*>(app_->MainWindow.get()); }

private:
    TempDirectory directory_;
    std::unique_ptr<TReliefApp> app_;
};
