// The commands that run dialogs, driven as the user would: the focus width and the exaggeration
// through the numeric input, recolouring a legend swatch through the colour editor, palette files
// through the file dialog, and About.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "DialogIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "dialogs/ScrollInputDialog.h"
#include "palette/PaletteFile.h"
#include "palette/Palettes.h"
#include "win/testseam/DialogSeam.h"

namespace {

using win::ModalQuestion;
using DialogCommands = MainWindowTest;
namespace input = dlg::input;
namespace color = dlg::color;

// ------------------------------------------------------------------------------------------
// Numeric input.

TEST_F(DialogCommands, FocusDialogOpensOnTheWidthAndOkRedraws) {
    // The answer is queued before the command is sent, because SendCommand does not return until
    // the dialog has ended. The lambda runs while the dialog is up, and the value it returns is
    // the button pressed if the dialog is still running by then.
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(q.kind, win::ModalKind::Dialog);
        EXPECT_EQ(win::test::DialogCaption(q.dialog), "Set Focus Area");
        EXPECT_EQ(win::test::ControlText(q.dialog, input::Prompt), "Focus area width, in miles:");
        EXPECT_EQ(win::test::ControlText(q.dialog, input::Value), "100");
        EXPECT_EQ(win::test::ControlText(q.dialog, input::MinLabel), "30");
        EXPECT_EQ(win::test::ControlText(q.dialog, input::MaxLabel), "300");
        EXPECT_EQ(win::test::ScrollPosition(q.dialog, input::Bar), 100);
        EXPECT_EQ(win::test::FocusedControl(q.dialog), input::Value) << "the edit box first";
        win::test::TypeText(q.dialog, input::Value, "65");
        // Typing alone moves the bar, before OK is pressed, so edit box and bar stay in step while
        // the dialog is open.
        EXPECT_EQ(win::test::ScrollPosition(q.dialog, input::Bar), 65);
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::FocusDimensions);
    EXPECT_EQ(window->FocusWidthMiles, 65);
    // The cell count follows from the miles: 100 miles cover 128 cells at the starting position,
    // so 65 miles give 128 x 0.65 = 83.2, cut to 83.
    EXPECT_EQ(window->FocusWidthCells, 83) << "the focus area recomputed";
}

TEST_F(DialogCommands, TypedValueOutsideTheRangeIsClampedOnOk) {
    answers.Push([](ModalQuestion& q) {
        win::test::TypeText(q.dialog, input::Value, "500");
        // The bar stops at its maximum while the edit box may still hold 500. OK must then store
        // the clamped 300, not the typed text.
        EXPECT_EQ(win::test::ScrollPosition(q.dialog, input::Bar), 300) << "the bar clamps";
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::FocusDimensions);
    EXPECT_EQ(window->FocusWidthMiles, 300);
}

TEST_F(DialogCommands, CancelAfterAnOutOfRangeValueRestoresTheOldOne) {
    answers.Push([](ModalQuestion& q) {
        // 9 lies below the minimum of 30. Cancel must bring back 100 and not the nearest legal
        // value, which would be 30.
        win::test::TypeText(q.dialog, input::Value, "9");
        return IDCANCEL;
    });
    win::test::SendCommand(window->HWindow, cmd::FocusDimensions);
    EXPECT_EQ(window->FocusWidthMiles, 100);
}

// However the dialog is left without OK, the text typed last must not come back into force
// through a notification of the edit box (its focus lost as the window goes).
struct LeaveCase {
    const char* name;
    const char* typed;
    // Takes the dialog's handle and ends the dialog without OK. A plain function pointer keeps the
    // case a simple aggregate, so the table below can list its ways of leaving by name.
    void (*leave)(HWND dialog);
};

class LeavingTheNumericInput : public MainWindowTest,
                               public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheNumericInput, KeepsTheWidthItOpenedWith) {
    // Taken before the command, so that the comparison at the end covers the whole client area and
    // shows a redraw with any other width.
    const gdi::Bitmap before = Client();
    answers.Push([](ModalQuestion& q) {
        // GetParam is a static member in GoogleTest, which is why this lambda can call it without
        // capturing the fixture.
        win::test::TypeText(q.dialog, input::Value, GetParam().typed);
        // The edit box must hold the focus when the dialog goes, otherwise no loss of focus would
        // occur and the case would prove nothing.
        EXPECT_EQ(win::test::FocusedControl(q.dialog), input::Value);
        GetParam().leave(q.dialog);
        return IDCANCEL;
    });
    win::test::SendCommand(window->HWindow, cmd::FocusDimensions);
    // Delivers whatever is still queued, so a late notification from the edit box has had its
    // chance to change the width before it is checked.
    win::test::ProcessMessages();
    EXPECT_EQ(window->FocusWidthMiles, 100);
    EXPECT_EQ(Client(), before) << "nothing redrawn";
}

void PressEscape(HWND dialog) {
    win::test::PressKey(dialog, VK_ESCAPE);
}
void CloseItsWindow(HWND dialog) {
    win::test::CloseThroughFrame(dialog);
}
void ClickCancel(HWND dialog) {
    // ASSERT_TRUE returns from this helper only; the lambda that called it goes on to return
    // IDCANCEL.
    ASSERT_TRUE(win::test::PressButton(dialog, IDCANCEL));
}

// The two texts fail in different ways. "abc" reads as 0, which is below the minimum, while 30000
// still fits 16 bits and so reaches the range check unwrapped, far above the maximum of 300.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheNumericInput,
                         ::testing::Values(LeaveCase{"LettersThenEscape", "abc", PressEscape},
                                           LeaveCase{"TooLargeThenEscape", "30000", PressEscape},
                                           LeaveCase{"LettersThenCloseBox", "abc", CloseItsWindow},
                                           LeaveCase{"TooLargeThenCloseBox", "30000",
                                                     CloseItsWindow},
                                           LeaveCase{"TooLargeThenCancel", "30000", ClickCancel}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DialogCommands, CancelAfterMovingTheBarKeepsTheMovedValue) {
    const gdi::Bitmap before = Client();
    answers.Push([](ModalQuestion& q) {
        // One page down moves the bar by 10, from 100 to 110, and the edit box follows at once.
        EXPECT_TRUE(win::test::ScrollAction(q.dialog, input::Bar, SB_PAGEDOWN));
        EXPECT_EQ(win::test::ControlText(q.dialog, input::Value), "110");
        return IDCANCEL;
    });
    win::test::SendCommand(window->HWindow, cmd::FocusDimensions);
    // Unlike typed text, a move of the bar survives Cancel: the width stays at 110. Only the
    // redraw is left out, which is why the picture must still equal the one taken before.
    EXPECT_EQ(window->FocusWidthMiles, 110);
    EXPECT_EQ(Client(), before) << "nothing redrawn after Cancel";
}

TEST_F(DialogCommands, ExaggerationOkTurnsAutoScaleOffEvenUnchanged) {
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(win::test::DialogCaption(q.dialog), "Set Elevation Scale");
        EXPECT_EQ(win::test::ControlText(q.dialog, input::Prompt), "Elevation multiplier:");
        return IDOK;
    });
    // Read before the command, since the point is that OK without an edit leaves the multiplier
    // alone yet still switches AutoScale from 1 to 0.
    const std::int16_t before = window->Exaggeration;
    win::test::SendCommand(window->HWindow, cmd::ExaggerateVerticalScale);
    EXPECT_EQ(window->AutoScale, 0);
    EXPECT_EQ(window->Exaggeration, before);
}

TEST_F(DialogCommands, ThumbDragShowsTheValueOnlyWhenReleased) {
    answers.Push([](ModalQuestion& q) {
        // Dragging sends the thumb position without ending the scroll. The edit box takes the new
        // value only when the thumb is released, so 20 must still stand here.
        win::test::DragThumb(q.dialog, input::Bar, 40);
        EXPECT_EQ(win::test::ControlText(q.dialog, input::Value), "20")
            << "old value while dragged";
        win::test::ReleaseThumb(q.dialog, input::Bar);
        EXPECT_EQ(win::test::ControlText(q.dialog, input::Value), "40");
        return IDOK;
    });
    // Setting this after the Push is in time, because the lambda first runs inside SendCommand.
    // The dialog therefore opens on 20.
    window->Exaggeration = 20;
    win::test::SendCommand(window->HWindow, cmd::ExaggerateVerticalScale);
    EXPECT_EQ(window->Exaggeration, 40);
}

struct ParseCase {
    const char* text;
    std::int16_t value;
};

TEST(ParseWholeNumber, AsTheEditBoxReadsIt) {
    // Leading blanks and one sign are accepted, reading stops at the first character that is no
    // digit, and no digits give 0. Larger numbers keep their low 16 bits as a signed value: 70000
    // - 65536 = 4464, and -99999 + 2 x 65536 = 31073. In "- 5" the blank after the sign ends the
    // number before it starts.
    const ParseCase cases[] = {{"65", 65},        {"  42", 42}, {"-7", -7}, {"+8", 8},
                               {"12ab", 12},      {"abc", 0},   {"", 0},    {"70000", 4464},
                               {"-99999", 31073}, {"- 5", 0},   {"007", 7}};
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text;
}

// ------------------------------------------------------------------------------------------
// Colour editor on a legend swatch.

class LegendEdit : public MainWindowTest {
protected:
    // The base SetUp must come first, since it provides the window that the command is sent to.
    // The tests of this fixture then press the legend beside the expanded map.
    void SetUp() override {
        MainWindowTest::SetUp();
        win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    }
    // Swatch 11 (1,500 to 2,000 feet) lies at y 190 to 205.
    void PressSwatch11() { win::test::PressAt(window->HWindow, 65, 197); }
};

TEST_F(LegendEdit, OpensOnTheSwatchColour) {
    CurrentPalette[11] = RGB(153, 102, 51);
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(win::test::DialogCaption(q.dialog), "Color Editor");
        EXPECT_EQ(win::test::ScrollPosition(q.dialog, color::RedBar), 153);
        EXPECT_EQ(win::test::ScrollPosition(q.dialog, color::GreenBar), 102);
        EXPECT_EQ(win::test::ScrollPosition(q.dialog, color::BlueBar), 51);
        EXPECT_EQ(win::test::ControlText(q.dialog, color::RedReadout), "153");
        EXPECT_EQ(win::test::ControlText(q.dialog, color::BlueReadout), "51");
        const gdi::Bitmap* large = win::test::ControlBitmap(q.dialog, color::LargeSwatch);
        EXPECT_NE(large, nullptr);
        if (large) {
            EXPECT_EQ(large->Pixel(5, 5), RGB(153, 102, 51));
            EXPECT_EQ(large->Pixel(0, 0), colors::Black) << "black frame";
        }
        return IDCANCEL;
    });
    PressSwatch11();
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(window->UseCustom, 0) << "Cancel changes nothing";
}

TEST_F(LegendEdit, ClickedSwatchThenOkRecoloursTheBand) {
    answers.Push([](ModalQuestion& q) {
        win::test::ClickControl(q.dialog, color::SmallSwatches[12]);
        EXPECT_EQ(win::test::ScrollPosition(q.dialog, color::GreenBar), 191);
        EXPECT_EQ(win::test::ControlText(q.dialog, color::GreenReadout), "191");
        return IDOK;
    });
    PressSwatch11();
    EXPECT_EQ(CurrentPalette[11], 0x00BFBFBFu);
    EXPECT_EQ(CustomPalette[11], 0x00BFBFBFu);
    EXPECT_EQ(window->UseCustom, 1);
    EXPECT_EQ(Client().Pixel(65, 197), 0x00BFBFBFu) << "the legend redrawn";
}

// The swatches are not stops of the keyboard: Tab goes round the two buttons only.
TEST_F(LegendEdit, TabVisitsTheButtonsOnly) {
    answers.Push([](ModalQuestion& q) {
        // The list starts with the control focused on opening, then takes one entry per Tab. Four
        // presses go round the two buttons twice, which shows the wrap as well as the order.
        std::vector<int> visited{win::test::FocusedControl(q.dialog)};
        for (int i = 0; i < 4; ++i) {
            win::test::PressKey(q.dialog, VK_TAB);
            visited.push_back(win::test::FocusedControl(q.dialog));
        }
        EXPECT_EQ(visited, (std::vector<int>{IDOK, IDCANCEL, IDOK, IDCANCEL, IDOK}));
        return IDCANCEL;
    });
    PressSwatch11();
}

// A click on a swatch leaves the keyboard where it was, and Escape still cancels.
TEST_F(LegendEdit, EscapeCancelsAfterASwatchClick) {
    answers.Push([](ModalQuestion& q) {
        win::test::ClickControl(q.dialog, color::SmallSwatches[12]);
        EXPECT_EQ(win::test::FocusedControl(q.dialog), IDOK);
        win::test::PressKey(q.dialog, VK_ESCAPE);
        return IDOK;  // pressed only if Escape left the dialog running
    });
    PressSwatch11();
    // Tells the two endings apart: had the dialog survived Escape, the IDOK above would have
    // stored the clicked grey and set UseCustom to 1.
    EXPECT_EQ(window->UseCustom, 0);
    EXPECT_NE(CurrentPalette[11], 0x00BFBFBFu);
}

TEST_F(LegendEdit, DoubleClickedSwatchEndsAtOnce) {
    answers.Push([](ModalQuestion& q) {
        win::test::DoubleClickControl(q.dialog, color::SmallSwatches[7]);
        return IDCANCEL;  // not reached: the double click ended the dialog with OK
    });
    PressSwatch11();
    EXPECT_EQ(CurrentPalette[11], colors::Red);
}

TEST_F(LegendEdit, BarEndOfScrollSetsTheLargeSwatch) {
    CurrentPalette[11] = RGB(0, 0, 0);
    answers.Push([](ModalQuestion& q) {
        win::test::DragThumb(q.dialog, color::RedBar, 200);
        const gdi::Bitmap* large = win::test::ControlBitmap(q.dialog, color::LargeSwatch);
        EXPECT_EQ(large->Pixel(5, 5), RGB(0, 0, 0)) << "unchanged while dragged";
        win::test::ReleaseThumb(q.dialog, color::RedBar);
        EXPECT_EQ(large->Pixel(5, 5), RGB(200, 0, 0));
        return IDOK;
    });
    PressSwatch11();
    EXPECT_EQ(CurrentPalette[11], RGB(200, 0, 0));
}

TEST_F(LegendEdit, NoEditorInShadingOnlyOrOnTheEdges) {
    // Legend edges and shading-only mode select a cell instead.
    win::test::PressAt(window->HWindow, 50, 197);
    win::test::PressAt(window->HWindow, 65, 370);
    win::test::SendCommand(window->HWindow, cmd::ShadingOnly);
    PressSwatch11();
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_NE(window->CloseUpRow, 0);
}

// ------------------------------------------------------------------------------------------
// Palette files and About.

TEST_F(DialogCommands, SavedPaletteLoadsBackAndSelectsCustom) {
    // One value in every entry, so that after loading any single entry is enough to check.
    CustomPalette.fill(0x00102030);
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(q.kind, win::ModalKind::FileName);
        *q.answerText = "mine";  // no extension: ".pal" is added
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::SaveCustomPalette);
    ASSERT_TRUE(std::filesystem::exists("mine.pal"));
    EXPECT_EQ(std::filesystem::file_size("mine.pal"), 96u);
    EXPECT_EQ(window->UseHighContrast, 1) << "saving changes no choice";

    // Overwriting the palette in memory means the old colour can come back only from the file.
    // Choosing the natural palette makes the switch to custom on loading visible too.
    CustomPalette.fill(0x00FFFFFF);
    win::test::SendCommand(window->HWindow, cmd::NaturalPalette);
    answers.Push([](ModalQuestion& q) {
        *q.answerText = "mine.pal";
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::LoadCustomPalette);
    EXPECT_EQ(window->UseCustom, 1);
    EXPECT_EQ(window->UseNatural, 0);
    EXPECT_EQ(CurrentPalette[5], 0x00102030u);
}

TEST_F(DialogCommands, PaletteFileErrorsSaySo) {
    answers.Push([](ModalQuestion& q) {
        *q.answerText = "absent.pal";
        return IDOK;
    });
    answers.Push(IDOK);
    win::test::SendCommand(window->HWindow, cmd::LoadCustomPalette);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_NE(answers.Asked()[1].text.find("Unable to open palette file "), std::string::npos);
    EXPECT_NE(answers.Asked()[1].text.find("absent.pal"), std::string::npos);
    EXPECT_EQ(answers.Asked()[1].caption, "Error");

    std::filesystem::create_directory("taken.pal");
    answers.Push([](ModalQuestion& q) {
        *q.answerText = "taken.pal";
        return IDOK;
    });
    answers.Push(IDOK);
    win::test::SendCommand(window->HWindow, cmd::SaveCustomPalette);
    ASSERT_EQ(answers.Asked().size(), 4u);
    const std::string text = answers.Asked()[3].text;
    EXPECT_EQ(text.rfind("Unable to create palette file ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '.');
}

struct ShortPaletteCase {
    const char* name;
    std::string bytes;
};

class ShortPaletteFile : public MainWindowTest,
                         public ::testing::WithParamInterface<ShortPaletteCase> {};

TEST_P(ShortPaletteFile, IsRefusedAndThePaletteStays) {
    {
        std::ofstream out("notes.pal", std::ios::binary);
        out << GetParam().bytes;
    }
    CustomPalette.fill(0x00102030);
    win::test::SendCommand(window->HWindow, cmd::NaturalPalette);
    const Palette shown = CurrentPalette;
    const gdi::Bitmap before = Client();
    answers.Push([](ModalQuestion& q) {
        *q.answerText = "notes.pal";
        return IDOK;
    });
    answers.Push(IDOK);
    win::test::SendCommand(window->HWindow, cmd::LoadCustomPalette);
    ASSERT_EQ(answers.Asked().size(), 2u);
    const ModalQuestion& box = answers.Asked()[1];
    EXPECT_EQ(box.caption, "Error");
    EXPECT_NE(box.text.find("notes.pal"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("A palette file holds the 24 colors of the custom palette, 4 bytes "
                            "each (96 bytes in all)"),
              std::string::npos)
        << box.text;
    EXPECT_EQ(window->UseNatural, 1);
    EXPECT_EQ(window->UseCustom, 0);
    EXPECT_EQ(CustomPalette[0], 0x00102030u);
    EXPECT_EQ(CustomPalette[23], 0x00102030u);
    EXPECT_EQ(CurrentPalette, shown);
    EXPECT_EQ(Client(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ShortPaletteFile,
    ::testing::Values(ShortPaletteCase{"Empty", ""},
                      ShortPaletteCase{"ThirteenBytesOfText", "hello, world\n"},
                      ShortPaletteCase{"OneByteShort", std::string(95, '\x11')}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DialogCommands, LongerPaletteFileGivesItsFirstNinetySixBytes) {
    {
        std::ofstream out("long.pal", std::ios::binary);
        out << std::string(96, '\x40') << std::string(40, '\x7F');
    }
    answers.Push([](ModalQuestion& q) {
        *q.answerText = "long.pal";
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::LoadCustomPalette);
    EXPECT_EQ(answers.Asked().size(), 1u) << "no message";
    EXPECT_EQ(window->UseCustom, 1);
    EXPECT_EQ(CustomPalette[0], 0x40404040u);
    EXPECT_EQ(CustomPalette[23], 0x40404040u);
}

TEST_F(DialogCommands, CancelledFileDialogChangesNothing) {
    answers.Push(IDCANCEL);
    win::test::SendCommand(window->HWindow, cmd::LoadCustomPalette);
    EXPECT_EQ(window->UseHighContrast, 1);
    EXPECT_EQ(answers.Asked().size(), 1u);
}

TEST_F(DialogCommands, AboutShowsNameAndVersion) {
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(q.text, "ABOUT");
        EXPECT_EQ(win::test::DialogCaption(q.dialog), "About");
        EXPECT_TRUE(win::test::PressButton(q.dialog, IDOK));
        return IDCANCEL;
    });
    win::test::SendCommand(window->HWindow, cmd::About);
    EXPECT_EQ(answers.Asked().size(), 1u);
}

}  // namespace
