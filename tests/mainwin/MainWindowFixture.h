#pragma once
// Starts the program's application object headless, as the program entry does, without running
// the message loop: the main window is created, set up and shown. At the end every drawing object
// the run made must be gone again, and no handle may have been misused.

#include <gtest/gtest.h>

#include "ProgramResources.h"
#include "gdi/Diagnostics.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ReliefApp.h"
#include "win/TestSeam.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        liveBefore = gdi::CountLiveObjects();
        misusesBefore = gdi::MisuseCount();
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
        EXPECT_EQ(gdi::CountLiveObjects(), liveBefore) << "drawing objects left behind";
        EXPECT_EQ(gdi::MisuseCount(), misusesBefore) << "a drawing handle was misused";
    }

    std::unique_ptr<TReliefApp> app;
    TMainWindow* window = nullptr;
    gdi::LiveObjects liveBefore;
    int misusesBefore = 0;
};
