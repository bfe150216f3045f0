// Going to a latitude and longitude: on the loaded sheet or on another, from a typed position
// through the latitude/longitude dialog, or from the City List.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "CommandIds.h"
#include "DialogIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "view/GoToLocation.h"
#include "win/testseam/DialogSeam.h"

namespace {

using win::ModalQuestion;
using Location = MainWindowTest;

// Moves a running main window to positions in three ways (a direct GoToLocation call, the typed
// position and the city list) and reads back the sheet, the focus and the picture. Each test
// begins on the sheet whose north-west corner is 50 N 125 W, with the focus at row 150, column
// 300. A sheet has 300 rows and 600 columns of one minute each, so a position becomes a row and
// column by its distance from that corner times 60. Answers for the modal dialogs must be pushed
// before the command that opens them, in the order the dialogs appear.
struct GoCase {
    const char* name;
    float latitude;
    float longitude;
    std::int16_t sheetLatitude;
    std::int16_t sheetLongitude;
    float focusLatitude;  // from the focus centre the move set, before any pulling in
    float focusLongitude;
};

class GoTo : public MainWindowTest, public ::testing::WithParamInterface<GoCase> {};

// The candidate corner must agree with the loaded sheet's after a successful move. The focus
// position is compared with the centre of whole cells, not with the coordinates asked for, since
// the fraction of a cell is dropped.
TEST_P(GoTo, LandsOnTheSheetAndCell) {
    const GoCase& c = GetParam();
    window->GoToLocation(c.latitude, c.longitude);
    EXPECT_EQ(window->SheetLatitude, c.sheetLatitude);
    EXPECT_EQ(window->SheetLongitude, c.sheetLongitude);
    EXPECT_EQ(window->CandidateLatitude, c.sheetLatitude);
    EXPECT_EQ(window->CandidateLongitude, c.sheetLongitude);
    EXPECT_FLOAT_EQ(window->FocusLatitude, c.focusLatitude);
    EXPECT_FLOAT_EQ(window->FocusLongitude, c.focusLongitude);
}

// The Columbia Gorge latitude would also lie on the starting sheet, at row (50 - 45.5) x 60 = 270,
// yet the 48 N sheet is expected, where it is row 150. The south-east corner has column (115 -
// 105.01) x 60 = 599.4, cut to 599.
INSTANTIATE_TEST_SUITE_P(
    Places, GoTo,
    ::testing::Values(
        // Row 162, column 300 of the sheet at 39 N 122 W, made of four files.
        GoCase{"OwensValley", 36.3f, 117.0f, 39, 122, 39.0f - 162.0f / 60, 122.0f - 300.0f / 60},
        // Row 150, column 285.
        GoCase{"ColumbiaGorge", 45.5f, 120.25f, 48, 125, 45.5f, 125.0f - 285.0f / 60},
        // Row 180, column 300.
        GoCase{"Nevada", 40.0f, 115.0f, 43, 120, 40.0f, 115.0f},
        // The loaded sheet: row 5, column 5, not 6, because 49.9 and 124.9 are single precision.
        GoCase{"VancouverIsland", 49.9f, 124.9f, 50, 125, 50.0f - 5.0f / 60, 125.0f - 5.0f / 60},
        // The map's south-east corner: row 300 and column 599, past the grid's last row.
        GoCase{"SouthEastCorner", 30.0f, 105.01f, 35, 115, 30.0f, 115.0f - 599.0f / 60}),
    [](const auto& param) { return std::string(param.param.name); });

// Row 300 and column 599 lie past the grid's last row; the 100-mile focus area, 100 x 86 cells,
// is pulled back to end at row 299 and column 599, and its centre with it.
TEST_F(Location, FocusAreaPastTheGridIsPulledBackInside) {
    // Centred on row 300 and column 599, the area would span rows 257 to 343 and columns 549 to
    // 649. It keeps its size and shifts up 44 and left 50, which takes the centre to row 256 and
    // column 549.
    window->GoToLocation(30.0f, 105.01f);
    EXPECT_EQ(window->FocusRect.left, 499);
    EXPECT_EQ(window->FocusRect.right, 599);
    EXPECT_EQ(window->FocusRect.top, 213);
    EXPECT_EQ(window->FocusRect.bottom, 299);
    EXPECT_EQ(window->FocusColumn, 549);
    EXPECT_EQ(window->FocusRow, 256);
}

TEST_F(Location, AnotherSheetLoadsItsFiles) {
    window->GoToLocation(36.3f, 117.0f);
    for (const MapFileSlot& slot : window->Slots)
        EXPECT_FALSE(slot.IsEmpty());
    EXPECT_EQ(window->FocusRow, 162);
    EXPECT_EQ(window->FocusColumn, 300);
    EXPECT_EQ(window->CloseUpRow, 180) << "the cell holding the new focus";
    EXPECT_EQ(window->CloseUpColumn, 360);
    // The sheet's north-west corner, 39 N 122 W, on the locator map: 3 of its 60 degrees of
    // longitude across 225 pixels is 11.25, so x = 366 + 11; 11 of its 25 degrees of latitude
    // down 125 pixels is y = 55.
    EXPECT_EQ(Client().Pixel(377, 55), colors::Red) << "the locator frames the new sheet";
}

// The target is row (50 - 48) x 60 = 120 and column (125 - 121) x 60 = 240 of the sheet already
// loaded. Slot 1 is altered by the test itself, so only slot 0 is compared afterwards.
TEST_F(Location, TheLoadedSheetOnlyMovesTheFocus) {
    const auto before = window->Slots;
    window->Slots[1] = MapFileSlot{1, 1, 0, 0};  // a reload would read this slot
    window->GoToLocation(48.0f, 121.0f);
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->FocusRow, 120);
    EXPECT_EQ(window->FocusColumn, 240);
    EXPECT_EQ(window->Slots[0], before[0]);
}

TEST_F(Location, InTheExpandedMapTheCellMarkerFollows) {
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    window->GoToLocation(48.0f, 121.0f);
    // Row 120 and column 240 both lie exactly on a cell boundary and belong to the cell that
    // begins there, so its far edges are 180 and 300.
    EXPECT_EQ(window->CloseUpRow, 180);
    EXPECT_EQ(window->CloseUpColumn, 300);
    const gdi::Bitmap marked = Client();
    window->Redraw(RedrawCellMarker);
    EXPECT_NE(Client(), marked) << "the marker was drawn once: a second drawing takes it away";
}

// The latitude is within the map, so the longitude alone refuses the move. The candidate corner
// must stay at the loaded sheet too, not just the focus and the picture.
TEST_F(Location, EastOfEverySheetMovesNothing) {
    const gdi::Bitmap before = Client();
    window->GoToLocation(40.0f, 100.0f);
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->CandidateLatitude, 50);
    EXPECT_EQ(window->CandidateLongitude, 125);
    EXPECT_EQ(window->FocusColumn, 300);
    EXPECT_EQ(Client(), before);
}

// ------------------------------------------------------------------------------------------
// Specify Lat/Long.

int TypePosition(ModalQuestion& q, const char* latitude, const char* longitude) {
    // A null text leaves the field as the dialog filled it, which lets a test change one
    // coordinate only.
    if (latitude) win::test::TypeText(q.dialog, dlg::latlong::Latitude, latitude);
    if (longitude) win::test::TypeText(q.dialog, dlg::latlong::Longitude, longitude);
    // The handler's return value is the button that closes the dialog, so callers can return this
    // result directly.
    return IDOK;
}

TEST_F(Location, DialogOpensOnTheFocusCentre) {
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(win::test::DialogCaption(q.dialog), "Specify Latitude / Longitude");
        EXPECT_EQ(win::test::ControlText(q.dialog, dlg::latlong::Latitude), " 47.50");
        EXPECT_EQ(win::test::ControlText(q.dialog, dlg::latlong::Longitude), "120.00");
        return IDCANCEL;
    });
    win::test::SendCommand(window->HWindow, cmd::SpecifyLatLong);
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(window->FocusColumn, 300);
}

TEST_F(Location, TypedPositionIsGoneTo) {
    answers.Push([](ModalQuestion& q) { return TypePosition(q, "30.0", "105.01"); });
    win::test::SendCommand(window->HWindow, cmd::SpecifyLatLong);
    EXPECT_EQ(window->SheetLatitude, 35);
    EXPECT_EQ(window->SheetLongitude, 115);
    // The latitude still tells of row 300, where the move was aimed, although the focus area below
    // has been pulled up to end at row 299.
    EXPECT_FLOAT_EQ(window->FocusLatitude, 30.0f) << "row 300";
    EXPECT_FLOAT_EQ(window->FocusLongitude, 115.0f - 599.0f / 60) << "column 599";
    EXPECT_EQ(window->FocusRect.bottom, 299) << "pulled inside the grid";
}

// The texts are kept as the dialog left them: the untouched latitude with its padding, the typed
// longitude without any added decimals. Column (125 - 121) x 60 = 240 shows that the new longitude
// was used.
TEST_F(Location, OnlyTheChangedTextChanges) {
    answers.Push([](ModalQuestion& q) { return TypePosition(q, nullptr, "121"); });
    win::test::SendCommand(window->HWindow, cmd::SpecifyLatLong);
    EXPECT_STREQ(window->LatitudeText, " 47.50");
    EXPECT_STREQ(window->LongitudeText, "121");
    EXPECT_EQ(window->FocusColumn, 240);
}

struct RangeCase {
    const char* name;
    const char* latitude;
    const char* longitude;
};

class OutOfRange : public MainWindowTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(OutOfRange, SaysSoAndMovesNothing) {
    answers.Push([](ModalQuestion& q) {
        return TypePosition(q, GetParam().latitude, GetParam().longitude);
    });
    answers.Push(IDOK);
    const gdi::Bitmap before = Client();
    win::test::SendCommand(window->HWindow, cmd::SpecifyLatLong);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[1].text, "Specified lat/long coordinates are out of map range.");
    EXPECT_EQ(answers.Asked()[1].caption, "Error");
    EXPECT_EQ(answers.Asked()[1].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(window->FocusColumn, 300);
    EXPECT_EQ(Client(), before);
}

// The east edge itself is outside, while the other three cases at the edges miss by a hundredth of
// a degree. Texts without a number read as 0, far south of the map. Read as hexadecimal, 0x28
// would be 40 and the position would be accepted, so this case pins down that it is not.
INSTANTIATE_TEST_SUITE_P(Texts, OutOfRange,
                         ::testing::Values(RangeCase{"EastEdge", "40", "105.00"},
                                           RangeCase{"PastWestEdge", "40", "125.01"},
                                           RangeCase{"SouthOfTheMap", "29.99", "120"},
                                           RangeCase{"NorthOfTheMap", "50.01", "120"},
                                           RangeCase{"NoNumbers", "north", "west"},
                                           RangeCase{"Hexadecimal", "0x28", "120"}),
                         [](const auto& param) { return std::string(param.param.name); });

// The range includes 30 and 50 N and 125 W but not 105 W. From a corner at 115 W, 105 W would be
// column 600, one past the last. Latitude 30 gives row 300 from 35 N, also past the grid, but is
// accepted and the focus area pulled back.
TEST_F(Location, EdgesOfTheRangeAreAccepted) {
    EXPECT_TRUE(InMapRange(30.0f, 125.0f));
    EXPECT_TRUE(InMapRange(50.0f, 105.01f));
    EXPECT_FALSE(InMapRange(40.0f, 105.0f));
}

// Reading skips leading spaces and ends at the first character that does not fit, so 36.3N gives
// 36.3 and 0x28 gives the 0 before the x. Exponents count, but the word inf does not, unlike with
// the C library's strtod. A text with no number gives 0 and no error.
TEST(ParseDecimal, AsTheTextsAreRead) {
    const std::pair<const char*, double> cases[] = {
        {" 47.50", 47.5}, {"120", 120.0}, {"-3.5", -3.5}, {"36.3N", 36.3}, {".5", 0.5},
        {"1e1", 10.0},    {"abc", 0.0},   {"", 0.0},      {"inf", 0.0},    {"0x28", 0.0}};
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(ParseDecimal(text), value) << text;
}

// ------------------------------------------------------------------------------------------
// Select City.

TEST_F(Location, CityListShowsTheCitiesAndGoesToTheChosenOne) {
    int cities = 0;
    // The table can also hold labels, which the list leaves out, so its length is compared with
    // the count of cities and not with cityCount.
    for (int i = 0; i < cityCount; ++i)
        cities += CityTable[static_cast<std::size_t>(i)].IsCity();
    answers.Push([cities](ModalQuestion& q) {
        EXPECT_EQ(q.text, "216");
        const auto lines = win::test::ListLines(q.dialog, dlg::citylist::List);
        EXPECT_EQ(static_cast<int>(lines.size()), cities);
        EXPECT_EQ(lines.at(3), CityTable[3].name);
        EXPECT_TRUE(win::test::PickListLine(q.dialog, dlg::citylist::List, 3));
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::SelectCity);
    EXPECT_EQ(selectedCity, 3);
    const CityRecord& city = CityTable[3];
    // Table positions are in hundredths of a degree and the focus is on whole cells, so the two
    // may differ by up to one cell, a sixtieth of a degree.
    EXPECT_NEAR(window->FocusLatitude, city.latitude / 100.0, 1.0 / 60);
    EXPECT_NEAR(window->FocusLongitude, city.longitude / 100.0, 1.0 / 60);
}

// The first answer accepts the dialog with no line picked, the second picks a line but cancels.
// The selection is read between the two commands, so the -1 belongs to the first case.
TEST_F(Location, CityListWithoutAChoiceOrCancelledMovesNothing) {
    answers.Push(IDOK);
    answers.Push([](ModalQuestion& q) {
        win::test::PickListLine(q.dialog, dlg::citylist::List, 2);
        return IDCANCEL;
    });
    win::test::SendCommand(window->HWindow, cmd::SelectCity);
    EXPECT_EQ(selectedCity, -1);
    win::test::SendCommand(window->HWindow, cmd::SelectCity);
    EXPECT_EQ(window->FocusColumn, 300);
    EXPECT_EQ(window->FocusRow, 150);
}

// Writes a city file of the given records and the unused last record.
void WriteCityFile(std::initializer_list<std::tuple<const char*, int, int>> records) {
    // A record is 24 bytes: the name in 20, padded with spaces or cut, then latitude and longitude
    // in hundredths of a degree as 16-bit values, low byte first. Latitude 3736 is 14 x 256 + 152
    // and is written as 152, 14. The values must lie between 0 and 65535.
    std::vector<std::uint8_t> file;
    std::vector<std::tuple<const char*, int, int>> all(records);
    all.emplace_back("end", 0, 0);
    for (const auto& [name, latitude, longitude] : all) {
        std::string field = name;
        field.resize(20, ' ');
        file.insert(file.end(), field.begin(), field.end());
        for (const int v : {latitude, longitude}) {
            file.push_back(static_cast<std::uint8_t>(v & 0xFF));
            file.push_back(static_cast<std::uint8_t>(v >> 8));
        }
    }
    TempDirectory::Write("city.dat", file);
}

class CityTooFarEast : public MainWindowTest {
protected:
    void BeforeStart() override {
        // Two cities, the second too far east for any sheet.
        WriteCityFile({{"Bishop, CA", 3736, 11839}, {"Dodge City, KS", 3775, 10000}});
    }
};

// Labels before and between the cities: each line still leads to the city written on it.
class LabelsFirst : public MainWindowTest {
protected:
    void BeforeStart() override {
        WriteCityFile({{"Cascades", 4700, 12100},
                       {"Olympics", 4780, 12370},
                       {"Seattle, WA", 4761, 12233},
                       {"Columbia", 4600, 11900},
                       {"Spokane, WA", 4766, 11743}});
    }
};

TEST_F(LabelsFirst, ChosenLineLeadsToTheCityOnIt) {
    struct Choice {
        int line;
        const char* name;
        int tableIndex;
    };
    for (const Choice& choice : {Choice{0, "Seattle, WA", 2}, Choice{1, "Spokane, WA", 4}}) {
        // The choice can be captured by reference because the dialog opens and closes within the
        // SendCommand below, in the same turn of the loop.
        answers.Push([&choice](ModalQuestion& q) {
            const auto lines = win::test::ListLines(q.dialog, dlg::citylist::List);
            EXPECT_EQ(lines, (std::vector<std::string>{"Seattle, WA", "Spokane, WA"}));
            EXPECT_TRUE(win::test::PickListLine(q.dialog, dlg::citylist::List, choice.line));
            return IDOK;
        });
        win::test::SendCommand(window->HWindow, cmd::SelectCity);
        EXPECT_EQ(selectedCity, choice.tableIndex) << choice.name;
        EXPECT_STREQ(CityTable[static_cast<std::size_t>(selectedCity)].name, choice.name);
        EXPECT_NEAR(window->FocusLatitude,
                    CityTable[static_cast<std::size_t>(choice.tableIndex)].latitude / 100.0, 0.02)
            << choice.name;
    }
}

// The choice itself is remembered, so selectedCity becomes 1, but 100 W lies outside the map and
// the view must stay as it was.
TEST_F(CityTooFarEast, MovesNothingAndRedrawsNothing) {
    answers.Push([](ModalQuestion& q) {
        EXPECT_TRUE(win::test::PickListLine(q.dialog, dlg::citylist::List, 1));
        return IDOK;
    });
    const gdi::Bitmap before = Client();
    win::test::SendCommand(window->HWindow, cmd::SelectCity);
    EXPECT_EQ(selectedCity, 1);
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->FocusColumn, 300);
    EXPECT_EQ(Client(), before);
}

}  // namespace
