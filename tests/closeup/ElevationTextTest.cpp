// The elevation text of a close-up cell, byte for byte: the centred heading, the four blocks of
// 66-character lines, the values as the grid reads them with substitution in file order, CR LF
// line ends; and the file replaced whole or not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramReset.h"
#include "TempDirectory.h"
#include "closeup/ElevationText.h"
#include "terrain/ElevationGrid.h"

namespace {

// The lines of `text`, each without its CR LF; fails on a line end of any other kind.
std::vector<std::string> Lines(const std::string& text) {
    // Splitting takes place only at CR LF pairs. For "a\r\nb\r\n" the loop pushes "a" and "b" and
    // leaves start at 6, the size of the text. Empty text gives no lines and passes both checks.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // Text after the last CR LF is never pushed as a line, so this check is the one that catches
    // an unfinished last line.
    EXPECT_EQ(start, text.size()) << "the text ends with CR LF";
    // All CR LF pairs are gone by now, so a CR or LF still inside a line stood alone in the text.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF: " << line;
    return lines;
}

// Zero or negative times gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

class ElevationTextTest : public ::testing::Test {
protected:
    // The elevations go into state outside the fixture, so the program is reset before each test
    // and again in TearDown. With these ends the cell's 60 x 60 samples lie in rows 130 to 189 and
    // columns 250 to 309; both ends are exclusive.
    void SetUp() override {
        ResetProgram();
        cell.Latitude = 36;
        cell.Longitude = 117;
        cell.RowEnd = 190;
        cell.ColumnEnd = 310;
    }
    void TearDown() override { ResetProgram(); }

    // Sample (r, k) of the cell, r north to south and k west to east.
    void PutSample(int r, int k, int value) {
        // PutElevation takes the column before the row, the reverse of this helper's own order.
        // Sample (0, 14) goes to column 264, row 130.
        PutElevation(static_cast<std::int16_t>(cell.ColumnEnd - 60 + k),
                     static_cast<std::int16_t>(cell.RowEnd - 60 + r),
                     static_cast<std::int16_t>(value));
    }

    CloseUpState cell;
};

TEST_F(ElevationTextTest, LayoutOf36North117West) {
    const std::string text = ElevationText(cell);
    // The size adds up as 53 bytes for the first line, 41 for the second, 244 full lines of 66
    // (16,104) and 258 line ends of 2 bytes (516).
    EXPECT_EQ(text.size(), 16714u);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 258u);

    EXPECT_EQ(lines[0], "       Elevation Data for 36 degrees N, 117 degrees W");
    EXPECT_EQ(lines[1], "                    (in hundreds of feet)");
    // The blocks start 63 lines apart: a line of minutes, an empty line, 60 rows and another empty
    // line. That puts the lines of minutes at 5, 68, 131 and 194.
    EXPECT_EQ(lines[5], "       59' 58' 57' 56' 55' 54' 53' 52' 51' 50' 49' 48' 47' 46' 45'");
    EXPECT_EQ(lines[68], "       44' 43' 42' 41' 40' 39' 38' 37' 36' 35' 34' 33' 32' 31' 30'");
    EXPECT_EQ(lines[131], "       29' 28' 27' 26' 25' 24' 23' 22' 21' 20' 19' 18' 17' 16' 15'");
    EXPECT_EQ(lines[194], "       14' 13' 12' 11' 10'  9'  8'  7'  6'  5'  4'  3'  2'  1'  0'");
    // No sample has been set in this test, so each value is 0 and prints as a dash, right-aligned
    // in four characters.
    const std::string zeros = Repeat("   -", 15);
    EXPECT_EQ(lines[7], " 59'  " + zeros) << "the northern row first";
    EXPECT_EQ(lines[8], " 58'  " + zeros);
    EXPECT_EQ(lines[66], "  0'  " + zeros) << "the southern row last";
    EXPECT_EQ(lines[255], "  0'  " + zeros);

    // These are 0-based indexes of the empty lines. The other 244 lines from index 2 on are 4
    // blocks of 61, each 66 characters wide: a 6-character label and 15 fields of 4.
    const std::vector<std::size_t> empty{2, 3, 4, 6, 67, 69, 130, 132, 193, 195, 256, 257};
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const bool isEmpty = std::find(empty.begin(), empty.end(), i) != empty.end();
        EXPECT_EQ(lines[i].size(), isEmpty ? 0u : 66u) << "line " << i + 1;
    }
}

struct HeadingCase {
    std::int16_t latitude, longitude;
    const char* firstLine;
    // Only the first line varies in length, so the size shows whether the heading shifted anything
    // else: 16,661 + 53 = 16,714, and 16,661 + 54 = 16,715.
    std::uintmax_t size;  // 16,661 bytes and the first line
};

TEST_F(ElevationTextTest, HeadingIsCentredOnColumnThirty) {
    // The indent is 30 less half the heading's length, rounded down. Lengths of 46, 45 and 47 give
    // 7, 8 and 7 spaces, so the odd lengths show which way the half is rounded.
    const HeadingCase cases[] = {
        {36, 117, "       Elevation Data for 36 degrees N, 117 degrees W", 16714},
        {5, 117, "        Elevation Data for 5 degrees N, 117 degrees W", 16714},
        {100, 117, "       Elevation Data for 100 degrees N, 117 degrees W", 16715},
    };
    for (const HeadingCase& c : cases) {
        cell.Latitude = c.latitude;
        cell.Longitude = c.longitude;
        const std::string text = ElevationText(cell);
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstLine);
        EXPECT_EQ(text.size(), c.size) << c.latitude;
    }
}

struct ValueCase {
    const char* name;
    int line;   // 1-based line of the file
    int field;  // 1 to 15 along the line
    const char* text;
};

TEST_F(ElevationTextTest, ValuesAreReadWithSubstitutionInFileOrder) {
    // Block 0 holds k from 0 to 14 and is written for all 60 rows before block 1 begins. A marker
    // therefore takes the value before it in the file, which need not be its western neighbour in
    // the cell.
    PutSample(0, 0, 5);
    PutSample(0, 1, 120);
    PutSample(0, 2, SeaCode);
    PutSample(0, 3, LakeCode);
    PutSample(0, 4, GreyCode);
    PutSample(0, 5, 77);
    PutSample(0, 6, MarkerCode);
    PutSample(0, 14, 33);
    PutSample(1, 0, MarkerCode);
    PutSample(59, 14, 88);
    // Sample (0, 14), just west of this marker, is 33, but the value read before it is (59, 14),
    // the end of block 0. The expected 88 tells file order from grid order.
    PutSample(0, 15, MarkerCode);
    PutSample(30, 58, 0);
    PutSample(30, 59, MarkerCode);
    PutSample(59, 59, 251);
    const ValueCase cases[] = {
        {"5", 8, 1, "   5"},
        {"120", 8, 2, " 120"},
        {"SeaCode", 8, 3, "   -"},
        {"LakeCode", 8, 4, "  42"},
        {"GreyCode", 8, 5, "   1"},
        {"marker after 77 west of it", 8, 7, "  77"},
        {"marker first in its row: the last of the row above", 9, 1, "  33"},
        {"marker first in block 1: the last of block 0", 71, 1, "  88"},
        {"marker after 0", 227, 15, "   -"},
        {"the south-east sample ends the last block", 256, 15, " 251"},
    };
    const std::vector<std::string> lines = Lines(ElevationText(cell));
    ASSERT_EQ(lines.size(), 258u);
    for (const ValueCase& c : cases) {
        const std::string& line = lines[static_cast<std::size_t>(c.line - 1)];
        // Field 1 starts at offset 6, just after the row label, and field 15 covers offsets 62 to
        // 65, the end of the line.
        EXPECT_EQ(line.substr(static_cast<std::size_t>(2 + 4 * c.field), 4), c.text) << c.name;
    }
    EXPECT_EQ(lines[7].substr(0, 6), " 59'  ");
    EXPECT_EQ(lines[255].substr(0, 6), "  0'  ");
}

// --- The file.

std::string FileText(const std::string& name) {
    // Binary mode keeps CR LF as written. A file that cannot be opened reads as an empty string.
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> DirectoryNames(const std::filesystem::path& dir = ".") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        names.push_back(entry.path().string());
    // Directory iteration has no fixed order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ElevationTextTest, FileIsReplacedWhole) {
    TempDirectory directory;
    TempDirectory::Write("36117.txt", {'o', 'l', 'd'});
    PutSample(10, 10, 99);
    ASSERT_TRUE(WriteElevationText("36117.txt", cell).Ok());
    EXPECT_EQ(FileText("36117.txt"), ElevationText(cell));
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"./36117.txt"}) << "no file left over";
}

TEST_F(ElevationTextTest, FileThatCannotBeMadeLeavesNothingBehind) {
    TempDirectory directory;
    std::filesystem::create_directory("taken.txt");
    TempDirectory::Write("taken.txt/inside", {'x'});
    const std::vector<std::string> before = DirectoryNames();
    for (const char* name : {"taken.txt", "missing/a.txt", ""}) {
        const fileio::Status written = WriteElevationText(name, cell);
        ASSERT_FALSE(written.Ok()) << name;
        EXPECT_FALSE(written.Error().empty());
        EXPECT_EQ(DirectoryNames(), before) << name;
    }
    EXPECT_EQ(FileText("taken.txt/inside"), "x");
}

}  // namespace
