// Reading the settings file: six little-endian 16-bit values, defaults for what is missing,
// clamped width and exaggeration.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "TempDirectory.h"
#include "view/SettingsFile.h"

namespace {

// Packs the values low byte first and takes any number of them, so a short file can be built too.
// The masks keep 16 bits, which turns a negative value into its two's complement: 300 becomes 0x2C
// 0x01, and -5 becomes 0xFB 0xFF.
std::vector<std::uint8_t> Settings(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    return bytes;
}

// The fields stand in the order of the file, so an expected row can be compared position by
// position with the list given to Settings.
struct Stored {
    int latitude, longitude, column, row, miles, exaggeration;
};

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the state of the others.
void ExpectView(const ViewState& view, const Stored& s) {
    EXPECT_EQ(view.SheetLatitude, s.latitude);
    EXPECT_EQ(view.SheetLongitude, s.longitude);
    EXPECT_EQ(view.FocusColumn, s.column);
    EXPECT_EQ(view.FocusRow, s.row);
    EXPECT_EQ(view.FocusWidthMiles, s.miles);
    EXPECT_EQ(view.Exaggeration, s.exaggeration);
}

// Every field of a view state that has been used before, so that a default that is not written
// back shows.
ViewState Used() {
    ViewState view;
    // These six values differ from one another and from their counterparts in Defaults, so a
    // skipped field and a swapped pair both show up.
    view.SheetLatitude = 1;
    view.SheetLongitude = 2;
    view.FocusColumn = 3;
    view.FocusRow = 4;
    view.FocusWidthMiles = 55;
    view.Exaggeration = 6;
    return view;
}

// Directory means the name exists but belongs to a directory, so an existence check alone would
// not tell it from a readable file.
enum class Place { Missing, Directory, File };

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// letters, digits or underscores.
struct ReadCase {
    const char* name;
    Place place;
    std::vector<std::uint8_t> bytes;  // the file's, when it is one
    Stored read;
};

// Appends raw bytes, not 16-bit values, which is how a file of odd length is made; Settings alone
// gives an even number of bytes.
std::vector<std::uint8_t> WithExtra(std::vector<std::uint8_t> bytes,
                                    std::initializer_list<std::uint8_t> extra) {
    bytes.insert(bytes.end(), extra);
    return bytes;
}

// What a read gives when there is no file, and field by field what it gives for values the file
// lacks.
const Stored Defaults{50, 125, 300, 150, 100, 1};

class ReadSettingsFileTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettingsFileTest, GivesTheStoredViewWithinItsLimits) {
    const ReadCase& c = GetParam();
    // The file name is relative, so the order counts: first the directory object, then the file,
    // then the read.
    TempDirectory directory;
    if (c.place == Place::Directory) std::filesystem::create_directory("zelk.ini");
    if (c.place == Place::File) TempDirectory::Write("zelk.ini", c.bytes);
    // Starts from used values, so a reader that returns early and leaves the view alone fails the
    // missing-file cases.
    ViewState view = Used();
    ReadSettingsFile(view);
    ExpectView(view, c.read);
}

// The rows fix the limits: column 0 to 599, row 0 to 299, width 30 to 300 miles, exaggeration 1 to
// 50. In the low-limits row, -1000 becomes 0, 9999 becomes 299, 5 becomes 30 and 400 becomes 50.
// The short file has seven bytes; its lone 0x33 must not turn the row into 51, so the row stays
// 150.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadSettingsFileTest,
    ::testing::Values(
        ReadCase{"MissingFileGivesTheDefaults", Place::Missing, {}, Defaults},
        ReadCase{"ADirectoryCountsAsMissing", Place::Directory, {}, Defaults},
        // The bytes the program writes after going to 36.3 N, 117.0 W at exaggeration 7.
        ReadCase{"SixValuesLittleEndian",
                 Place::File,
                 {0x27, 0x00, 0x7A, 0x00, 0x2C, 0x01, 0xA2, 0x00, 0x64, 0x00, 0x07, 0x00},
                 {39, 122, 300, 162, 100, 7}},
        // Three values and half of the row.
        ReadCase{"ShortFileKeepsTheDefaultsOfWhatItLacks",
                 Place::File,
                 WithExtra(Settings({42, 118, 10}), {0x33}),
                 {42, 118, 10, 150, 100, 1}},
        ReadCase{"BytesPastTheTwelfthAreIgnored",
                 Place::File,
                 WithExtra(Settings({45, 120, 1, 2, 77, 9}), {0xFF, 0xFF, 0xFF, 0xFF}),
                 {45, 120, 1, 2, 77, 9}},
        // The sheet is kept as stored; the centre, width and exaggeration are pulled in.
        ReadCase{"LowLimitsClampTheSheetKept",
                 Place::File,
                 Settings({-5, 30000, -1000, 9999, 5, 400}),
                 {-5, 30000, 0, 299, 30, 50}},
        ReadCase{"CentrePastTheGridClamped",
                 Place::File,
                 Settings({50, 125, 600, -1, 100, 1}),
                 {50, 125, 599, 0, 100, 1}},
        ReadCase{"WidthAboveAndExaggerationBelowClamped",
                 Place::File,
                 Settings({50, 125, 300, 150, 1000, -3}),
                 {50, 125, 300, 150, 300, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SettingsFile, WrittenBytesAreTheSixValues) {
    TempDirectory directory;
    ViewState view;
    view.SheetLatitude = 39;
    view.SheetLongitude = 122;
    view.FocusColumn = 300;
    view.FocusRow = 162;
    view.FocusWidthMiles = 100;
    view.Exaggeration = -2;
    ASSERT_TRUE(WriteSettingsFile(view).Ok());
    std::ifstream in("zelk.ini", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x27, 0x00, 0x7A, 0x00, 0x2C, 0x01, 0xA2, 0x00,
                                                0x64, 0x00, 0xFE, 0xFF}));
}

TEST(SettingsFile, FailedWriteKeepsThePreviousFile) {
    TempDirectory directory;
    TempDirectory::Write("zelk.ini", Settings({45, 120, 1, 2, 77, 9}));
    std::filesystem::create_directory("zelk.ini.dir");
    ViewState view;
    EXPECT_FALSE(WriteSettingsFile(view, "zelk.ini.dir").Ok());
    ViewState read;
    ReadSettingsFile(read);
    ExpectView(read, {45, 120, 1, 2, 77, 9});
}

}  // namespace
