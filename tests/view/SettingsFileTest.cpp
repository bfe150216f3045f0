// Reading the settings file: six little-endian 16-bit values, defaults for what is missing,
// clamped width and exaggeration.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "TempDirectory.h"
#include "view/SettingsFile.h"

namespace {

std::vector<std::uint8_t> Settings(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    return bytes;
}

struct Stored {
    int latitude, longitude, column, row, miles, exaggeration;
};

void ExpectView(const ViewState& view, const Stored& s) {
    EXPECT_EQ(view.SheetLatitude, s.latitude);
    EXPECT_EQ(view.SheetLongitude, s.longitude);
    EXPECT_EQ(view.FocusColumn, s.column);
    EXPECT_EQ(view.FocusRow, s.row);
    EXPECT_EQ(view.FocusWidthMiles, s.miles);
    EXPECT_EQ(view.Exaggeration, s.exaggeration);
}

// Every field of a view state that has been used before.
ViewState Used() {
    ViewState view;
    view.SheetLatitude = 1;
    view.SheetLongitude = 2;
    view.FocusColumn = 3;
    view.FocusRow = 4;
    view.FocusWidthMiles = 55;
    view.Exaggeration = 6;
    return view;
}

TEST(SettingsFile, MissingFileGivesTheDefaults) {
    TempDirectory directory;
    ViewState view = Used();
    ReadSettingsFile(view);
    ExpectView(view, {50, 125, 300, 150, 100, 1});
}

TEST(SettingsFile, ReadsTheSixValuesLittleEndian) {
    TempDirectory directory;
    // The bytes the program writes after going to 36.3 N, 117.0 W at exaggeration 7.
    TempDirectory::Write("zelk.ini",
                         {0x27, 0x00, 0x7A, 0x00, 0x2C, 0x01, 0xA2, 0x00, 0x64, 0x00, 0x07, 0x00});
    ViewState view = Used();
    ReadSettingsFile(view);
    ExpectView(view, {39, 122, 300, 162, 100, 7});
}

TEST(SettingsFile, ShortFileKeepsTheDefaultsOfWhatItLacks) {
    TempDirectory directory;
    auto bytes = Settings({42, 118, 10});
    bytes.push_back(0x33);  // half of the row
    TempDirectory::Write("zelk.ini", bytes);
    ViewState view = Used();
    ReadSettingsFile(view);
    ExpectView(view, {42, 118, 10, 150, 100, 1});
}

TEST(SettingsFile, WidthExaggerationAndCentreAreClampedTheSheetKept) {
    TempDirectory directory;
    TempDirectory::Write("zelk.ini", Settings({-5, 30000, -1000, 9999, 5, 400}));
    ViewState view;
    ReadSettingsFile(view);
    ExpectView(view, {-5, 30000, 0, 299, 30, 50});
    TempDirectory::Write("zelk.ini", Settings({50, 125, 600, -1, 100, 1}));
    ReadSettingsFile(view);
    EXPECT_EQ(view.FocusColumn, 599);
    EXPECT_EQ(view.FocusRow, 0);
    TempDirectory::Write("zelk.ini", Settings({50, 125, 300, 150, 1000, -3}));
    ReadSettingsFile(view);
    EXPECT_EQ(view.FocusWidthMiles, 300);
    EXPECT_EQ(view.Exaggeration, 1);
}

TEST(SettingsFile, ADirectoryCountsAsMissing) {
    TempDirectory directory;
    std::filesystem::create_directory("zelk.ini");
    ViewState view = Used();
    ReadSettingsFile(view);
    ExpectView(view, {50, 125, 300, 150, 100, 1});
}

TEST(SettingsFile, BytesPastTheTwelfthAreIgnored) {
    TempDirectory directory;
    auto bytes = Settings({45, 120, 1, 2, 77, 9});
    bytes.insert(bytes.end(), 100, 0xFF);
    TempDirectory::Write("zelk.ini", bytes);
    ViewState view;
    ReadSettingsFile(view);
    ExpectView(view, {45, 120, 1, 2, 77, 9});
}

TEST(SettingsFile, WrittenBytesAreTheSixValues) {
    TempDirectory directory;
    ViewState view;
    view.SheetLatitude = 39;
    view.SheetLongitude = 122;
    view.FocusColumn = 300;
    view.FocusRow = 162;
    view.FocusWidthMiles = 100;
    view.Exaggeration = -2;
    ASSERT_TRUE(WriteSettingsFile(view).ok());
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
    EXPECT_FALSE(WriteSettingsFile(view, "zelk.ini.dir").ok());
    ViewState read;
    ReadSettingsFile(read);
    ExpectView(read, {45, 120, 1, 2, 77, 9});
}

}  // namespace
