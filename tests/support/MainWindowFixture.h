#pragma once
// Starts the program's application object headless, as the program entry does, without running
// the message loop, in a fresh working directory holding the bundled data: the main window is
// created, set up and shown, and its first map loaded. Modal questions go to `answers`; one that
// no test scripted fails the test. At the end every drawing object the run made must be gone
// again, and no handle may have been misused.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "ProgramReset.h"
#include "ProgramResources.h"
#include "TempDirectory.h"
#include "gdi/Diagnostics.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ReliefApp.h"
#include "render/ElevationColors.h"
#include "terrain/CityTable.h"
#include "terrain/ElevationGrid.h"
#include "win/testseam/TestSeam.h"

// The menu as shown: item text to (enabled, checked).
inline std::map<std::string, std::pair<bool, bool>> MenuStates(HWND window) {
    std::map<std::string, std::pair<bool, bool>> states;
    for (const auto& item : win::test::ShownMenu(window))
        if (item.text != "-") states[item.text] = {item.enabled, item.checked};
    return states;
}

inline bool Checked(HWND window, const std::string& text) {
    return MenuStates(window).at(text).second;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        liveBefore = gdi::CountLiveObjects();
        misusesBefore = gdi::MisuseCount();
        win::InstallResources(ProgramResources());
        ResetProgram();
        TempDirectory::CopyBundledData();
        BeforeStart();
        app = std::make_unique<TReliefApp>(TReliefApp::AppName, HINSTANCE{1}, HINSTANCE{}, "",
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
        EXPECT_EQ(answers.Unanswered(), 0) << "a question came that no test expected";
    }

    // Runs in the working directory before the program starts (to place files there).
    virtual void BeforeStart() {}

    const gdi::Bitmap& Client() const { return *win::test::ClientBitmap(window->HWindow); }

    TempDirectory directory;
    win::test::ScriptedAnswers answers;
    std::unique_ptr<TReliefApp> app;
    TMainWindow* window = nullptr;
    gdi::LiveObjects liveBefore;
    int misusesBefore = 0;
};
