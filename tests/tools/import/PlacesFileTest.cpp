// The places file of orovia-height-check: its lines read, and a malformed line told by file and
// line number, by the reader and by the program.

#include "import/PlacesFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImportFixtures.h"

namespace orovia::import::testing {
namespace {

const std::string Header =
    "# summits and towns\n"
    "kind,name,latitude,longitude,feet\n"
    "\n";

TEST(PlacesFileTest, ReadsSummitsAndTownsPastCommentsAndTheHeader) {
    const auto places = ParsePlaces(
        Header + "summit,Mount Hood,45.3736,121.6960,11249\r\ntown,Bend,44.058,121.315,3623\n",
        "places.csv");
    ASSERT_TRUE(places.Ok()) << places.Error();
    ASSERT_EQ(places.Value().size(), 2u);
    const Place& hood = places.Value()[0];
    EXPECT_TRUE(hood.summit);
    EXPECT_EQ(hood.name, "Mount Hood");
    EXPECT_DOUBLE_EQ(hood.latitude, 45.3736);
    EXPECT_DOUBLE_EQ(hood.longitudeWest, 121.6960);
    EXPECT_DOUBLE_EQ(hood.feet, 11249);
    EXPECT_FALSE(places.Value()[1].summit);
}

// The name becomes the test's suffix, so it must be unique and alphanumeric; the reason is only
// the text after the file and line prefix.
struct MalformedLine {
    const char* name;
    const char* line;
    const char* reason;
};

class MalformedPlacesTest : public ::testing::TestWithParam<MalformedLine> {};

TEST_P(MalformedPlacesTest, NamesTheFileAndLine) {
    const std::string text = Header + "town,Bend,44.058,121.315,3623\n" + GetParam().line + "\n";
    const auto places = ParsePlaces(text, "places.csv");
    ASSERT_FALSE(places.Ok());
    EXPECT_EQ(places.Error(), std::string("places.csv: line 5: ") + GetParam().reason);
}

// A trailing comma still makes a fifth, empty field, so that case fails on the height and not on
// the count, while the comma in "Bend, OR" makes a sixth. 1e999 is beyond the range of a double.
// Denver's latitude is within bounds; its longitude, negative in a west-positive scale, is not.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedPlacesTest,
    ::testing::Values(
        MalformedLine{"Short", "summit,Mount Hood,45.37",
                      "expected 5 fields (kind,name,latitude,longitude,feet), found 3"},
        MalformedLine{"KindOnly", "town",
                      "expected 5 fields (kind,name,latitude,longitude,feet), found 1"},
        MalformedLine{"EmptyLastField", "town,Bend,44.058,121.315,",
                      "the height \"\" is not a number"},
        MalformedLine{"TooMany", "town,Bend, OR,44.058,121.315,3623",
                      "expected 5 fields (kind,name,latitude,longitude,feet), found 6"},
        MalformedLine{"UnknownKind", "peak,Mount Hood,45.37,121.69,11249",
                      "the kind \"peak\" is neither summit nor town"},
        MalformedLine{"LatitudeText", "town,Bend,north,121.315,3623",
                      "the latitude \"north\" is not a number"},
        MalformedLine{"LongitudeTrailing", "town,Bend,44.058,121.315W,3623",
                      "the longitude \"121.315W\" is not a number"},
        MalformedLine{"HeightNotFinite", "town,Bend,44.058,121.315,inf",
                      "the height \"inf\" is not a number"},
        MalformedLine{"HeightOverflows", "town,Bend,44.058,121.315,1e999",
                      "the height \"1e999\" is not a number"},
        MalformedLine{"OffTheMap", "town,Denver,39.74,-104.99,5280",
                      "the place lies outside the map files' area (30 to 50 N, 105 to 125 W)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

using HeightCheckTest = ImportTest;

// It used to abort on a short line.
TEST_F(HeightCheckTest, AMalformedLineExitsOneNamingFileAndLine) {
    const std::string places = WriteText("places.csv", Header + "summit,Mount Hood\n");
    const ProgramRun run = RunCommand(std::string(OROVIA_HEIGHT_CHECK_EXE) + " " + places + " " +
                                      OROVIA_SOURCE_DIR + "/data");
    EXPECT_EQ(run.status, 1);
    // The whole output is compared, so any additional message would fail the test.
    EXPECT_EQ(run.output, "orovia-height-check: " + places +
                              ": line 4: expected 5 fields (kind,name,latitude,longitude,feet), "
                              "found 2\n");

    // The places file is still malformed here, so only the status is checked, not which of the two
    // problems is reported.
    const ProgramRun noDirectory =
        RunCommand(std::string(OROVIA_HEIGHT_CHECK_EXE) + " " + places + " " + PathOf("absent"));
    EXPECT_EQ(noDirectory.status, 1);
}

}  // namespace
}  // namespace orovia::import::testing
