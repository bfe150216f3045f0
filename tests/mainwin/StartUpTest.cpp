// Starting the program: the view the settings file keeps, files that are missing or hostile, the
// start-up picture, and the notices of a later map load.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MainWindowFixture.h"
#include "TestColors.h"
#include "TextPicture.h"
#include "mainwin/MapLoading.h"
#include "terrain/MapFileDecoder.h"
#include "win/messaging/Messages.h"
#include "win/widgets/WindowScreen.h"

namespace {

// Prepares the files before the program starts, then judges the window by its fields and client
// pixels. Fixtures override BeforeStart to write settings, remove data files or queue the answer
// to a box that opens during start, so a test body sees a window that has already loaded and
// painted. SettingsBytes builds a settings file with two bytes a value, low byte first: 310
// becomes 36 01 in hex. The MapLoad tests start normally and call LoadMap themselves, to see what
// it draws at start-up and on a later load.
std::vector<std::uint8_t> SettingsBytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    return bytes;
}

// Binary mode and stream buffer iterators keep every byte, white space included. A file that
// cannot be opened gives an empty vector.
std::vector<std::uint8_t> FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartOn39North122West : public MainWindowTest {
protected:
    void BeforeStart() override {
        // The first five numbers come back in the test below as sheet latitude, sheet longitude,
        // focus column, focus row and focus width in miles.
        TempDirectory::Write("zelk.ini", SettingsBytes({39, 122, 310, 170, 65, 7}));
    }
};

TEST_F(StartOn39North122West, OpensOnTheSheetOfFourFiles) {
    EXPECT_EQ(window->SheetLatitude, 39);
    EXPECT_EQ(window->SheetLongitude, 122);
    EXPECT_EQ(window->CandidateLatitude, 39);
    EXPECT_EQ(window->FocusColumn, 310);
    EXPECT_EQ(window->FocusRow, 170);
    EXPECT_EQ(window->FocusWidthMiles, 65);
    for (const MapFileSlot& slot : window->Slots)
        EXPECT_FALSE(slot.IsEmpty());
    // The grid's south-east corner comes from 35115.dat, shifted 4 degrees north and 7 west.
    const std::vector<std::uint8_t> file = DecodeMapFileBytes(FileBytes("35115.dat"));
    for (const auto& [row, column] :
         {std::pair{299, 599}, std::pair{250, 500}, std::pair{241, 421}}) {
        // A degree is 60 samples, so 4 degrees are 240 rows and 7 degrees are 420 columns. Grid
        // sample (299, 599) is row 59, column 179 of the file, at index 59 x 600 + 179 = 35579.
        const int fileRow = row - 240;
        const int fileColumn = column - 420;
        // GetElevation takes the row first, while PutElevation takes the column first; swapped
        // arguments would still compile.
        EXPECT_EQ(
            GetElevation(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column), 0),
            file[static_cast<std::size_t>(fileRow * 600 + fileColumn)])
            << row << "," << column;
    }
}

struct HostileSettings {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class StartWithSettings : public MainWindowTest,
                          public ::testing::WithParamInterface<HostileSettings> {
protected:
    void BeforeStart() override { TempDirectory::Write("zelk.ini", GetParam().bytes); }
};

TEST_P(StartWithSettings, StartsOnASheetTheMapCovers) {
    EXPECT_GE(window->SheetLatitude, 35);
    EXPECT_LE(window->SheetLatitude, 50);
    EXPECT_GE(window->SheetLongitude, 115);
    EXPECT_LE(window->SheetLongitude, 125);
    EXPECT_FALSE(window->Slots[0].IsEmpty());
    EXPECT_GE(window->FocusRect.left, 0);
    EXPECT_LE(window->FocusRect.right, 599);
    EXPECT_GE(window->FocusRect.top, 0);
    EXPECT_LE(window->FocusRect.bottom, 299);
    EXPECT_GE(window->FocusWidthMiles, 30);
    EXPECT_LE(window->FocusWidthMiles, 300);
    EXPECT_EQ(Client().Pixel(91, 60), colors::Black) << "painted";
}

// The cases cover files that end early, places off the map and numbers at the 16-bit limits.
// OneByte holds not even one whole number, AllOnes reads as six times -1, and Long repeats 0x4141,
// which is 16705, far past the six numbers of a normal file.
INSTANTIATE_TEST_SUITE_P(
    Files, StartWithSettings,
    ::testing::Values(
        HostileSettings{"Empty", {}}, HostileSettings{"OneByte", {7}},
        HostileSettings{"Short", SettingsBytes({42, 118, 10})},
        HostileSettings{"NorthWestOfTheMap", SettingsBytes({52, 130, 300, 150, 100, 1})},
        HostileSettings{"EastOfEveryMap", SettingsBytes({40, 100, 300, 150, 100, 1})},
        HostileSettings{"Absurd", SettingsBytes({-32768, 32767, 32767, -32768, -1, 32767})},
        HostileSettings{"AllOnes", std::vector<std::uint8_t>(12, 0xFF)},
        HostileSettings{"Long", std::vector<std::uint8_t>(5000, 0x41)}),
    [](const auto& param) { return std::string(param.param.name); });

class StartWithoutCities : public MainWindowTest {
protected:
    // The answer has to be queued here, since the box opens while the program starts, before the
    // test body runs.
    void BeforeStart() override {
        std::filesystem::remove("city.dat");
        // The box runs a message loop of its own, which serves the paint waiting meanwhile.
        answers.Push([](win::ModalQuestion&) {
            win::test::ProcessMessages();
            return IDOK;
        });
    }
};

TEST_F(StartWithoutCities, SaysSoAndGoesOn) {
    ASSERT_EQ(answers.Asked().size(), 1u);
    const win::ModalQuestion& box = answers.Asked()[0];
    EXPECT_EQ(box.kind, win::ModalKind::MessageBox);
    EXPECT_EQ(box.text, "Unable to locate city data file.");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.style, MB_OK);
    EXPECT_EQ(box.owner, window->HWindow);
    EXPECT_EQ(cityCount, 0);
    EXPECT_EQ(Client().Pixel(91, 60), colors::Black) << "painted";
}

// Once the box is answered every panel shows the loaded map, as a paint of the whole window
// draws it with the cities off (they are off at start, so the missing file shows nowhere).
TEST_F(StartWithoutCities, PanelsShowTheLoadedMapOnceTheBoxIsAnswered) {
    const gdi::Bitmap shown = Client();
    EXPECT_EQ(shown.Pixel(93, 3), colors::DarkBlue) << "the Pacific in the topographic view";
    InvalidateRect(window->HWindow, nullptr, false);
    win::test::ProcessMessages();
    EXPECT_EQ(shown, Client());
}

class StartWithoutMaps : public MainWindowTest {
protected:
    void BeforeStart() override {
        for (const char* name : {"50125.dat", "50115.dat", "45125.dat", "45115.dat"})
            std::filesystem::remove(name);
        // The name exists but is a directory, so a test for existence alone would pass and reading
        // it as a map still fails.
        std::filesystem::create_directory("50125.dat");
    }
};

TEST_F(StartWithoutMaps, StartsOnASheetOfSea) {
    for (const auto& [x, y] : {std::pair{93, 3}, std::pair{230, 100}, std::pair{363, 122}})
        EXPECT_EQ(Client().Pixel(x, y), colors::DarkBlue) << x << "," << y;
}

using MapLoad = MainWindowTest;

TEST_F(MapLoad, StartUpPictureIsDrawnInTheWindowAndNothingElse) {
    const gdi::Bitmap before = Client();
    LoadMap(true, *window, window->HWindow, window->Overview.surface);
    const gdi::Bitmap& c = Client();
    // The banner at (170, 100): black above and below the bands, the bands darkening downwards
    // where the black peaks hanging from their top leave them.
    EXPECT_EQ(c.Pixel(170 + 200, 100 + 70), colors::Black);
    EXPECT_EQ(c.Pixel(170 + 58, 100 + 85), RGB(70, 70, 70));
    EXPECT_EQ(c.Pixel(170 + 5, 100 + 125), RGB(30, 30, 30));
    EXPECT_EQ(c.Pixel(170 + 5, 100 + 135), RGB(20, 20, 20));
    EXPECT_EQ(c.Pixel(170 + 5, 100 + 150), colors::Black);
    EXPECT_EQ(c.Pixel(170 + 10, 100 + 85), colors::Black) << "the western peak";
    EXPECT_EQ(c.Pixel(170 + 100, 100 + 85), colors::Black) << "the middle peak";
    int white = 0;
    for (int y = 100 + 6; y < 100 + 60; ++y)
        for (int x = 177; x < 410; ++x)
            white += c.Pixel(x, y) == colors::White;
    EXPECT_GT(white, 100) << "three lines of white text";
    // Nothing outside the picture changed: no boxed panels, no status lines.
    for (int y = 0; y < c.Height(); y += 2)
        for (int x = 0; x < c.Width(); x += 2) {
            if (x >= 170 && x < 410 && y >= 100 && y < 260) continue;
            ASSERT_EQ(c.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
        }
}

TEST_F(MapLoad, LaterLoadBoxesThePanelsAndSaysSo) {
    LoadMap(false, *window, window->HWindow, window->Overview.surface);
    const gdi::Bitmap& c = Client();
    EXPECT_EQ(c.Pixel(200, 60), colors::White);
    EXPECT_EQ(c.Pixel(90, 60), colors::Black) << "one pixel wider on the left";
    EXPECT_EQ(c.Pixel(367, 60), colors::Black) << "two pixels wider on the right";
    EXPECT_EQ(c.Pixel(300, 250), colors::White);
    EXPECT_EQ(c.Pixel(300, 124), colors::Black);
    const TextStyle status{"System", -16, colors::DarkRed, colors::LightGrey};
    EXPECT_EQ(TextDifferences(c, TextPicture("reading in", status, 7, 248, 91, 300), status), 0);
    EXPECT_EQ(TextDifferences(c, TextPicture(" new map...", status, 7, 266, 91, 300), status), 0);
}

TEST_F(MapLoad, LaterLoadInTheExpandedMapShowsABoxInTheMiddle) {
    window->ExpandedTopo = 1;
    window->LayoutPanels();
    const gdi::Bitmap before = Client();
    LoadMap(false, *window, window->HWindow, window->Overview.surface);
    const gdi::Bitmap& c = Client();
    // 200 x 140 around the middle of the 587 x 374 client area, (293, 187).
    EXPECT_EQ(c.Pixel(193, 150), colors::Black);
    EXPECT_EQ(c.Pixel(392, 150), colors::Black);
    EXPECT_EQ(c.Pixel(300, 117), colors::Black);
    EXPECT_EQ(c.Pixel(300, 256), colors::Black);
    EXPECT_EQ(c.Pixel(200, 130), colors::White);
    int red = 0;
    for (int y = 170; y <= 190; ++y)
        for (int x = 200; x < 390; ++x)
            red += c.Pixel(x, y) == colors::DarkRed;
    EXPECT_GT(red, 50) << "the message above the middle's baseline";
    EXPECT_EQ(c.Pixel(40, 260), before.Pixel(40, 260)) << "status lines untouched";
}

}  // namespace
