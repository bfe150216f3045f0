// The demonstration on the bundled data with the test clock: what it asks, how long its pauses
// last, the state it leaves behind, and the custom palette it shows.

#include <gtest/gtest.h>

#include <cstdint>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "closeup/CloseUpWindow.h"
#include "palette/Palettes.h"
#include "win/messaging/Timers.h"

namespace {

constexpr COLORREF Unset = 0x00FFFFFF;

class Demo : public MainWindowTest {
protected:
    // Runs the demo from the menu with its question answered `answer`; the milliseconds it took.
    std::uint32_t Run(int answer) {
        answers.Push(answer);
        const std::uint32_t start = GetTickCount();
        win::test::SendCommand(window->HWindow, cmd::Demo);
        return GetTickCount() - start;
    }
    bool CaptionShown() const {
        const int baseline = window->ClientHeight - 40;
        for (int y = baseline - 16; y <= baseline; ++y)
            for (int x = 110; x < 300; ++x)
                if (Client().Pixel(x, y) == colors::DarkRed) return true;
        return false;
    }

    win::test::ManualClock clock{1000};
};

TEST_F(Demo, AsksFirstAndCancelChangesNothing) {
    win::test::SendCommand(window->HWindow, cmd::ShowCities);
    EXPECT_EQ(Run(IDCANCEL), 0u);
    ASSERT_EQ(answers.Asked().size(), 1u);
    const auto& question = answers.Asked()[0];
    EXPECT_EQ(question.text,
              "This demo shows several ways of viewing eastern California with the Orovia.  "
              "Press OK to begin.");
    EXPECT_EQ(question.caption, "Demonstration");
    EXPECT_EQ(question.style, UINT{MB_OKCANCEL});
    EXPECT_EQ(window->FocusWidthMiles, 100);
    EXPECT_EQ(window->ShowCities, 1);
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_FALSE(CaptionShown());
}

// Wherever it starts, it ends in the main view at 36.3 N 117 W with the high-contrast palette,
// the 65-mile focus, auto-scale on and every option off, the menu showing just that.
class DemoFromEachMode : public Demo, public ::testing::WithParamInterface<UINT> {};

TEST_P(DemoFromEachMode, EndsInTheMainViewWithTheStateItReached) {
    if (GetParam() != 0) win::test::SendCommand(window->HWindow, GetParam());
    Run(IDOK);
    EXPECT_EQ(window->Expanded3D, 0);
    EXPECT_EQ(window->ExpandedTopo, 0);
    EXPECT_EQ(window->SheetLatitude, 39);
    EXPECT_EQ(window->SheetLongitude, 122);
    EXPECT_EQ(window->FocusWidthMiles, 65);
    EXPECT_EQ(window->AutoScale, 1);
    EXPECT_EQ(window->ShowColors, 0);
    EXPECT_EQ(window->ShowCities, 0);
    EXPECT_EQ(window->ShowMarkings, 0);
    EXPECT_EQ(window->UseHighContrast, 1);
    EXPECT_FALSE(ShadingOnlyMode);
    for (const char* item : {"Add &Colors", "&Show Cities", "&Lat / Long Markings"})
        EXPECT_FALSE(Checked(window->HWindow, item)) << item;
    EXPECT_TRUE(Checked(window->HWindow, "&Auto-Scale"));
    EXPECT_TRUE(Checked(window->HWindow, "&High-Contrast Palette"));
    EXPECT_TRUE(CaptionShown()) << "\" end of demo \" stays at the foot of the view";
}

INSTANTIATE_TEST_SUITE_P(Modes, DemoFromEachMode,
                         ::testing::Values(0u, cmd::Expand3DDisplay, cmd::ExpandTopographicView),
                         [](const auto& param) {
                             return param.param == 0u                     ? "Main"
                                    : param.param == cmd::Expand3DDisplay ? "Expanded3D"
                                                                          : "ExpandedTopo";
                         });

// A click on the colours row of the control panel and an arrow key given while the demo runs are
// not carried out after it: the demo ends as it always does.
TEST_F(Demo, InputGivenWhileItRunsIsDropped) {
    answers.Push([this](win::ModalQuestion&) {
        win::test::PostPressAt(window->HWindow, 45, 177);
        win::test::PostClientKey(window->HWindow, VK_UP);
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::Demo);
    const int row = window->FocusRow;
    win::test::ProcessMessages();
    EXPECT_EQ(window->ShowColors, 0);
    EXPECT_FALSE(Checked(window->HWindow, "Add &Colors"));
    EXPECT_EQ(window->FocusRow, row);
}

TEST_F(Demo, OpensOneCloseUpAndClosesIt) {
    Run(IDOK);
    EXPECT_EQ(NextCloseUpX, 100) << "one close-up window was made";
    win::test::ProcessMessages();  // a window closed inside a command goes afterwards
    for (const auto& child : window->Children()) {
        if (dynamic_cast<TCloseUpWindow*>(child.get())) {
            EXPECT_EQ(win::test::ClientBitmap(child->HWindow), nullptr) << "and closed again";
        }
    }
}

// Each of the 19 pauses lasts until the tick count's seconds have moved on by four, so 3 to 4
// seconds; a wrap of the count ends one at once.
struct PauseCase {
    const char* name;
    std::uint32_t clockStart;
    std::uint32_t demoMilliseconds;
};

class DemoPauses : public Demo, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(DemoPauses, AddUpFromWholeSeconds) {
    clock.Advance(GetParam().clockStart - GetTickCount());
    EXPECT_EQ(Run(IDOK), GetParam().demoMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, DemoPauses,
    ::testing::Values(PauseCase{"OnASecond", 2000, 19 * 4000},
                      PauseCase{"JustBeforeASecond", 2999, 3001 + 18 * 4000},
                      // 296 ms before the count wraps: the first pause ends with the wrap.
                      PauseCase{"BeforeTheCountWraps", 4294967000u, 296 + 18 * 4000}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Demo, ShowsTheRedRampOnlyWhenNoCustomPaletteWasSet) {
    Run(IDOK);
    EXPECT_EQ(CustomPalette[0], 0u);
    EXPECT_EQ(CustomPalette[5], 50u) << "red 50";
    EXPECT_EQ(CustomPalette[23], 230u);

    CustomPalette.fill(Unset);
    CustomPalette[3] = 0x00123456;
    Run(IDOK);
    EXPECT_EQ(CustomPalette[3], 0x00123456u);
    EXPECT_EQ(CustomPalette[5], Unset) << "a palette loaded or edited is kept";
}

}  // namespace
