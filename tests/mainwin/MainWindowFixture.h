#pragma once
// Starts the program's application object headless, as the program entry does, without running
// the message loop: the main window is created, set up and shown.

#include <gtest/gtest.h>

#include "ProgramResources.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ReliefApp.h"
#include "win/TestSeam.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::InstallResources(ProgramResources());
        app = std::make_unique<TReliefApp>(TReliefApp::kName, HINSTANCE{1}, HINSTANCE{}, "",
                                           SW_SHOWNORMAL);
        ASSERT_TRUE(app->Start());
        win::test::ProcessMessages();
        window = static_cast<TMainWindow*>(app->MainWindow.get());
    }
    void TearDown() override {
        app.reset();
        win::test::ProcessMessages();
    }

    std::unique_ptr<TReliefApp> app;
    TMainWindow* window = nullptr;
};
