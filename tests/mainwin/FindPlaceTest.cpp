// Find Place as the user meets it: typing part of a name lists the places that hold it, best
// first; Enter, OK or a double click goes to the chosen one, loading its sheet, and a typed
// latitude and longitude goes to that position.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandIds.h"
#include "DialogIds.h"
#include "MainWindowFixture.h"
#include "win/testseam/DialogSeam.h"

namespace {

using win::ModalQuestion;
using FindPlace = MainWindowTest;
namespace ids = dlg::findplace;

std::vector<std::string> FirstLines(HWND dialog, std::size_t count) {
    std::vector<std::string> lines = win::test::ListLines(dialog, ids::Matches);
    if (lines.size() > count) lines.resize(count);
    return lines;
}

// The bundled data: the city table and the gazetteer. Mount Whitney, 36.5785 N 118.2923 W, lies
// on the sheet with its corner at 39 N 123 W (36 and 118 truncated, as Select City chooses for
// 36.3 N 117 W the sheet at 39 N 122 W). The city table's label "Mount Whitney" at 36.58 N
// 118.29 W is where it goes: row (39 - 36.58) x 60 = 145.2, column (123 - 118.29) x 60 = 282.6,
// truncated.
TEST_F(FindPlace, WhitListsMountWhitneyFirstAndEnterGoesThereLoadingItsSheet) {
    std::vector<std::string> lines;
    answers.Push([&](ModalQuestion& q) {
        EXPECT_EQ(win::test::DialogCaption(q.dialog), "Find Place");
        EXPECT_EQ(win::test::FocusedControl(q.dialog), ids::Query) << "typing starts at once";
        win::test::TypeText(q.dialog, ids::Query, "whit");
        lines = FirstLines(q.dialog, 5);
        win::test::PressKey(q.dialog, VK_RETURN);
        return IDOK;
    });
    ASSERT_TRUE(win::test::ChooseMenuItem(window->HWindow, cmd::FindPlace));
    // The two peaks by height, then the towns by population, then the Whitney place.
    EXPECT_EQ(lines, (std::vector<std::string>{"Mount Whitney (peak)", "White Mountain Peak (peak)",
                                               "Whittier, CA", "South Whittier, CA",
                                               "White Sands NP (park)"}));
    EXPECT_EQ(window->SheetLatitude, 39);
    EXPECT_EQ(window->SheetLongitude, 123);
    EXPECT_EQ(window->FocusRow, 145);
    EXPECT_EQ(window->FocusColumn, 282);
}

// Narrowing to "whitney" leaves the Whitney-named places only; a double click on the second
// goes to Whitney Portal, a place of the gazetteer alone: 36.5873 N 118.2400 W, row
// (39 - 36.5873) x 60 = 144.8, column (123 - 118.24) x 60 = 285.6.
TEST_F(FindPlace, DoubleClickGoesToTheLineClicked) {
    std::vector<std::string> lines;
    answers.Push([&](ModalQuestion& q) {
        win::test::TypeText(q.dialog, ids::Query, "Whitney");
        lines = win::test::ListLines(q.dialog, ids::Matches);
        EXPECT_TRUE(win::test::DoubleClickListLine(q.dialog, ids::Matches, 1));
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::FindPlace);
    EXPECT_EQ(lines, (std::vector<std::string>{"Mount Whitney (peak)", "Whitney Portal (place)"}));
    EXPECT_EQ(window->SheetLatitude, 39);
    EXPECT_EQ(window->FocusRow, 144);
    EXPECT_EQ(window->FocusColumn, 285);
}

// "bend, or" is Bend, OR of the city table, where Select City goes: 44.07 N 121.31 W.
TEST_F(FindPlace, NameWithStateGoesWhereSelectCityGoes) {
    answers.Push([](ModalQuestion& q) {
        win::test::TypeText(q.dialog, ids::Query, "bend, or");
        EXPECT_EQ(win::test::ListLines(q.dialog, ids::Matches),
                  (std::vector<std::string>{"Bend, OR"}));
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::FindPlace);
    EXPECT_NEAR(window->FocusLatitude, 44.07, 1.0 / 60);
    EXPECT_NEAR(window->FocusLongitude, 121.31, 1.0 / 60);
}

struct TypedCase {
    const char* name;
    const char* text;
    const char* line;
    std::int16_t sheetLatitude;
    std::int16_t sheetLongitude;
    std::int16_t row;
    std::int16_t column;
};

class FindPosition : public MainWindowTest, public ::testing::WithParamInterface<TypedCase> {};

// A position typed goes there as Specify Lat/Long does: 40 N 115 W is row 180, column 300 of the
// sheet at 43 N 120 W; 36 34.7 N 118 17.5 W is 36.578333 N 118.291667 W, row 145.3 and column
// 282.5 of the sheet at 39 N 123 W.
TEST_P(FindPosition, GoesToThePositionTyped) {
    const TypedCase& c = GetParam();
    answers.Push([&](ModalQuestion& q) {
        win::test::TypeText(q.dialog, ids::Query, c.text);
        EXPECT_EQ(win::test::ListLines(q.dialog, ids::Matches), std::vector<std::string>{c.line});
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::FindPlace);
    EXPECT_EQ(window->SheetLatitude, c.sheetLatitude);
    EXPECT_EQ(window->SheetLongitude, c.sheetLongitude);
    EXPECT_EQ(window->FocusRow, c.row);
    EXPECT_EQ(window->FocusColumn, c.column);
}

INSTANTIATE_TEST_SUITE_P(Forms, FindPosition,
                         ::testing::Values(TypedCase{"SignedDecimal", "40.0, -115.0",
                                                     "40.0000 N, 115.0000 W", 43, 120, 180, 300},
                                           TypedCase{"DegreesAndMinutes", "36 34.7 N 118 17.5 W",
                                                     "36.5783 N, 118.2917 W", 39, 123, 145, 282}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FindPlace, PositionOffTheMapIsRefusedAndMovesNothing) {
    answers.Push([](ModalQuestion& q) {
        win::test::TypeText(q.dialog, ids::Query, "36.578 N 118.292 E");
        EXPECT_EQ(win::test::ListLines(q.dialog, ids::Matches),
                  std::vector<std::string>{
                      "36.5780 N, 118.2920 E: off the map (30 to 50 N, 105 to 125 W)"});
        return IDOK;
    });
    answers.Push(IDOK);
    win::test::SendCommand(window->HWindow, cmd::FindPlace);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[1].text, "Specified lat/long coordinates are out of map range.");
    EXPECT_EQ(answers.Asked()[1].caption, "Error");
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->FocusRow, 150);
    EXPECT_EQ(window->FocusColumn, 300);
}

TEST_F(FindPlace, NoMatchSaysSoAndCancelMovesNothing) {
    answers.Push([](ModalQuestion& q) {
        win::test::TypeText(q.dialog, ids::Query, "xyzzy");
        EXPECT_TRUE(win::test::ListLines(q.dialog, ids::Matches).empty());
        return IDOK;
    });
    answers.Push(IDOK);
    answers.Push([](ModalQuestion& q) {
        win::test::TypeText(q.dialog, ids::Query, "whit");
        return IDCANCEL;
    });
    const gdi::Bitmap before = Client();
    win::test::SendCommand(window->HWindow, cmd::FindPlace);
    win::test::SendCommand(window->HWindow, cmd::FindPlace);
    ASSERT_EQ(answers.Asked().size(), 3u);
    EXPECT_EQ(answers.Asked()[1].text, "No place matches \"xyzzy\".");
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->FocusRow, 150);
    EXPECT_EQ(Client(), before);
}

// The gazetteer is optional: without it the city table's places are still found.
class FindPlaceWithoutGazetteer : public MainWindowTest {
protected:
    void BeforeStart() override { std::filesystem::remove("places.txt"); }
};

TEST_F(FindPlaceWithoutGazetteer, FindsTheCityTablesPlaces) {
    answers.Push([](ModalQuestion& q) {
        win::test::TypeText(q.dialog, ids::Query, "whit");
        EXPECT_EQ(win::test::ListLines(q.dialog, ids::Matches),
                  (std::vector<std::string>{"Mount Whitney (place)"}));
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::FindPlace);
    EXPECT_EQ(window->FocusRow, 145);
    EXPECT_EQ(window->FocusColumn, 282);
}

}  // namespace
