// The Display, Options and Palette commands through the menu, as the user chooses them: the
// display mode with its grayed item, the options with their check marks, the palettes with theirs,
// and what each draws again.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "palette/Palettes.h"
#include "win/classlib/HelpViewer.h"

namespace {

using Commands = MainWindowTest;

// One change of display mode: `from` is a command that reaches the starting mode, `command` is the
// step under test, and the remaining fields are the outcome. `grayed` must match the menu text
// exactly, ampersand included, because it is compared with the labels used to look the items up.
struct DisplayCase {
    const char* name;
    UINT from;  // 0: the main view as started
    UINT command;
    std::int16_t expanded3D;
    std::int16_t expandedTopo;
    const char* grayed;
};

class DisplayCommands : public MainWindowTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayCommands, SetTheModeAndGrayItsItem) {
    const DisplayCase& c = GetParam();
    if (c.from != 0) win::test::SendCommand(window->HWindow, c.from);
    window->CloseUpRow = 120;
    window->CloseUpColumn = 240;
    win::test::SendCommand(window->HWindow, c.command);
    EXPECT_EQ(window->Expanded3D, c.expanded3D);
    EXPECT_EQ(window->ExpandedTopo, c.expandedTopo);
    for (const char* item :
         {"Expand 3&D Display", "Expand &Topographic View", "Return to &Main View"})
        EXPECT_EQ(MenuStates(window->HWindow).at(item).first, std::string(item) != c.grayed)
            << item;
    if (c.expandedTopo) {
        EXPECT_EQ(window->CloseUpRow, 0) << "no close-up cell when the map is expanded";
        EXPECT_EQ(window->TopoRect, (Rect16{91, 0, 587, 374}));
        EXPECT_EQ(Client().Pixel(65, 200), CurrentPalette[11]) << "the legend";
        EXPECT_EQ(Client().Pixel(93, 200), colors::DarkBlue)
            << "the map over the whole display area";
    } else {
        EXPECT_EQ(Client().Pixel(45, 330), colors::LightGrey) << "the control panel";
        EXPECT_EQ(window->View3DRect.top, c.expanded3D ? 0 : 125);
        EXPECT_EQ(Client().Pixel(300, c.expanded3D ? 0 : 125), colors::Black) << "3D view's frame";
    }
}

// Three cases start from the main view and two from each expanded view. MainToMain asks for the
// mode already shown, so the command must leave the flags and the grayed item as they are. The
// names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    FromEachMode, DisplayCommands,
    ::testing::Values(
        DisplayCase{"MainTo3D", 0, cmd::Expand3DDisplay, 1, 0, "Expand 3&D Display"},
        DisplayCase{"MainToTopo", 0, cmd::ExpandTopographicView, 0, 1, "Expand &Topographic View"},
        DisplayCase{"MainToMain", 0, cmd::ReturnToMainView, 0, 0, "Return to &Main View"},
        DisplayCase{"ThreeDToTopo", cmd::Expand3DDisplay, cmd::ExpandTopographicView, 0, 1,
                    "Expand &Topographic View"},
        DisplayCase{"ThreeDToMain", cmd::Expand3DDisplay, cmd::ReturnToMainView, 0, 0,
                    "Return to &Main View"},
        DisplayCase{"TopoTo3D", cmd::ExpandTopographicView, cmd::Expand3DDisplay, 1, 0,
                    "Expand 3&D Display"},
        DisplayCase{"TopoToMain", cmd::ExpandTopographicView, cmd::ReturnToMainView, 0, 0,
                    "Return to &Main View"}),
    [](const auto& param) { return std::string(param.param.name); });

// The window starts in the main view, so that item is refused at once. Expanding the 3D view
// succeeds the first time, and that very choice grays the item for the second.
TEST_F(Commands, GrayedItemCannotBeChosen) {
    EXPECT_FALSE(win::test::ChooseMenuItem(window->HWindow, cmd::ReturnToMainView));
    EXPECT_TRUE(win::test::ChooseMenuItem(window->HWindow, cmd::Expand3DDisplay));
    EXPECT_FALSE(win::test::ChooseMenuItem(window->HWindow, cmd::Expand3DDisplay));
}

// `option` is a pointer to member, so one test body can read a different field of the window for
// each case through `window->*c.option`.
struct OptionCase {
    const char* name;
    UINT command;
    const char* item;
    std::int16_t MainWindowState::*option;
};

class OptionCommands : public MainWindowTest, public ::testing::WithParamInterface<OptionCase> {};

// Two rounds make the test independent of the option's starting value. Auto-scale starts at 1, so
// round 1 expects 0 and round 2 expects 1 again; cities start at 0 and go to 1 and back. The item
// is chosen through the menu, so it must also be enabled.
TEST_P(OptionCommands, ToggleTheOptionAndItsCheckMark) {
    const OptionCase& c = GetParam();
    const std::int16_t before = window->*c.option;
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(win::test::ChooseMenuItem(window->HWindow, c.command));
        const bool on = round == 1 ? !before : before;
        EXPECT_EQ(window->*c.option, on ? 1 : 0) << "round " << round;
        EXPECT_EQ(Checked(window->HWindow, c.item), on) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionCommands,
    ::testing::Values(
        OptionCase{"Colors", cmd::AddColors, "Add &Colors", &MainWindowState::ShowColors},
        OptionCase{"Cities", cmd::ShowCities, "&Show Cities", &MainWindowState::ShowCities},
        OptionCase{"Markings", cmd::LatLongMarkings, "&Lat / Long Markings",
                   &MainWindowState::ShowMarkings},
        OptionCase{"AutoScale", cmd::AutoScale, "&Auto-Scale", &MainWindowState::AutoScale}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Commands, ColorsInTheExpandedMapRedrawNothing) {
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    // Taken after the map is expanded, so the comparison covers just the colours command. The
    // option itself must still change, although the picture does not.
    const gdi::Bitmap before = Client();
    win::test::SendCommand(window->HWindow, cmd::AddColors);
    EXPECT_EQ(window->ShowColors, 1);
    EXPECT_EQ(Client(), before);
}

TEST_F(Commands, CitiesRedrawTheMapWhenExpandedElseThe3DView) {
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    const gdi::Bitmap before = Client();
    win::test::SendCommand(window->HWindow, cmd::ShowCities);
    EXPECT_NE(Client(), before) << "names on the map";
    // Back in the main view, cities go on the 3D view only: the small map stays as it was.
    win::test::SendCommand(window->HWindow, cmd::ReturnToMainView);
    const gdi::Bitmap main = Client();
    win::test::SendCommand(window->HWindow, cmd::ShowCities);
    win::test::SendCommand(window->HWindow, cmd::ShowCities);
    for (int y = 1; y < 124; y += 3)
        for (int x = 92; x < 365; x += 3)
            ASSERT_EQ(Client().Pixel(x, y), main.Pixel(x, y));
}

TEST_F(Commands, TurningAutoScaleOffKeepsItsExaggeration) {
    // Auto-scale's exaggeration stays when it is turned off; the 3D view redraws with it.
    const std::int16_t scaled = window->Exaggeration;
    // Auto-scale is on at the start, so a single command turns it off.
    win::test::SendCommand(window->HWindow, cmd::AutoScale);
    EXPECT_EQ(window->AutoScale, 0);
    EXPECT_EQ(window->Exaggeration, scaled);
}

// ------------------------------------------------------------------------------------------
// Palettes.

struct PaletteState {
    // At most one of the three flags is 1 in the states tested. With shading only, all three are 0
    // and `shading` is true, as it is held apart from the window in the global ShadingOnlyMode.
    std::int16_t highContrast, natural, custom;
    bool shading;
};

// Checks the state and the four check marks together, so a command that changes one without the
// other fails.
void ExpectPalette(const TMainWindow& w, const PaletteState& s) {
    EXPECT_EQ(w.UseHighContrast, s.highContrast);
    EXPECT_EQ(w.UseNatural, s.natural);
    EXPECT_EQ(w.UseCustom, s.custom);
    EXPECT_EQ(ShadingOnlyMode, s.shading);
    EXPECT_EQ(Checked(w.HWindow, "&High-Contrast Palette"), s.highContrast == 1);
    EXPECT_EQ(Checked(w.HWindow, "&Natural Palette"), s.natural == 1);
    EXPECT_EQ(Checked(w.HWindow, "&Custom Palette"), s.custom == 1);
    EXPECT_EQ(Checked(w.HWindow, "Shading &Only"), s.shading);
}

TEST_F(Commands, PaletteChoicesMoveTheirCheckMarksAndRecolour) {
    const COLORREF land = Client().Pixel(300, 30);
    win::test::SendCommand(window->HWindow, cmd::NaturalPalette);
    ExpectPalette(*window, {0, 1, 0, false});
    EXPECT_EQ(CurrentPalette, NaturalPalette());
    EXPECT_NE(Client().Pixel(300, 30), land) << "the map recoloured";

    win::test::SendCommand(window->HWindow, cmd::ShadingOnly);
    ExpectPalette(*window, {0, 0, 0, true});
    EXPECT_EQ(CurrentPalette, NaturalPalette()) << "shading keeps the colours";

    win::test::SendCommand(window->HWindow, cmd::CustomPalette);
    ExpectPalette(*window, {0, 0, 1, false});
    EXPECT_EQ(Client().Pixel(300, 30), colors::White) << "an unset custom palette is white land";
    EXPECT_EQ(Client().Pixel(93, 60), colors::DarkBlue) << "water keeps its colour";

    win::test::SendCommand(window->HWindow, cmd::HighContrastPalette);
    ExpectPalette(*window, {1, 0, 0, false});
    EXPECT_EQ(Client().Pixel(300, 30), land);
}

TEST_F(Commands, ChoosingTheChosenPaletteDoesNothing) {
    for (const UINT command : {cmd::HighContrastPalette, cmd::ShadingOnly}) {
        // This first send makes the palette the chosen one, whatever was chosen before. The repeat
        // further down is the one that must do nothing.
        win::test::SendCommand(window->HWindow, command);
        win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
        const gdi::Bitmap before = Client();
        CurrentPalette[3] = 0x00123456;  // a rebuild would show it
        win::test::SendCommand(window->HWindow, command);
        EXPECT_EQ(Client(), before);
        EXPECT_EQ(CurrentPalette[3], 0x00123456u);
        win::test::SendCommand(window->HWindow, cmd::ReturnToMainView);
    }
}

struct RecolourCase {
    const char* name;
    UINT from;
};

class RecolourSwatch : public MainWindowTest, public ::testing::WithParamInterface<RecolourCase> {};

// Starting from a built-in palette, the whole shown palette must replace the old custom one: from
// Natural, the 1 in entry 0 gives way to the natural colour. Starting from Custom, the custom
// palette stays the base. In both cases band 5 takes the new colour and the custom palette becomes
// the chosen one.
TEST_P(RecolourSwatch, MakesTheShownPaletteCustomWithTheNewColour) {
    win::test::SendCommand(window->HWindow, GetParam().from);
    CustomPalette[0] = 0x00000001;  // what an older custom palette held
    // A copy, because SetBandColor changes CurrentPalette itself.
    const Palette shown = CurrentPalette;
    window->SetBandColor(5, 0x00123456);
    Palette expected = GetParam().from == cmd::CustomPalette ? CustomPalette : shown;
    expected[5] = 0x00123456;
    EXPECT_EQ(CustomPalette, expected);
    EXPECT_EQ(CurrentPalette, expected);
    ExpectPalette(*window, {0, 0, 1, false});
}

INSTANTIATE_TEST_SUITE_P(FromEachPalette, RecolourSwatch,
                         ::testing::Values(RecolourCase{"HighContrast", cmd::HighContrastPalette},
                                           RecolourCase{"Natural", cmd::NaturalPalette},
                                           RecolourCase{"Custom", cmd::CustomPalette}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Commands, RecolouringRepaintsOnlyThatBand) {
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    window->SetBandColor(11, 0x00123456);
    EXPECT_EQ(Client().Pixel(65, 200), 0x00123456u) << "the legend's swatch 11";
    int recoloured = 0;
    for (int y = 1; y < 373; ++y)
        for (int x = 92; x < 586; ++x)
            recoloured += Client().Pixel(x, y) == 0x00123456u;
    EXPECT_GT(recoloured, 100) << "land between 1,500 and 2,000 feet";
}

// ------------------------------------------------------------------------------------------
// Clipboard.

struct CopyCase {
    const char* name;
    UINT mode;  // 0: the main view
};

class CopyToClipboard : public MainWindowTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyToClipboard, TheDisplayAreaFromColumn90) {
    if (GetParam().mode != 0) win::test::SendCommand(window->HWindow, GetParam().mode);
    const gdi::LiveObjects live = gdi::CountLiveObjects();
    win::test::SendCommand(window->HWindow, cmd::CopyToClipboard);
    const gdi::Bitmap copied = win::test::ClipboardPicture();
    ASSERT_EQ(copied.Width(), 587 - 90);
    ASSERT_EQ(copied.Height(), 374);
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{1, 60}, std::pair{200, 200}, std::pair{496, 373}})
        EXPECT_EQ(copied.Pixel(x, y), Client().Pixel(x + 90, y)) << x << "," << y;
    EXPECT_EQ(gdi::CountLiveObjects(), live) << "the clipboard took the bitmap";
}

INSTANTIATE_TEST_SUITE_P(Modes, CopyToClipboard,
                         ::testing::Values(CopyCase{"Main", 0},
                                           CopyCase{"Expanded3D", cmd::Expand3DDisplay},
                                           CopyCase{"ExpandedTopo", cmd::ExpandTopographicView}),
                         [](const auto& param) { return std::string(param.param.name); });

// ------------------------------------------------------------------------------------------
// Help.

TEST_F(Commands, HelpIndexShowsTheDocumentAndExitClosesIt) {
    // The help file is opened by its bare name, so it has to lie in the current directory.
    // copy_file without options fails if the target exists, so that directory must not hold one
    // yet.
    std::filesystem::copy_file(std::filesystem::path(OROVIA_SOURCE_DIR) / "resources/help/zelk.hlp",
                               "zelk.hlp");
    win::test::SendCommand(window->HWindow, cmd::HelpIndex);
    EXPECT_EQ(window->HelpOpened, 1);
    ASSERT_TRUE(win::HelpWindowIsOpen());
    const std::string text = win::HelpWindowText();
    for (const char* topic : {"Focus Dimensions", "Load new map?", "zelk.ini", "Shading Only"})
        EXPECT_NE(text.find(topic), std::string::npos) << topic;
    win::test::SendCommand(window->HWindow, cmd::Exit);
    // A window closed inside a command goes away afterwards, so the messages must be processed
    // before asking whether help is still open.
    win::test::ProcessMessages();
    EXPECT_FALSE(win::HelpWindowIsOpen());
}

TEST_F(Commands, MissingHelpDocumentIsReported) {
    answers.Push(IDOK);
    win::test::SendCommand(window->HWindow, cmd::HelpIndex);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text,
              "Cannot open the help file zelk.hlp.\ncannot open zelk.hlp: No such file or "
              "directory.");
    EXPECT_FALSE(win::HelpWindowIsOpen());
}

// Closing the window through its frame is the same request as Exit: the view is kept for the
// next start and the help window goes with the program.
TEST_F(Commands, ClosingTheWindowThroughItsFrameSavesAndClosesHelpAsExitDoes) {
    std::filesystem::copy_file(std::filesystem::path(OROVIA_SOURCE_DIR) / "resources/help/zelk.hlp",
                               "zelk.hlp");
    win::test::SendCommand(window->HWindow, cmd::HelpIndex);
    // Differs from the starting width of 100 miles, so finding 65 in the file shows that the
    // current view was written.
    window->FocusWidthMiles = 65;
    // The handle is copied while the window is open, to ask about it once it is closed.
    const HWND main = window->HWindow;
    win::test::CloseThroughFrame(main);
    win::test::ProcessMessages();
    EXPECT_EQ(win::test::ClientBitmap(main), nullptr) << "the window is gone";
    ASSERT_TRUE(std::filesystem::exists("zelk.ini"));
    std::ifstream settings("zelk.ini", std::ios::binary);
    // The fields start at zero, so a file too short to reach the focus width cannot pass for 65.
    // That value is the fifth 16-bit number, at bytes 8 and 9.
    std::int16_t fields[6] = {};
    settings.read(reinterpret_cast<char*>(fields), sizeof fields);
    EXPECT_EQ(fields[4], 65) << "the focus width kept";
    EXPECT_FALSE(win::HelpWindowIsOpen());
}

}  // namespace
