// The Terrain menu's path: drawn by presses on the map and ended by Enter or a double click,
// cancelled by Escape, opened from a track file, charted in the profile window that marks the
// place under its pointer on the map, saved as CSV, and cleared again. The default sheet is
// 50 N 125 W, its map in the main view's panel 91..366 x 0..125.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "mainwin/ProfileWindow.h"
#include "render/PathOverlay.h"

namespace {

constexpr int MapLeft = 91, MapTop = 0, MapRight = 366, MapBottom = 125;

std::vector<COLORREF> MapPixels(const gdi::Bitmap& client) {
    std::vector<COLORREF> map;
    for (int y = MapTop; y < MapBottom; ++y)
        for (int x = MapLeft; x < MapRight; ++x)
            map.push_back(client.Pixel(x, y));
    return map;
}

std::vector<COLORREF> AllPixels(const gdi::Bitmap& client) {
    std::vector<COLORREF> all;
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            all.push_back(client.Pixel(x, y));
    return all;
}

bool SamePixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    return a == b;
}

class PathDrawingTest : public MainWindowTest {
protected:
    HWND Main() const { return window->HWindow; }

    // Two presses along the map's row y = 60, ended with Enter.
    void DrawAcross() {
        win::test::SendCommand(Main(), cmd::DrawPath);
        win::test::PressAt(Main(), 150, 60);
        win::test::PressAt(Main(), 250, 60);
        win::test::PressClientKey(Main(), VK_RETURN);
        win::test::ProcessMessages();
    }
};

TEST_F(PathDrawingTest, PressesDrawThePathAndEnterOpensItsProfile) {
    DrawAcross();
    const Profile& profile = window->Path.profile;
    ASSERT_FALSE(profile.IsEmpty());
    EXPECT_FALSE(window->Path.drawing);
    // The presses are at pixel centres: row 60.5 x 300/125 = 145.2 (47.58 N), columns
    // 59.5 x 600/275 and 159.5 x 600/275 (122.836364 W and 119.2 W). `GeodSolve -i -p 9` on
    // 47.58 -122.83636363636364 47.58 -119.2 gives 273535.121869819 m.
    EXPECT_NEAR(profile.totals.distanceMetres, 273535.121870, 0.001);
    EXPECT_DOUBLE_EQ(profile.points.front().place.latitude, 47.58);
    EXPECT_NEAR(profile.points.back().place.longitudeWest, 119.2, 1e-12);
    // Four reads a column over 218.18 columns.
    EXPECT_EQ(profile.points.size(), 1u + 873u);
    TProfileWindow* chart = OpenProfileWindow(*window);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(win::test::FrameTitle(chart->HWindow), "Elevation Profile");
    // The line's bright core along the row, inside its dark edge.
    EXPECT_EQ(Client().Pixel(200, 60), PathCoreColor);
    EXPECT_EQ(Client().Pixel(200, 59), PathEdgeColor);
    EXPECT_EQ(Client().Pixel(200, 61), PathEdgeColor);
}

TEST_F(PathDrawingTest, ADoubleClickEndsThePathToo) {
    win::test::SendCommand(Main(), cmd::DrawPath);
    win::test::PressAt(Main(), 150, 60);
    win::test::DoubleClickAt(Main(), 250, 60);
    win::test::ProcessMessages();
    EXPECT_FALSE(window->Path.drawing);
    EXPECT_NEAR(window->Path.profile.totals.distanceMetres, 273535.121870, 0.001);
    EXPECT_NE(OpenProfileWindow(*window), nullptr);
}

TEST_F(PathDrawingTest, EscapeCancelsAndClearPathRestoresTheMap) {
    const auto before = MapPixels(Client());
    win::test::SendCommand(Main(), cmd::DrawPath);
    win::test::PressAt(Main(), 150, 60);
    win::test::PressAt(Main(), 250, 60);
    EXPECT_FALSE(SamePixels(MapPixels(Client()), before)) << "the points so far are shown";
    win::test::PressClientKey(Main(), VK_ESCAPE);
    EXPECT_TRUE(window->Path.IsEmpty());
    EXPECT_TRUE(SamePixels(MapPixels(Client()), before));
    EXPECT_EQ(OpenProfileWindow(*window), nullptr);

    DrawAcross();
    ASSERT_NE(OpenProfileWindow(*window), nullptr);
    win::test::SendCommand(Main(), cmd::ClearPath);
    win::test::ProcessMessages();
    EXPECT_TRUE(window->Path.IsEmpty());
    EXPECT_EQ(OpenProfileWindow(*window), nullptr);
    EXPECT_TRUE(SamePixels(MapPixels(Client()), before));
}

TEST_F(PathDrawingTest, APressWhileDrawingDoesNotMoveTheFocus) {
    const auto row = window->FocusRow, column = window->FocusColumn;
    win::test::SendCommand(Main(), cmd::DrawPath);
    win::test::PressAt(Main(), 150, 60);
    EXPECT_EQ(window->FocusRow, row);
    EXPECT_EQ(window->FocusColumn, column);
    EXPECT_EQ(window->Path.vertices.size(), 1u);
}

TEST_F(PathDrawingTest, APathLeftOffTheSheetLoadedMeanwhileIsRefused) {
    win::test::SendCommand(Main(), cmd::DrawPath);
    win::test::PressAt(Main(), 150, 60);
    win::test::PressAt(Main(), 250, 60);
    window->GoToLocation(36.0f, 110.0f);  // another sheet, far to the south-east
    ASSERT_NE(window->SheetLatitude, 50);
    answers.Push([](win::ModalQuestion& q) {
        EXPECT_EQ(q.text, "The path does not lie on the loaded map sheet.");
        return IDOK;
    });
    win::test::PressClientKey(Main(), VK_RETURN);
    EXPECT_TRUE(window->Path.IsEmpty());
    EXPECT_EQ(OpenProfileWindow(*window), nullptr);
}

TEST_F(PathDrawingTest, MovingTheFocusOverThePathLeavesNoMarks) {
    DrawAcross();  // along row y = 60, through the focus frame's top edge at y 44..79
    win::test::PressAt(Main(), 230, 70);  // the focus follows the press
    const auto moved = MapPixels(Client());
    window->Redraw(RedrawTopoView);
    EXPECT_TRUE(SamePixels(MapPixels(Client()), moved)) << "as drawn afresh";
}

// A new palette recolours the map and the coloured 3D view; the path stays on both, as a full
// redraw shows it.
TEST_F(PathDrawingTest, ANewPaletteKeepsThePathOnTheMapAndThe3DView) {
    win::test::SendCommand(Main(), cmd::AddColors);
    DrawAcross();
    win::test::SendCommand(Main(), cmd::NaturalPalette);
    win::test::ProcessMessages();
    const auto recoloured = AllPixels(Client());
    window->Redraw(RedrawTopoView);
    window->Redraw(Redraw3DView);
    EXPECT_TRUE(AllPixels(Client()) == recoloured) << "the path went with the old colours";
}

TEST_F(PathDrawingTest, OnePointIsNoPath) {
    answers.Push([](win::ModalQuestion& q) {
        EXPECT_NE(q.text.find("two points"), std::string::npos) << q.text;
        return IDOK;
    });
    win::test::SendCommand(Main(), cmd::DrawPath);
    win::test::PressAt(Main(), 150, 60);
    win::test::PressClientKey(Main(), VK_RETURN);
    EXPECT_TRUE(window->Path.IsEmpty());
    EXPECT_EQ(answers.Asked().size(), 1u);
}

TEST_F(PathDrawingTest, ThePointerOnTheProfileMarksThePlaceOnTheMap) {
    DrawAcross();
    TProfileWindow* chart = OpenProfileWindow(*window);
    ASSERT_NE(chart, nullptr);
    const auto unmarked = MapPixels(Client());
    // Half way across the plot (64..576): near the path's middle.
    win::test::MovePointerTo(chart->HWindow, 320, 200);
    ASSERT_TRUE(window->Path.marked);
    const std::size_t middle = *window->Path.marked;
    EXPECT_NEAR(window->Path.profile.points[middle].distanceMetres, 273535.12 / 2, 400.0);
    EXPECT_FALSE(SamePixels(MapPixels(Client()), unmarked));
    // Off the plot: no mark, and the map as it was.
    win::test::MovePointerTo(chart->HWindow, 10, 200);
    EXPECT_FALSE(window->Path.marked);
    EXPECT_TRUE(SamePixels(MapPixels(Client()), unmarked));
}

TEST_F(PathDrawingTest, TheProfileWindowCopiesItsPicture) {
    DrawAcross();
    TProfileWindow* chart = OpenProfileWindow(*window);
    ASSERT_NE(chart, nullptr);
    win::test::SendCommand(chart->HWindow, cmd::CopyToClipboard);
    const gdi::Bitmap copied = win::test::ClipboardPicture();
    ASSERT_EQ(copied.Width(), 640);
    ASSERT_EQ(copied.Height(), 360);
    const gdi::Bitmap& shown = *win::test::ClientBitmap(chart->HWindow);
    for (int y = 0; y < 360; y += 7)
        for (int x = 0; x < 640; x += 7)
            ASSERT_EQ(copied.Pixel(x, y), shown.Pixel(x, y));
}

TEST_F(PathDrawingTest, TheProfileIsSavedAsCsv) {
    DrawAcross();
    TProfileWindow* chart = OpenProfileWindow(*window);
    ASSERT_NE(chart, nullptr);
    answers.Push([](win::ModalQuestion& q) {
        EXPECT_EQ(q.kind, win::ModalKind::FileName);
        *q.answerText = "across.csv";
        return IDOK;
    });
    win::test::SendCommand(chart->HWindow, cmd::SaveProfile);
    std::ifstream file("across.csv");
    ASSERT_TRUE(file) << "no file written";
    std::string header, first;
    std::getline(file, header);
    std::getline(file, first);
    EXPECT_EQ(header, "distance_m,lat,lon,elevation_m,elevation_ft");
    EXPECT_EQ(first.rfind("0.000,47.580000,-122.836364,", 0), 0u) << first;
}

class TrackOpeningTest : public PathDrawingTest {
protected:
    // `then` answers what the opening asks next.
    void Open(const std::string& name, win::test::ScriptedAnswers::Script then = {}) {
        answers.Push([name](win::ModalQuestion& q) {
            EXPECT_EQ(q.kind, win::ModalKind::FileName);
            *q.answerText = name;
            return IDOK;
        });
        if (then) answers.Push(then);
        win::test::SendCommand(Main(), cmd::OpenTrack);
        win::test::ProcessMessages();
    }
};

TEST_F(TrackOpeningTest, ATrackWithElevationsIsShownWithItsProfile) {
    std::ofstream("hike.gpx") << R"(<gpx><trk><trkseg>
        <trkpt lat="47.5" lon="-121.5"><ele>500</ele></trkpt>
        <trkpt lat="47.6" lon="-121.4"><ele>900</ele></trkpt>
        <trkpt lat="47.7" lon="-121.2"><ele>1500</ele></trkpt>
      </trkseg></trk></gpx>)";
    Open("hike.gpx");
    const Profile& profile = window->Path.profile;
    ASSERT_FALSE(profile.IsEmpty());
    EXPECT_TRUE(profile.hasTrackElevations);
    EXPECT_EQ(profile.points.front().trackElevationMetres, 500.0);
    EXPECT_EQ(profile.points.back().trackElevationMetres, 1500.0);
    EXPECT_NE(OpenProfileWindow(*window), nullptr);
    // The focus went to the track's middle, 47.6 N 121.35 W, on the same sheet.
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->FocusRow, 144);
    EXPECT_EQ(window->FocusColumn, 219);
}

struct BadTrack {
    const char* name;
    std::string text;
    const char* says;
};

// 600 points from one side of the sheet to the other and back: 599 legs of 2,376 reads each.
std::string ZigZag() {
    std::string text = "<gpx><trk><trkseg>";
    for (int i = 0; i < 600; ++i)
        text +=
            std::string(R"(<trkpt lat="47.5" lon=")") + (i % 2 ? "-115.05" : "-124.95") + R"("/>)";
    return text + "</trkseg></trk></gpx>";
}

class BadTrackTest : public TrackOpeningTest, public ::testing::WithParamInterface<BadTrack> {};

TEST_P(BadTrackTest, IsReportedAndNothingChanges) {
    std::ofstream("bad.gpx") << GetParam().text;
    const ViewState before = *window;
    Open("bad.gpx", [](win::ModalQuestion& q) {
        EXPECT_EQ(q.kind, win::ModalKind::MessageBox);
        EXPECT_EQ(q.caption, "Error");
        EXPECT_NE(q.text.find(GetParam().says), std::string::npos) << q.text;
        return IDOK;
    });
    EXPECT_EQ(answers.Pending(), 0u);
    EXPECT_TRUE(window->Path.IsEmpty());
    EXPECT_EQ(window->SheetLatitude, before.SheetLatitude);
    EXPECT_EQ(window->SheetLongitude, before.SheetLongitude);
    EXPECT_EQ(window->FocusRow, before.FocusRow);
    EXPECT_EQ(window->FocusColumn, before.FocusColumn);
    EXPECT_EQ(OpenProfileWindow(*window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTrackTest,
    ::testing::Values(
        BadTrack{"NotXml", "\x89PNG\r\n", "not well-formed XML"},
        BadTrack{"OffTheMap", R"(<gpx><wpt lat="51.5" lon="-0.1"/><wpt lat="51.6" lon="0"/></gpx>)",
                 "off the map"},
        BadTrack{"TooWide", R"(<gpx><wpt lat="47" lon="-124"/><wpt lat="47" lon="-106"/></gpx>)",
                 "does not fit"},
        BadTrack{"TooLong", ZigZag(), "too long"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
