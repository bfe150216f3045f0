// Close-up windows in the running program: opened by a double click in the expanded map, placed
// in a cascade, titled with their cell, drawn in colours or profiles with or without markings,
// copied to the clipboard, repainted from the grid as it is, writing their elevations as text,
// and closing alone or with the main window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "closeup/CloseUpWindow.h"
#include "win/messaging/Messages.h"
#include "win/widgets/WindowScreen.h"

namespace {

using win::ModalQuestion;

// Drives close-ups through the running main window: commands and clicks go in as messages, and
// results are read back from the window's fields, its menu and the pixels of its client area. The
// pointers handed out do not own the windows; the main window does, so a pointer must not be used
// once its window has been closed. Tests that close windows keep the HWND instead and ask for its
// bitmap, which is null when the window is gone.
class CloseUpWindows : public MainWindowTest {
protected:
    // Made and shown by the module as the double click does, on the default sheet 50 N 125 W.
    TCloseUpWindow* Open(int latitude, int longitude, int rowEnd, int columnEnd) {
        // Ownership passes to the module here and a plain pointer comes back. The downcast needs
        // no check because the object passed in is a TCloseUpWindow.
        TWindowsObject* made = app->MakeWindow(
            std::make_unique<TCloseUpWindow>(window, latitude, longitude, rowEnd, columnEnd));
        // Runs the messages still waiting, so that tests can read the picture as soon as Open
        // returns.
        win::test::ProcessMessages();
        return static_cast<TCloseUpWindow*>(made);
    }
    // The close-up windows the main window owns, oldest first.
    std::vector<TCloseUpWindow*> CloseUps() const {
        // Filters by type, since the main window may own children of other kinds. The list is a
        // snapshot: call again after opening or closing a window.
        std::vector<TCloseUpWindow*> found;
        for (const auto& child : window->Children())
            if (auto* closeUp = dynamic_cast<TCloseUpWindow*>(child.get()))
                found.push_back(closeUp);
        return found;
    }
    void ExpandMap() { win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView); }

    // Dereferences the bitmap without a check, so the window must still be open. The result is a
    // reference to the window's own bitmap; a test that compares before and after has to copy it
    // into a gdi::Bitmap first, or it would compare the picture with itself.
    static const gdi::Bitmap& Picture(const TCloseUpWindow* closeUp) {
        return *win::test::ClientBitmap(closeUp->HWindow);
    }
};

// Item text to its check mark, as the menu shows it.
std::map<std::string, bool> CheckMarks(HWND window) {
    // Keys are the item texts with their ampersands, as in "&Contour Lines". Separators are left
    // out because they all share the text "-" and carry no mark.
    std::map<std::string, bool> marks;
    for (const auto& item : win::test::ShownMenu(window))
        if (item.text != "-") marks[item.text] = item.checked;
    return marks;
}

bool SameSquaresOnBlackGrid(const gdi::Bitmap& picture) {
    for (int i = 4; i < 300; i += 5)
        if (picture.Pixel(i, 152) != colors::Black || picture.Pixel(152, i) != colors::Black)
            return false;
    return picture.Pixel(0, 0) != colors::Black;
}

// --- Opening and placement.

struct DoubleClickCase {
    const char* name;
    // No command is sent for 0, so the window stays in the view it starts with.
    UINT mode;  // the display command first; 0 for the main view
    int x, y;
    bool opens;
};

class DoubleClicks : public CloseUpWindows,
                     public ::testing::WithParamInterface<DoubleClickCase> {};

// The display command has to come before the double click, because the same point means different
// things in different views.
TEST_P(DoubleClicks, OpenOnlyInTheExpandedMapRightOfItsLeftEdge) {
    const DoubleClickCase& c = GetParam();
    if (c.mode != 0) win::test::SendCommand(window->HWindow, c.mode);
    win::test::DoubleClickAt(window->HWindow, c.x, c.y);
    EXPECT_EQ(CloseUps().size(), c.opens ? 1u : 0u);
}

// The two cases at x = 91 and x = 92 pin the edge: the map's first pixel column does not open a
// window, the next one does. The case names become part of the test names, where gtest accepts no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Places, DoubleClicks,
    ::testing::Values(DoubleClickCase{"MainView", 0, 200, 60, false},
                      DoubleClickCase{"Expanded3D", cmd::Expand3DDisplay, 300, 100, false},
                      DoubleClickCase{"MapAtItsLeftEdge", cmd::ExpandTopographicView, 91, 100,
                                      false},
                      DoubleClickCase{"MapInTheStrip", cmd::ExpandTopographicView, 20, 200, false},
                      DoubleClickCase{"MapJustInside", cmd::ExpandTopographicView, 92, 100, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CloseUpWindows, DoubleClickOpensTheCellUnderThePointer) {
    // On the default sheet, 50 N 125 W, sixty samples make one degree: row end 120 gives 50 - 2 =
    // 48 N and column end 300 gives 125 - 5 = 120 W.
    ExpandMap();
    // Panel 496 x 374 at (91, 0): x 300 is column 253, y 100 is row 80: the cell ending at row
    // 120 and column 300, whose south-east corner is 48 N 120 W.
    win::test::DoubleClickAt(window->HWindow, 300, 100);
    win::test::ProcessMessages();
    ASSERT_EQ(CloseUps().size(), 1u);
    const TCloseUpWindow& closeUp = *CloseUps()[0];
    EXPECT_EQ(closeUp.RowEnd, 120);
    EXPECT_EQ(closeUp.ColumnEnd, 300);
    EXPECT_EQ(closeUp.Latitude, 48);
    EXPECT_EQ(closeUp.Longitude, 120);
    EXPECT_EQ(win::test::FrameTitle(closeUp.HWindow), "Close-Up:   48 N, 120 W");
    EXPECT_EQ(win::test::ClientAreaShown(closeUp.HWindow), (win::test::ShownSize{300, 300}));
    EXPECT_TRUE(SameSquaresOnBlackGrid(Picture(&closeUp))) << "painted in colours at once";

    // The same point again, so the same cell: a cell already on show is neither refused nor
    // brought forward in place of a new window.
    win::test::DoubleClickAt(window->HWindow, 300, 100);
    EXPECT_EQ(CloseUps().size(), 2u) << "each double click opens another";
}

TEST_F(CloseUpWindows, SixInARowCascadeFromLeftToRightAndStartAgain) {
    ExpandMap();
    // Rows 8, 80, 160 and 240: the cells ending at rows 60, 120, 180 and 300, whose southern
    // edges lie at 49, 48, 47 and 45 N.
    const int ys[] = {10, 100, 200, 300, 10, 100};
    // Row 240 is the first row of the cell 240 to 299, which is why y = 300 gives the row end 300
    // and not 240.
    for (const int y : ys)
        win::test::DoubleClickAt(window->HWindow, 300, y);
    const std::vector<TCloseUpWindow*> opened = CloseUps();
    ASSERT_EQ(opened.size(), 6u);
    // The left edge moves 50 pixels per window and returns to 100 after 300. The top follows the
    // latitude alone: 100 - 49 = 51 for the first window and again for the fifth.
    const int lefts[] = {100, 150, 200, 250, 300, 100};
    const int tops[] = {51, 52, 53, 55, 51, 52};
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i]->Attr.X, lefts[i]) << i;
        EXPECT_EQ(opened[i]->Attr.Y, tops[i]) << "100 minus the latitude, " << i;
    }
    // Equals the left edge of the sixth window, the one opened last, and not the 150 that would
    // follow it.
    EXPECT_EQ(NextCloseUpX, 100);
}

TEST_F(CloseUpWindows, TitleMenuAndClientOf36North117West) {
    const TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    ASSERT_NE(closeUp, nullptr);
    EXPECT_EQ(win::test::FrameTitle(closeUp->HWindow), "Close-Up:   36 N, 117 W");
    EXPECT_EQ(closeUp->Attr.Y, 64);
    EXPECT_EQ(win::test::ClientAreaShown(closeUp->HWindow), (win::test::ShownSize{300, 300}));
    EXPECT_EQ(Picture(closeUp).Width(), 300);
    EXPECT_EQ(Picture(closeUp).Height(), 300);
    const std::map<std::string, bool> marks = CheckMarks(closeUp->HWindow);
    EXPECT_TRUE(marks.at("&Elevation Colors"));
    EXPECT_FALSE(marks.at("&Contour Lines"));
    EXPECT_FALSE(marks.at("&Lat / Long Markings"));
}

// --- Commands.

// Changes the cell's samples on the grid, so that any later drawing shows it.
void RaiseCell(const TCloseUpWindow& closeUp, std::int16_t value) {
    // Covers the 60 x 60 samples before the ends, which are themselves excluded: for 190 and 310,
    // rows 130 to 189 and columns 250 to 309. Only the grid changes; an open window keeps its old
    // pixels until something draws it.
    for (int r = closeUp.RowEnd - 60; r < closeUp.RowEnd; ++r)
        for (int c = closeUp.ColumnEnd - 60; c < closeUp.ColumnEnd; ++c)
            PutElevation(static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), value);
}

TEST_F(CloseUpWindows, ChoosingTheModeShownDoesNotRedraw) {
    TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    const HWND hwnd = closeUp->HWindow;
    const gdi::Bitmap colours = Picture(closeUp);
    RaiseCell(*closeUp, 100);
    win::test::SendCommand(hwnd, cmd::ElevationColors);
    EXPECT_EQ(Picture(closeUp), colours) << "already in colours";

    win::test::SendCommand(hwnd, cmd::ContourLines);
    EXPECT_EQ(closeUp->ContourMode, 1);
    EXPECT_EQ(Picture(closeUp).Pixel(297, 150), colors::MidGrey) << "profiles on grey";
    EXPECT_EQ(CheckMarks(hwnd), (std::map<std::string, bool>{{"&Elevation Colors", false},
                                                             {"&Contour Lines", true},
                                                             {"&Lat / Long Markings", false},
                                                             {"Co&py to Clipboard", false},
                                                             {"Write &Data to File", false},
                                                             {"Close &Window", false}}));
    const gdi::Bitmap profiles = Picture(closeUp);
    RaiseCell(*closeUp, 0);
    win::test::SendCommand(hwnd, cmd::ContourLines);
    EXPECT_EQ(Picture(closeUp), profiles) << "already in profiles";

    win::test::SendCommand(hwnd, cmd::ElevationColors);
    EXPECT_EQ(closeUp->ContourMode, 0);
    EXPECT_EQ(Picture(closeUp).Pixel(1, 1), colors::DarkBlue) << "colours of the grid as it is now";
    EXPECT_TRUE(CheckMarks(hwnd).at("&Elevation Colors"));
    EXPECT_FALSE(CheckMarks(hwnd).at("&Contour Lines"));
}

TEST_F(CloseUpWindows, MarkingsInProfilesWaitForTheColours) {
    TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    const HWND hwnd = closeUp->HWindow;
    win::test::SendCommand(hwnd, cmd::ContourLines);
    const gdi::Bitmap profiles = Picture(closeUp);
    win::test::SendCommand(hwnd, cmd::LatLongMarkings);
    EXPECT_EQ(closeUp->ShowMarkings, 1);
    EXPECT_TRUE(CheckMarks(hwnd).at("&Lat / Long Markings"));
    EXPECT_EQ(Picture(closeUp), profiles) << "nothing drawn in profiles";

    win::test::SendCommand(hwnd, cmd::ElevationColors);
    for (int y = 0; y < 300; ++y)
        ASSERT_EQ(Picture(closeUp).Pixel(100, y), colors::White)
            << "a line of longitude, y = " << y;
    EXPECT_EQ(Picture(closeUp).Pixel(4, 152), colors::Black) << "the squares' grid";
}

TEST_F(CloseUpWindows, MarkingsOnDrawOverThePictureAndOffDrawItAgain) {
    TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    const HWND hwnd = closeUp->HWindow;
    const COLORREF before = Picture(closeUp).Pixel(1, 1);
    RaiseCell(*closeUp, 0);
    ASSERT_NE(before, colors::DarkBlue);

    win::test::SendCommand(hwnd, cmd::LatLongMarkings);
    EXPECT_EQ(Picture(closeUp).Pixel(50, 152), colors::White);
    EXPECT_EQ(Picture(closeUp).Pixel(1, 1), before) << "the squares were not drawn again";

    win::test::SendCommand(hwnd, cmd::LatLongMarkings);
    EXPECT_EQ(closeUp->ShowMarkings, 0);
    EXPECT_FALSE(CheckMarks(hwnd).at("&Lat / Long Markings"));
    EXPECT_EQ(Picture(closeUp).Pixel(50, 152), colors::DarkBlue) << "the line is gone";
    EXPECT_EQ(Picture(closeUp).Pixel(1, 1), colors::DarkBlue) << "the whole picture drawn again";
}

TEST_F(CloseUpWindows, CopyToClipboardTakesThePictureFromTheTopLeft) {
    TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    win::test::SendCommand(closeUp->HWindow, cmd::LatLongMarkings);
    const gdi::LiveObjects live = gdi::CountLiveObjects();
    win::test::SendCommand(closeUp->HWindow, cmd::CopyToClipboard);
    const gdi::Bitmap copied = win::test::ClipboardPicture();
    ASSERT_EQ(copied.Width(), 300);
    ASSERT_EQ(copied.Height(), 300);
    EXPECT_EQ(copied, Picture(closeUp));
    EXPECT_EQ(copied.Pixel(50, 0), colors::White);
    EXPECT_EQ(copied.Pixel(4, 4), colors::Black);
    EXPECT_EQ(gdi::CountLiveObjects(), live) << "the clipboard took the bitmap";
}

// A close-up keeps its rows and columns: after another sheet is loaded it paints that sheet's
// samples there, as a close-up opened on the new sheet at the same cell does.
TEST_F(CloseUpWindows, RepaintShowsTheSheetLoadedSince) {
    TCloseUpWindow* old = Open(48, 120, 120, 300);
    const gdi::Bitmap before = Picture(old);
    // Queued before the press, because the question it answers is asked while the press is being
    // handled.
    answers.Push(IDYES);
    win::test::PressAt(window->HWindow, 366 + 40, 52);  // the locator map: sheet 42 N 119 W
    ASSERT_EQ(window->SheetLatitude, 42);
    EXPECT_EQ(Picture(old), before) << "nothing drawn until it paints";

    InvalidateRect(old->HWindow, nullptr, false);
    win::test::ProcessMessages();
    EXPECT_NE(Picture(old), before);
    // Row end 120 and column end 300 on the sheet 42 N 119 W give 42 - 2 = 40 N and 119 - 5 = 114
    // W. The older window shows the same samples but keeps the title it was opened with.
    const TCloseUpWindow* fresh = Open(40, 114, 120, 300);
    EXPECT_EQ(Picture(old), Picture(fresh));
    EXPECT_EQ(win::test::FrameTitle(old->HWindow), "Close-Up:   48 N, 120 W");
}

TEST_F(CloseUpWindows, CloseWindowClosesOnlyThatOne) {
    TCloseUpWindow* first = Open(36, 117, 190, 310);
    TCloseUpWindow* second = Open(36, 117, 190, 370);
    // Taken while the window is open, so that nothing has to be read from the object after it
    // closes.
    const HWND firstHandle = first->HWindow;
    win::test::SendCommand(firstHandle, cmd::CloseWindow);
    win::test::ProcessMessages();
    EXPECT_EQ(win::test::ClientBitmap(firstHandle), nullptr);
    EXPECT_NE(win::test::ClientBitmap(second->HWindow), nullptr);
    EXPECT_NE(win::test::ClientBitmap(window->HWindow), nullptr);
}

TEST_F(CloseUpWindows, CloseWithTheMainWindow) {
    // Keeps the handles alone, since the main window owns both close-ups and they go with it.
    const HWND first = Open(36, 117, 190, 310)->HWindow;
    const HWND second = Open(37, 117, 130, 310)->HWindow;
    window->CloseWindow();
    win::test::ProcessMessages();
    EXPECT_EQ(win::test::ClientBitmap(first), nullptr);
    EXPECT_EQ(win::test::ClientBitmap(second), nullptr);
}

// --- Write Data to File.

std::vector<std::string> DirectoryNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
        names.push_back(entry.path().string());
    // Directory iteration has no defined order; without sorting, two listings of the same files
    // could compare unequal.
    std::sort(names.begin(), names.end());
    return names;
}

std::string FirstLine(const std::string& name) {
    // Binary mode keeps the CR at the end of the line, which the expected texts include. A file
    // that cannot be opened gives an empty string.
    std::ifstream in(name, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
}

struct DefaultNameCase {
    int latitude, longitude;
    const char* name;
    const char* firstLine;  // with its CR
};

TEST_F(CloseUpWindows, WriteDataProposesTheCellsNameAndWritesIt) {
    const DefaultNameCase cases[] = {
        {36, 117, "36117.txt", "       Elevation Data for 36 degrees N, 117 degrees W\r"},
        {40, 120, "40120.txt", "       Elevation Data for 40 degrees N, 120 degrees W\r"},
    };
    // Both windows have the same row and column ends, so the differing file names and headings
    // come from the latitude and longitude.
    for (const DefaultNameCase& c : cases) {
        const TCloseUpWindow* closeUp = Open(c.latitude, c.longitude, 190, 310);
        // Leaves the answer text untouched, which accepts the proposed name. Capturing by
        // reference works because the question is asked inside SendCommand, while the locals still
        // exist.
        answers.Push([&](ModalQuestion& q) {
            EXPECT_EQ(q.kind, win::ModalKind::TextInput);
            EXPECT_EQ(q.caption, "Write Data to File");
            EXPECT_EQ(q.text, "Enter file name: ");
            EXPECT_EQ(q.owner, closeUp->HWindow);
            EXPECT_EQ(*q.answerText, c.name);
            return IDOK;
        });
        win::test::SendCommand(closeUp->HWindow, cmd::WriteDataToFile);
        // Has to stop the test on failure: file_size throws for a file that does not exist.
        ASSERT_TRUE(std::filesystem::exists(c.name)) << c.name;
        EXPECT_EQ(std::filesystem::file_size(c.name), 16714u);
        EXPECT_EQ(FirstLine(c.name), c.firstLine);
    }
}

TEST_F(CloseUpWindows, WriteDataTakesAtMostFourteenCharactersAndReplacesTheFile) {
    // The name is the first fourteen letters of the one entered below; the cut drops the extension
    // too. The old three bytes must be gone: appending would give 16717 bytes.
    TempDirectory::Write("abcdefghijklmn", {'o', 'l', 'd'});
    const TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    answers.Push([](ModalQuestion& q) {
        *q.answerText = "abcdefghijklmnopq.txt";
        return IDOK;
    });
    win::test::SendCommand(closeUp->HWindow, cmd::WriteDataToFile);
    EXPECT_FALSE(std::filesystem::exists("abcdefghijklmnopq.txt"));
    EXPECT_EQ(std::filesystem::file_size("abcdefghijklmn"), 16714u) << "replaced without asking";
}

TEST_F(CloseUpWindows, CancelWritesNothing) {
    const TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    const std::vector<std::string> before = DirectoryNames();
    answers.Push(IDCANCEL);
    win::test::SendCommand(closeUp->HWindow, cmd::WriteDataToFile);
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(DirectoryNames(), before);
}

TEST_F(CloseUpWindows, FileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    std::filesystem::create_directory("taken.txt");
    const TCloseUpWindow* closeUp = Open(36, 117, 190, 310);
    const std::vector<std::string> before = DirectoryNames();
    for (const char* name : {"taken.txt", "missing/a.txt"}) {
        answers.Push([name](ModalQuestion& q) {
            *q.answerText = name;
            return IDOK;
        });
        answers.Push(IDOK);
        win::test::SendCommand(closeUp->HWindow, cmd::WriteDataToFile);
        ASSERT_EQ(answers.Pending(), 0u);
        const ModalQuestion& box = answers.Asked().back();
        EXPECT_EQ(box.kind, win::ModalKind::MessageBox);
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
        EXPECT_EQ(box.owner, closeUp->HWindow);
        EXPECT_NE(box.text.find(name), std::string::npos) << box.text;
        EXPECT_EQ(DirectoryNames(), before) << name;
    }
}

}  // namespace
