// Reading the city file: names, positions, the count that leaves the last record out, and files
// that are short, long or odd.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "terrain/CityTable.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One 24-byte record: the name field as given (padded with blanks to 20), then the two fields.
void AddRecord(Bytes& file, const std::string& field, int latitude, int longitude) {
    std::string name = field;
    // The resize cuts a longer field as well as padding a shorter one, so a record is 24 bytes
    // whatever the caller passes.
    name.resize(20, ' ');
    file.insert(file.end(), name.begin(), name.end());
    // Both fields are 16 bits with the low byte first: latitude 3736 is 0x0E98 and goes out as 98
    // 0E.
    for (const int value : {latitude, longitude}) {
        file.push_back(static_cast<std::uint8_t>(value & 0xFF));
        file.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
}

// The city table is program-wide, so it is reset before a test fills it. The directory member is
// built before SetUp runs and makes an empty directory current, so the "city.dat" a test reads is
// the one it wrote there.
class CityFile : public ::testing::Test {
protected:
    void SetUp() override { ResetCityTable(); }
    TempDirectory directory;
};

TEST_F(CityFile, MissingFileReportsAndEmptiesTheTable) {
    // A count left over from an earlier read must not survive a failed one, so it starts nonzero
    // here.
    cityCount = 5;
    EXPECT_FALSE(ReadCityTable());
    EXPECT_EQ(cityCount, 0);
    std::filesystem::create_directory("city.dat");
    EXPECT_FALSE(ReadCityTable()) << "a directory is no city file";
}

TEST_F(CityFile, LastRecordIsReadButNotCounted) {
    Bytes file;
    AddRecord(file, "Bishop, CA", 3736, 11839);
    AddRecord(file, "Sierra Nevada", 3700, 11900);
    AddRecord(file, "Lone Pine, CA", 3660, 11806);
    TempDirectory::Write("city.dat", file);
    ASSERT_TRUE(ReadCityTable());
    // The count is one less than the records read, 3 - 1 = 2, so loops up to cityCount stop before
    // Lone Pine.
    EXPECT_EQ(cityCount, 2);
    EXPECT_STREQ(CityTable[0].name, "Bishop, CA");
    EXPECT_EQ(CityTable[0].latitude, 3736);
    EXPECT_EQ(CityTable[0].longitude, 11839);
    EXPECT_TRUE(CityTable[0].IsCity());
    EXPECT_FALSE(CityTable[1].IsCity());
    EXPECT_STREQ(CityTable[2].name, "Lone Pine, CA") << "read, though never used";
}

struct NameCase {
    const char* name;
    // A std::string, not a C string, so that a field can hold a NUL in its middle.
    std::string field;
    const char* expected;
};

class CityNames : public CityFile, public ::testing::WithParamInterface<NameCase> {};

TEST_P(CityNames, TrimmedAndCut) {
    Bytes file;
    AddRecord(file, GetParam().field, 3630, 11700);
    AddRecord(file, "end", 0, 0);
    TempDirectory::Write("city.dat", file);
    ASSERT_TRUE(ReadCityTable());
    EXPECT_STREQ(CityTable[0].name, GetParam().expected);
}

// Twenty letters fill the field and come back as nineteen, the T lost. The NUL case passes its
// length of 8 explicitly, since a plain literal would end at "Ely" and never put "junk" into the
// file.
INSTANTIATE_TEST_SUITE_P(
    Fields, CityNames,
    ::testing::Values(NameCase{"TenAndBlanks", "Reno, NV  ", "Reno, NV"},
                      NameCase{"AllBlanks", "", ""},
                      NameCase{"TwentyLetters", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRS"},
                      NameCase{"NulEndsEarly", std::string("Ely\0junk", 8), "Ely"},
                      NameCase{"Latin1", "Ca\xF1on City, CO", "Ca\xF1on City, CO"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CityFile, OddLengthStopsAtTheCutRecord) {
    Bytes file;
    AddRecord(file, "One, AA", 100, 200);
    AddRecord(file, "Two, BB", 300, 400);
    AddRecord(file, "Three, CC", 500, 600);
    file.resize(24 * 2 + 21);  // the third record's name whole, its latitude cut
    // These values go in before the read, so that the checks below can tell a field left alone
    // from one that was overwritten.
    CityTable[2].latitude = 1234;
    CityTable[2].longitude = 5678;
    TempDirectory::Write("city.dat", file);
    ASSERT_TRUE(ReadCityTable());
    // A record whose name is whole still counts as read: three records less one gives 2.
    EXPECT_EQ(cityCount, 2);
    EXPECT_STREQ(CityTable[2].name, "Three, CC");
    EXPECT_EQ(CityTable[2].latitude, 1234) << "a cut field keeps what it held";
    EXPECT_EQ(CityTable[2].longitude, 5678);

    // Now 58 bytes: two whole records and half a name. Two records read less one gives 1.
    file.resize(24 * 2 + 10);  // the third record's name cut: it is not read
    TempDirectory::Write("city.dat", file);
    ASSERT_TRUE(ReadCityTable());
    EXPECT_EQ(cityCount, 1);
}

TEST_F(CityFile, MoreRecordsThanTheTableHoldsStopAtItsEnd) {
    Bytes file;
    for (int i = 0; i < 400; ++i)
        AddRecord(file, "Place " + std::to_string(i) + ", ZZ", i, i);
    TempDirectory::Write("city.dat", file);
    ASSERT_TRUE(ReadCityTable());
    // The name checked next fixes the table at 270 records, Place 0 to Place 269, so the count
    // ends at 269 and the other 130 records are ignored.
    EXPECT_EQ(cityCount, CityTableSize - 1);
    EXPECT_STREQ(CityTable[CityTableSize - 1].name, "Place 269, ZZ");
}

TEST_F(CityFile, EmptyFileHasNoEntries) {
    TempDirectory::Write("city.dat", {});
    ASSERT_TRUE(ReadCityTable());
    // Taking one off for the last record stops at zero; an empty file does not give -1.
    EXPECT_EQ(cityCount, 0);
}

TEST(BundledCityFile, ListsItsCitiesBeforeItsLabels) {
    TempDirectory directory;
    TempDirectory::CopyBundledData();
    ResetCityTable();
    ASSERT_TRUE(ReadCityTable());
    ASSERT_GT(cityCount, 50);
    // Once a label has been seen, no city may follow. The flag stays set for the rest of the loop,
    // so a single city after the first label fails.
    bool labelsBegun = false;
    for (int i = 0; i < cityCount; ++i) {
        const CityRecord& entry = CityTable[static_cast<std::size_t>(i)];
        if (!entry.IsCity()) labelsBegun = true;
        EXPECT_FALSE(labelsBegun && entry.IsCity()) << entry.name << " follows a label";
        EXPECT_GE(entry.latitude, 3000) << entry.name;
        EXPECT_LE(entry.latitude, 5000) << entry.name;
    }
}

}  // namespace
