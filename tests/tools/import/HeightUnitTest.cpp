// The unit of an input's heights: what GDAL reports for the band, or what the user says.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImportFixtures.h"
#include "import/VerticalUnit.h"

namespace orovia::import::testing {
namespace {

// The expected answer for one spelling. A `metres` of 0 is a marker, not a factor: it asks for a
// result without a value.
struct ReportedUnitCase {
    const char* unit;
    double metres;  // in one unit; 0: not known
};

TEST(HeightUnitTest, ReportedUnitsAreReadInEverySpellingGdalGives) {
    const ReportedUnitCase cases[] = {
        {"", 1.0},
        {"m", 1.0},
        {"metre", 1.0},
        {"Meters", 1.0},
        {"ft", 0.3048},
        {"foot", 0.3048},
        {"Feet", 0.3048},
        {"US survey foot", 0.3048006096},
        {"ftUS", 0.3048006096},
        {"fathom", 0},
        {"km", 0},
        {"mm", 0},
    };
    for (const auto& c : cases) {
        const auto metres = MetresPerReportedUnit(c.unit);
        if (c.metres == 0) {
            EXPECT_FALSE(metres.has_value()) << c.unit;
        } else {
            ASSERT_TRUE(metres.has_value()) << c.unit;
            EXPECT_NEAR(*metres, c.metres, 1e-10) << c.unit;
        }
    }
}

// One import of a flat GeoTIFF. HeightUnit::Reported leaves the choice to the file's own unit;
// another value overrides it, even a unit the importer does not know. Codes are bytes, so -1
// cannot be mistaken for one.
struct ImportedUnitCase {
    const char* name;
    const char* reported;  // the band's unit in the file
    HeightUnit given;      // --units
    double height;         // in the file's numbers
    int code;              // the sample's code, hundreds of feet; -1: the import fails
};

// ImportTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ImportedUnitTest : public ImportTest,
                         public ::testing::WithParamInterface<ImportedUnitCase> {};

TEST_P(ImportedUnitTest, HeightsAreReadInTheirUnit) {
    const ImportedUnitCase& c = GetParam();
    GridSpec grid = FlatGrid(39.5, 120.0, 5, 5, c.height);
    grid.unit = c.reported;
    const std::string input = WriteGeoTiff("dem.tif", grid);
    const auto report = Import(OptionsFor(OutDir(), {{input, false, c.given}}));
    if (c.code < 0) {
        ASSERT_FALSE(report.Ok());
        EXPECT_THAT(report.Error(),
                    ::testing::HasSubstr(std::string("\"").append(c.reported) + '"'));
        EXPECT_THAT(report.Error(), ::testing::HasSubstr("--units"));
        return;
    }
    ASSERT_TRUE(report.Ok()) << report.Error();
    EXPECT_EQ(ReadMapFile(File40125)[At(32, 302)], c.code);
}

// A 13,106 ft peak is 3,994.7 m: read as metres it would be 13,106 m, 43,000 ft.
INSTANTIATE_TEST_SUITE_P(
    Units, ImportedUnitTest,
    ::testing::Values(ImportedUnitCase{"NoUnitIsMetres", "", HeightUnit::Reported, 3994.7, 131},
                      ImportedUnitCase{"Metres", "m", HeightUnit::Reported, 3994.7, 131},
                      ImportedUnitCase{"Feet", "ft", HeightUnit::Reported, 13106, 131},
                      ImportedUnitCase{"Foot", "foot", HeightUnit::Reported, 13106, 131},
                      ImportedUnitCase{"UsSurveyFeet", "US survey foot", HeightUnit::Reported,
                                       13106, 131},
                      ImportedUnitCase{"UnknownUnit", "fathom", HeightUnit::Reported, 2184, -1},
                      ImportedUnitCase{"UnknownUnitNamed", "fathom", HeightUnit::Feet, 13106, 131},
                      ImportedUnitCase{"GivenOverReported", "ft", HeightUnit::Metres, 3994.7, 131},
                      ImportedUnitCase{"GivenUsFeet", "", HeightUnit::UsSurveyFeet, 13106, 131}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace orovia::import::testing
