// orovia-render as a user runs it: its pictures are, pixel for pixel, what the viewer shows after
// the same choices made through its menus; every failure is a clear message, exit status 1, and
// no output file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "ProgramRun.h"
#include "closeup/CloseUpWindow.h"
#include "gdi/PngEncoding.h"
#include "win/Messages.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two pictures first differ, and how many pixels do; empty when they are the same.
std::string Difference(const gdi::Bitmap& made, const gdi::Bitmap& shown) {
    if (made.width() != shown.width() || made.height() != shown.height())
        return "sizes " + std::to_string(made.width()) + "x" + std::to_string(made.height()) +
               " and " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
    long differing = 0;
    std::string first;
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x)
            if (made.pixel(x, y) != shown.pixel(x, y) && differing++ == 0)
                first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ, " + first;
}

class RenderTool : public MainWindowTest {
protected:
    // The viewer's window drawn whole, as after it was covered and shown again. Redraws of parts
    // may leave marks a whole drawing covers: the one-pixel outline of the reading-in boxes of a
    // new map, say, along the control strip.
    const gdi::Bitmap& Repainted(HWND target) const {
        InvalidateRect(target, nullptr, true);
        UpdateWindow(target);
        return *win::test::ClientBitmap(target);
    }
    // Runs orovia-render on the data in the working directory, writing `out`.
    ProgramRun Render(const std::string& arguments, const std::string& out = "out.png") const {
        return RunCommand(std::string(OROVIA_RENDER_EXE) + " " + arguments + " --data " +
                          fs::current_path().string() + " -o " + out);
    }
    gdi::Bitmap Picture(const std::string& arguments) const {
        const ProgramRun run = Render(arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        const auto picture = gdi::DecodePng(Bytes("out.png"));
        EXPECT_TRUE(picture.has_value()) << "out.png is no PNG file";
        return picture.value_or(gdi::Bitmap());
    }
    void Choose(HWND target, UINT command) const {
        ASSERT_TRUE(win::test::ChooseMenuItem(target, command)) << "menu item " << command;
        win::test::ProcessMessages();
    }
};

TEST_F(RenderTool, TheMainViewAtTheStartingPositionIsTheViewersWindow) {
    // The viewer starts at 47.5 N 120 W with every option at its default.
    EXPECT_EQ(Difference(Picture("--lat 47.5 --lon 120"), Client()), "");
}

struct ViewerChoices {
    const char* name;
    std::vector<UINT> display;  // display commands, before the position is given
    float latitude, longitude;
    std::vector<UINT> options;  // option and palette commands, after it
    const char* arguments;
};

class RenderedViews : public RenderTool, public ::testing::WithParamInterface<ViewerChoices> {};

TEST_P(RenderedViews, AreWhatTheViewerShowsAfterTheSameChoices) {
    const ViewerChoices& c = GetParam();
    for (const UINT command : c.display)
        Choose(window->HWindow, command);
    window->GoToLocation(c.latitude, c.longitude);
    for (const UINT command : c.options)
        Choose(window->HWindow, command);
    EXPECT_EQ(Difference(Picture(c.arguments), Repainted(window->HWindow)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RenderedViews,
    ::testing::Values(
        // Another sheet, loaded for the position.
        ViewerChoices{"MainViewElsewhere",
                      {},
                      36.3f,
                      117.0f,
                      {cmd::AddColors, cmd::ShowCities},
                      "--lat 36.3 --lon 117 --colors --cities"},
        ViewerChoices{"Expanded3D",
                      {cmd::Expand3DDisplay},
                      40.76f,
                      111.89f,
                      {cmd::AddColors, cmd::NaturalPalette},
                      "--lat 40.76 --lon 111.89 --view 3d --colors --palette natural"},
        // The position's cell is marked on the map.
        ViewerChoices{
            "ExpandedMap",
            {cmd::ExpandTopographicView},
            46.85f,
            121.76f,
            {cmd::LatLongMarkings, cmd::ShowCities, cmd::ShadingOnly},
            "--lat 46.85 --lon 121.76 --view topo --markings --cities --palette shading"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderTool, LooksTheWayTheViewerIsTurned) {
    window->GoToLocation(46.85f, 121.76f);
    Choose(window->HWindow, cmd::ShowCities);
    win::test::PressClientKey(window->HWindow, VK_OEM_4);  // west
    EXPECT_EQ(Difference(Picture("--lat 46.85 --lon 121.76 --cities --look west"),
                         Repainted(window->HWindow)),
              "");
}

TEST_F(RenderTool, ACloseUpIsTheWindowADoubleClickOnItsCellOpens) {
    Choose(window->HWindow, cmd::ExpandTopographicView);
    window->GoToLocation(36.3f, 117.0f);
    // 36.3 N 117 W is row 162, column 300 of the sheet 39 N 122 W: inside the cell of rows
    // 120 to 179 and columns 300 to 359, which the map shows at x 339 to 387, y 150 to 223.
    ASSERT_EQ(window->SheetLatitude, 39);
    ASSERT_EQ(window->SheetLongitude, 122);
    win::test::DoubleClickAt(window->HWindow, 360, 190);
    TCloseUpWindow* closeUp = nullptr;
    for (const auto& child : window->Children())
        if (auto* found = dynamic_cast<TCloseUpWindow*>(child.get())) closeUp = found;
    ASSERT_NE(closeUp, nullptr);
    Choose(closeUp->HWindow, cmd::LatLongMarkings);
    EXPECT_EQ(Difference(Picture("--lat 36.3 --lon 117 --view closeup --markings"),
                         Repainted(closeUp->HWindow)),
              "");
}

TEST_F(RenderTool, TheSizeAskedForIsTheWindowsClientArea) {
    const gdi::Bitmap picture = Picture("--lat 36.3 --lon 117 --view 3d --size 1280x720");
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 720);
    // The 3D view fills the display area right of the control strip: terrain reaches the right
    // edge, not only the 587 pixels of the usual window.
    int drawn = 0;
    for (int y = 0; y < 720; ++y)
        drawn += picture.pixel(1270, y) != picture.pixel(1270, 0);
    EXPECT_GT(drawn, 100);
}

struct Failing {
    const char* name;
    std::string arguments;  // besides --data and -o
    std::string data;       // the data directory, when not the working directory
    std::string out;
    std::string message;
};

class RenderFailures : public RenderTool, public ::testing::WithParamInterface<Failing> {};

TEST_P(RenderFailures, SayWhyAndLeaveTheOutputAlone) {
    const Failing& c = GetParam();
    fs::create_directory("empty");
    TempDirectory::Write("short.pal", std::vector<std::uint8_t>(95, 1));
    TempDirectory::Write("kept.png", {'o', 'l', 'd'});
    fs::create_directory("taken.png");
    const std::string data = c.data.empty() ? fs::current_path().string() : c.data;
    const ProgramRun run = RunCommand(std::string(OROVIA_RENDER_EXE) + " " + c.arguments +
                                      " --data " + data + " -o " + c.out);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(Bytes("kept.png"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(fs::exists("out.png"));
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "a temporary file was left: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFailures,
    ::testing::Values(Failing{"PositionWestOfTheMap", "--lat 36.3 --lon 126", "", "kept.png",
                              "orovia-render: 36.30 N 126.00 W is not on the map"},
                      Failing{"LongitudeGivenEastNegative", "--lat 36.3 --lon -117", "", "kept.png",
                              "longitudes in degrees west"},
                      Failing{"NoDataDirectory", "--lat 36.3 --lon 117", "missing", "kept.png",
                              "orovia-render: no data directory missing"},
                      Failing{"NoMapFilesThere", "--lat 36.3 --lon 117", "empty", "kept.png",
                              "orovia-render: no map file for 36.30 N 117.00 W in empty"},
                      Failing{"PaletteMissing", "--lat 36.3 --lon 117 --palette none.pal", "",
                              "kept.png", "orovia-render: cannot open"},
                      Failing{"PaletteShort", "--lat 36.3 --lon 117 --palette short.pal", "",
                              "kept.png", "short.pal is not a palette file of 96 bytes"},
                      Failing{"OutputInAMissingFolder", "--lat 36.3 --lon 117", "",
                              "nowhere/out.png", "orovia-render: cannot create a temporary file"},
                      Failing{"OutputIsAFolder", "--lat 36.3 --lon 117", "", "taken.png",
                              "orovia-render: "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderTool, AMissingCityFileIsToldAndThePictureStillDrawn) {
    fs::remove("city.dat");
    const ProgramRun run = Render("--lat 36.3 --lon 117 --cities");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("orovia-render: note: Unable to locate city data file."),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(gdi::DecodePng(Bytes("out.png")).has_value());
}

TEST_F(RenderTool, UsageErrorsExitWithTwoAndShowTheUsage) {
    const ProgramRun run = Render("--lat 36.3 --lon 117 --view side");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("bad value for --view: side"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: orovia-render"), std::string::npos) << run.output;
}

TEST_F(RenderTool, AnExistingPictureIsReplacedWhole) {
    TempDirectory::Write("out.png", {'o', 'l', 'd'});
    fs::permissions("out.png",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Render("--lat 36.3 --lon 117").status, 0);
    EXPECT_TRUE(gdi::DecodePng(Bytes("out.png")).has_value());
    EXPECT_EQ(fs::status("out.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The viewer's map with the viewshed from Mount Whitney shaded, as the main view and expanded.
TEST_F(RenderTool, TheViewshedIsWhatTheViewerShadesFromTheSamePoint) {
    window->GoToLocation(36.5785f, 118.2923f);
    ASSERT_TRUE(window->ShowViewshedAt(36.5785, 118.2923));
    const std::string at = "--lat 36.5785 --lon 118.2923 --viewshed 36.5785,118.2923";
    EXPECT_EQ(Difference(Picture(at), Repainted(window->HWindow)), "");
    Choose(window->HWindow, cmd::ExpandTopographicView);
    window->GoToLocation(36.5785f, 118.2923f);
    EXPECT_EQ(Difference(Picture(at + " --view topo"), Repainted(window->HWindow)), "");
    EXPECT_NE(Difference(Picture("--lat 36.5785 --lon 118.2923 --view topo"),
                         Repainted(window->HWindow)),
              "")
        << "the shading shows";
}

TEST_F(RenderTool, AViewshedOffTheSheetDrawnIsRefused) {
    const ProgramRun run = Render("--lat 36.5 --lon 118 --viewshed 47.5,120", "sight.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("--viewshed: the observer lies off the sheet drawn"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists("sight.png"));
}

}  // namespace
