// Shows the main window on the bundled data in each display mode, with colours off and on and in
// shading-only mode, then a close-up window in colours, with markings and as profiles, and takes
// a screenshot of each from the screen. For looking at what the
// program draws; run under a virtual X server by take-screenshots.sh.
//   orovia-screens DATA_DIR OUT_DIR

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CommandIds.h"
#include "ProgramResources.h"
#include "closeup/CloseUpWindow.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ReliefApp.h"
#include "palette/Palettes.h"
#include "render/OverviewImage.h"
#include "win/classlib/Platform.h"
#include "win/messaging/Messages.h"
#include "win/testseam/TestSeam.h"
#include "win/widgets/WindowScreen.h"

namespace {

struct Look {
    const char* name;
    std::int16_t expanded3D;
    std::int16_t expandedTopo;
    std::int16_t colors;
    std::int16_t cities;
    std::int16_t markings;
    bool shading;
};

constexpr Look Looks[] = {
    {"main", 0, 0, 0, 0, 0, false},        {"main-colors", 0, 0, 1, 1, 1, false},
    {"main-shading", 0, 0, 1, 0, 0, true}, {"3d", 1, 0, 0, 0, 0, false},
    {"3d-colors", 1, 0, 1, 1, 0, false},   {"3d-shading", 1, 0, 1, 0, 0, true},
    {"topo", 0, 1, 0, 0, 0, false},        {"topo-cities", 0, 1, 0, 1, 1, false},
    {"topo-shading", 0, 1, 0, 0, 1, true},
};

std::string outDir;

void Snap(HWND window, const char* name) {
    for (int i = 0; i < 20; ++i)
        win::test::ProcessMessages();
    const std::string path = outDir + "/" + name + ".png";
    if (!win::test::SaveScreenshot(window, path))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    else
        std::printf("%s\n", path.c_str());
}

void Show(TMainWindow& window, const Look& look) {
    window.Expanded3D = look.expanded3D;
    window.ExpandedTopo = look.expandedTopo;
    window.ShowColors = look.colors;
    window.ShowCities = look.cities;
    window.ShowMarkings = look.markings;
    ShadingOnlyMode = look.shading;
    RebuildOverview(window.Overview.surface, -1);
    window.LayoutPanels();
    InvalidateRect(window.HWindow, nullptr, true);
    UpdateWindow(window.HWindow);
    Snap(window.HWindow, look.name);
}

// The cell whose south-east corner is 36 N 117 W, as the demonstration opens it, in each of its
// looks.
void ShowCloseUp(TReliefApp& app, TMainWindow& window) {
    ShadingOnlyMode = false;
    auto* closeUp = static_cast<TCloseUpWindow*>(
        app.MakeWindow(std::make_unique<TCloseUpWindow>(&window, 36, 117, 190, 310)));
    Snap(closeUp->HWindow, "closeup-colors");
    win::test::SendCommand(closeUp->HWindow, cmd::LatLongMarkings);
    Snap(closeUp->HWindow, "closeup-markings");
    win::test::SendCommand(closeUp->HWindow, cmd::ContourLines);
    Snap(closeUp->HWindow, "closeup-profiles");
}

int Entry(HINSTANCE instance, HINSTANCE prev, const char* commandLine, int show) {
    TReliefApp app(TReliefApp::AppName, instance, prev, commandLine, show);
    if (!app.Start()) return 1;
    for (int i = 0; i < 20; ++i)
        win::test::ProcessMessages();
    auto& window = *static_cast<TMainWindow*>(app.MainWindow.get());
    for (const Look& look : Looks)
        Show(window, look);
    ShowCloseUp(app, window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orovia-screens DATA_DIR OUT_DIR\n");
        return 2;
    }
    outDir = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(outDir);
    std::filesystem::current_path(argv[1]);
    return win::RunProgram(argc, argv, ProgramResources(), &Entry);
}
