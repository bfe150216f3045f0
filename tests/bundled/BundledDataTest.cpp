// Checks over the bundled data in data/ and the bitmaps in resources/: the files are well formed
// and the terrain looks right where a person would look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "IndexedImage.h"
#include "import/Lattice.h"
#include "terrain/Gazetteer.h"
#include "terrain/MapCodes.h"
#include "terrain/MapFileDecoder.h"

namespace orovia::import {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path SourceDir() {
    return OROVIA_SOURCE_DIR;
}

// Where the codes of a map file put their samples, walked code by code.
struct CodeWalk {
    long samples = 0;
    int lastRow = -1, lastColumn = -1;  // of the last sample
    int codesCrossingRowEnd = 0;
    bool truncated = false;  // a code's following bytes run past the end
};

CodeWalk WalkCodes(const std::vector<std::uint8_t>& bytes) {
    using mapcodes::CodeFamily;
    CodeWalk walk;
    int row = 0, column = -1;
    bool nibbleMode = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const CodeFamily family = mapcodes::FamilyOf(bytes[i], nibbleMode);
        const std::size_t following = static_cast<std::size_t>(mapcodes::FollowingBytes(family));
        if (i + following >= bytes.size() && following > 0) {
            walk.truncated = true;
            break;
        }
        int count = 1;
        if (family == CodeFamily::ModeSwitch) count = 0, nibbleMode = bytes[i] == 225;
        if (family == CodeFamily::DeltaTriple) count = 3;
        if (family == CodeFamily::NibblePair) count = 2;
        if (family == CodeFamily::FixedRun) count = bytes[i + 1];
        if (family == CodeFamily::ValueRun) count = bytes[i + 2];
        i += 1 + following;
        if (count == 0) continue;
        if (++column == GridColumns) column = 0, ++row;
        if (column + count > GridColumns) ++walk.codesCrossingRowEnd;
        walk.samples += count;
        walk.lastRow = row;
        walk.lastColumn = column + count - 1;
        column += count - 1;
    }
    return walk;
}

class BundledMapFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const LatticeFile& file : AllLatticeFiles())
            samples[file.FileName()] =
                DecodeMapFileBytes(ReadBytes(SourceDir() / "data" / file.FileName()));
    }

    // The sample nearest a point, from the lattice file that holds it.
    static std::uint8_t At(double latitude, double longitudeWest) {
        // Rows and columns counted from 50 N, 125 W across the whole lattice.
        const long allRows = std::lround((50 - latitude) * 60);
        const long allColumns = std::lround((125 - longitudeWest) * 60);
        const LatticeFile file{50 - 5 * static_cast<int>(allRows / GridRows),
                               125 - 10 * static_cast<int>(allColumns / GridColumns)};
        const auto row = static_cast<std::size_t>(allRows % GridRows);
        const auto column = static_cast<std::size_t>(allColumns % GridColumns);
        return samples.at(file.FileName()).at(row * GridColumns + column);
    }

    // Codes over a box, one arc-minute apart.
    static std::vector<std::uint8_t> Box(double north, double south, double west, double east) {
        std::vector<std::uint8_t> codes;
        for (double lat = north; lat >= south; lat -= 1.0 / 60)
            for (double lon = west; lon >= east; lon -= 1.0 / 60)
                codes.push_back(At(lat, lon));
        return codes;
    }

    struct Area {
        double north, south, west, east;
    };

    // Whether `to` is reached from `from` in steps side by side over samples that are all sea
    // (or all not sea), without leaving `area`. Points are (latitude, longitude west).
    static bool Joined(std::pair<double, double> from, std::pair<double, double> to, bool overSea,
                       const Area& area) {
        const auto rows = static_cast<int>(std::lround((area.north - area.south) * 60)) + 1;
        const auto columns = static_cast<int>(std::lround((area.west - area.east) * 60)) + 1;
        auto rowOf = [&](double lat) {
            return static_cast<int>(std::lround((area.north - lat) * 60));
        };
        auto columnOf = [&](double lon) {
            return static_cast<int>(std::lround((area.west - lon) * 60));
        };
        std::vector<char> seen(static_cast<std::size_t>(rows * columns), 0);
        std::vector<std::pair<int, int>> todo{{rowOf(from.first), columnOf(from.second)}};
        while (!todo.empty()) {
            const auto [r, c] = todo.back();
            todo.pop_back();
            if (r < 0 || c < 0 || r >= rows || c >= columns || seen[r * columns + c]) continue;
            if ((At(area.north - r / 60.0, area.west - c / 60.0) == SeaCode) != overSea) continue;
            seen[r * columns + c] = 1;
            todo.insert(todo.end(), {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}});
        }
        return seen[rowOf(to.first) * columns + columnOf(to.second)] != 0;
    }

    static int HighestLand(const std::vector<std::uint8_t>& codes) {
        int best = -1;
        for (std::uint8_t c : codes)
            if (c < LakeCode) best = std::max<int>(best, c);
        return best;
    }

    static inline std::map<std::string, std::vector<std::uint8_t>> samples;
};

TEST_F(BundledMapFiles, EachFileIsExactlyOneSheetOfWholeRows) {
    for (const LatticeFile& file : AllLatticeFiles()) {
        const auto bytes = ReadBytes(SourceDir() / "data" / file.FileName());
        ASSERT_FALSE(bytes.empty()) << file.FileName();
        const CodeWalk walk = WalkCodes(bytes);
        EXPECT_EQ(walk.samples, GridSamples) << file.FileName();
        EXPECT_EQ(walk.lastRow, 299) << file.FileName();
        EXPECT_EQ(walk.lastColumn, 599) << file.FileName();
        EXPECT_EQ(walk.codesCrossingRowEnd, 0) << file.FileName();
        EXPECT_FALSE(walk.truncated) << file.FileName();
    }
}

TEST_F(BundledMapFiles, ThePacificIsSea) {
    for (const auto& [lat, lon] : {std::pair{47.0, 124.8},
                                   {45.0, 124.5},
                                   {42.0, 124.9},
                                   {40.0, 124.9},
                                   {36.0, 122.5},
                                   {33.0, 120.0},
                                   {31.0, 117.5}})
        EXPECT_EQ(At(lat, lon), SeaCode) << lat << " N " << lon << " W";
    EXPECT_EQ(At(47.6, 122.45), SeaCode);  // Puget Sound
    EXPECT_EQ(At(37.75, 122.3), SeaCode);  // San Francisco Bay
}

TEST_F(BundledMapFiles, TheGreatSaltLakeIsLakeCodeAndNoOtherLakeIs) {
    EXPECT_EQ(At(41.1, 112.6), LakeCode);
    EXPECT_EQ(At(41.3, 112.5), LakeCode);
    const auto lake = Box(41.7, 40.7, 113.1, 111.9);
    EXPECT_GT(std::count(lake.begin(), lake.end(), LakeCode), 1000);  // some 1,700 square miles
    EXPECT_NE(At(39.1, 120.03), LakeCode);  // Lake Tahoe lies at 6,225 feet
    EXPECT_NE(At(40.2, 111.8), LakeCode);   // Utah Lake at 4,489 feet
}

TEST_F(BundledMapFiles, HighMountainsStandAbove11000Feet) {
    EXPECT_GE(HighestLand(Box(37.8, 36.3, 119.3, 118.2)), 125);  // the High Sierra
    EXPECT_GE(HighestLand(Box(40.5, 37.5, 107.5, 105.3)), 125);  // the Colorado Rockies
    // Mount Rainier, 14,411 feet, a cone narrower than the data's 2.5 arc-minutes.
    EXPECT_GE(HighestLand(Box(47.0, 46.7, 121.9, 121.6)), 100);
    // Nothing stands above Mount Whitney's 14,505 feet.
    EXPECT_LE(HighestLand(Box(50.0, 30.0 + 1.0 / 60, 125, 105 + 1.0 / 60)), 145);
}

TEST_F(BundledMapFiles, LowlandsAreLowLandNotWater) {
    const auto deathValley = Box(36.4, 36.0, 117.0, 116.7);
    EXPECT_EQ(*std::min_element(deathValley.begin(), deathValley.end()), 1);
    EXPECT_EQ(std::count(deathValley.begin(), deathValley.end(), SeaCode), 0);
    const auto saltonTrough = Box(33.5, 32.7, 116.0, 115.4);
    EXPECT_EQ(std::count(saltonTrough.begin(), saltonTrough.end(), SeaCode), 0);
    EXPECT_EQ(std::count(saltonTrough.begin(), saltonTrough.end(), 0), 0);
    // No land sample anywhere is 0.
    for (const auto& [name, grid] : samples)
        EXPECT_EQ(std::count(grid.begin(), grid.end(), 0), 0) << name;
}

TEST_F(BundledMapFiles, TheGreatBasinIsLand) {
    const auto basin = Box(41.0, 38.0, 119.0, 114.5);
    EXPECT_EQ(std::count(basin.begin(), basin.end(), SeaCode), 0);
    EXPECT_EQ(std::count(basin.begin(), basin.end(), LakeCode), 0);
    EXPECT_GE(HighestLand(basin), 100);  // its ranges
}

// Along a border, every arc-minute of its length has a marker within two samples of the line.
TEST_F(BundledMapFiles, StateBordersAreMarked) {
    for (double lon = 124.0; lon >= 120.05; lon -= 1.0 / 60) {  // Oregon - California, 42 N
        const auto across = Box(42.04, 41.96, lon, lon);
        EXPECT_NE(std::count(across.begin(), across.end(), MarkerCode), 0) << lon << " W";
    }
    for (double lon = 113.95; lon >= 109.1; lon -= 1.0 / 60) {  // Utah - Arizona, 37 N
        const auto across = Box(37.04, 36.96, lon, lon);
        EXPECT_NE(std::count(across.begin(), across.end(), MarkerCode), 0) << lon << " W";
    }
}

TEST_F(BundledMapFiles, TheFraserDeltaIsLandAndPointRobertsJoinsIt) {
    EXPECT_NE(At(49.12, 123.05), SeaCode);  // Ladner, on the delta
    EXPECT_NE(At(49.17, 123.15), SeaCode);  // Richmond
    EXPECT_EQ(At(49.05, 123.25), SeaCode);  // the Strait of Georgia off the delta
    const Area area{49.25, 48.9, 123.3, 122.6};
    EXPECT_TRUE(Joined({48.985, 123.06}, {49.15, 122.75}, false, area))  // to Surrey over land
        << "Point Roberts is an island";
}

// Channels about a sample wide stay open: the sea goes on through them side by side.
TEST_F(BundledMapFiles, NarrowChannelsJoinTheSea) {
    // Hood Canal, from Admiralty Inlet to its Great Bend at Union.
    EXPECT_TRUE(Joined({48.15, 122.72}, {47.36, 123.10}, true, {48.2, 47.3, 123.2, 122.5}));
    // The Golden Gate, from the Pacific to the bay.
    EXPECT_TRUE(Joined({37.80, 122.60}, {37.75, 122.35}, true, {37.9, 37.7, 122.7, 122.3}));
}

// Where the files meet, the sea on one side goes on on the other: the sea is decided for the
// whole map at once. A coast crossing an edge changes it in a row or two only.
TEST_F(BundledMapFiles, SeaDoesNotStopAtTheEdgesBetweenFiles) {
    auto seaDiffers = [](std::uint8_t a, std::uint8_t b) {
        return (a == SeaCode) != (b == SeaCode);
    };
    int across115 = 0;
    for (int row = 0; row < 4 * GridRows; ++row)
        across115 +=
            seaDiffers(At(50.0 - row / 60.0, 115.0), At(50.0 - row / 60.0, 115.0 + 1.0 / 60));
    EXPECT_LE(across115, 3) << "samples where the sea stops at 115 W";
    for (const double edge : {45.0, 40.0, 35.0}) {
        int across = 0;
        for (int column = 0; column < 2 * GridColumns; ++column)
            across += seaDiffers(At(edge, 125.0 - column / 60.0),
                                 At(edge + 1.0 / 60, 125.0 - column / 60.0));
        EXPECT_LE(across, 3) << "samples where the sea stops at " << edge << " N";
    }
}

// PRISM's cells end at 49.94 N; the rows north of it come from ETOPO5 shifted onto PRISM's
// heights, so that no row differs from the next more than rows usually do.
TEST_F(BundledMapFiles, TheNorthernRowsJoinWithoutAStep) {
    std::vector<double> meanChange;  // between row r and r + 1, over land, in hundreds of feet
    for (int row = 0; row < 40; ++row) {
        double sum = 0;
        int count = 0;
        for (int column = 0; column < 2 * GridColumns; ++column) {
            const double lon = 125.0 - column / 60.0;
            const std::uint8_t a = At(50.0 - row / 60.0, lon), b = At(50.0 - (row + 1) / 60.0, lon);
            if (a >= LakeCode || b >= LakeCode) continue;
            sum += std::abs(a - b), ++count;
        }
        meanChange.push_back(sum / count);
    }
    std::vector<double> sorted = meanChange;
    std::sort(sorted.begin(), sorted.end());
    const double usual = sorted[sorted.size() / 2];
    for (int row = 0; row < 40; ++row)
        EXPECT_LE(meanChange[row], 1.5 * usual) << "rows " << row << " and " << row + 1;
}

// The summits and towns of tools/data/heights.csv: a summit reads as the highest land sample
// within two samples of it, a town as the sample nearest it.
TEST_F(BundledMapFiles, SummitsAndTownsReadCloseToTheirTrueHeights) {
    std::ifstream in(SourceDir() / "tools" / "data" / "heights.csv");
    ASSERT_TRUE(in) << "tools/data/heights.csv";
    std::string line;
    double shortfall = 0, squares = 0;
    int summits = 0, towns = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("kind,", 0) == 0) continue;
        std::istringstream fields(line);
        std::string kind, name, lat, lon, feet;
        std::getline(fields, kind, ','), std::getline(fields, name, ',');
        std::getline(fields, lat, ','), std::getline(fields, lon, ','), std::getline(fields, feet);
        const double la = std::stod(lat), lo = std::stod(lon), truth = std::stod(feet);
        if (kind == "summit") {
            int read = -1;
            for (int dr = -2; dr <= 2; ++dr)
                for (int dc = -2; dc <= 2; ++dc)
                    read = std::max(read, HighestLand({At(la + dr / 60.0, lo + dc / 60.0)}));
            shortfall += truth - 100.0 * read;
            ++summits;
        } else {
            const double error = 100.0 * At(la, lo) - truth;
            EXPECT_LT(std::fabs(error), 500) << name;
            squares += error * error;
            ++towns;
        }
    }
    ASSERT_GE(summits, 20);
    ASSERT_GE(towns, 20);
    EXPECT_LE(shortfall / summits, 1950);
    EXPECT_LE(std::sqrt(squares / towns), 140);
}

TEST(BundledCityFile, CitiesThenLabelsThenAnEndRecord) {
    const auto bytes = ReadBytes(SourceDir() / "data" / "city.dat");
    ASSERT_EQ(bytes.size() % 24, 0u);
    const std::size_t records = bytes.size() / 24;
    EXPECT_LE(records, 270u);
    int cities = 0, labels = 0;
    bool labelSeen = false;
    for (std::size_t i = 0; i + 1 < records; ++i) {
        const std::uint8_t* r = bytes.data() + i * 24;
        std::string name(reinterpret_cast<const char*>(r), 20);
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_LE(name.size(), 19u) << name;
        const auto lat = static_cast<std::int16_t>(r[20] | r[21] << 8);
        const auto lon = static_cast<std::int16_t>(r[22] | r[23] << 8);
        EXPECT_TRUE(lat >= 3000 && lat <= 5000 && lon >= 10500 && lon <= 12500) << name;
        const bool city = name.find(',') != std::string::npos;
        if (city) {
            EXPECT_FALSE(labelSeen) << name << " comes after a label";
            EXPECT_EQ(name.size() - name.rfind(", "), 4u) << name;  // "City, ST"
            ++cities;
        } else {
            labelSeen = true;
            ++labels;
        }
    }
    EXPECT_GE(cities, 50);
    EXPECT_GE(labels, 20);
    const std::string last(reinterpret_cast<const char*>(bytes.data() + (records - 1) * 24), 20);
    EXPECT_EQ(last.substr(0, 14), "(end of table)");
}

// Every line of the bundled gazetteer reads, every place lies on the map, and the summits the
// height check measures are there under their names.
TEST(BundledGazetteer, EveryLineReadsAndEveryPlaceLiesOnTheMap) {
    const auto bytes = ReadBytes(SourceDir() / "data" / "places.txt");
    const Gazetteer read =
        ParseGazetteer(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(read.skippedLines, 0u);
    EXPECT_GE(read.places.size(), 500u);
    std::map<std::string, const Place*> named;
    for (const Place& place : read.places) {
        EXPECT_TRUE(place.latitude >= 30 && place.latitude <= 50 && place.longitude >= 105 &&
                    place.longitude <= 125)
            << place.name;
        EXPECT_TRUE(named.emplace(place.name, &place).second) << place.name << " twice";
    }
    ASSERT_TRUE(named.count("Mount Whitney"));
    EXPECT_EQ(named["Mount Whitney"]->kind, PlaceKind::Peak);
    EXPECT_EQ(named["Mount Whitney"]->feet, 14505);
    ASSERT_TRUE(named.count("Bend, OR"));
    EXPECT_EQ(named["Bend, OR"]->kind, PlaceKind::Town);
    for (const char* landmark : {"Mount Shasta", "Mount Rainier", "Mount Hood", "Half Dome",
                                 "Lake Tahoe", "Crater Lake", "Yosemite NP", "Sierra Nevada"})
        EXPECT_TRUE(named.count(landmark)) << landmark;
}

struct BitmapCase {
    const char* file;
    int width, height;
};

TEST(BundledBitmaps, AreFourBitOnTheStandardPaletteAtTheirSizes) {
    for (const BitmapCase c : {BitmapCase{"101.bmp", 225, 127}, BitmapCase{"102.bmp", 90, 375},
                               BitmapCase{"103.bmp", 8, 8}, BitmapCase{"104.bmp", 8, 8}}) {
        const auto bytes = ReadBytes(SourceDir() / "resources" / "bitmaps" / c.file);
        const art::IndexedImage image = art::DecodeBmp4(bytes);
        EXPECT_EQ(image.Width(), c.width) << c.file;
        EXPECT_EQ(image.Height(), c.height) << c.file;
        ASSERT_GE(bytes.size(), 54u + 64u);
        for (int i = 0; i < 16; ++i) {
            const std::uint32_t colour = art::StandardPalette()[static_cast<std::size_t>(i)];
            const std::uint8_t* entry = bytes.data() + 54 + 4 * i;  // blue, green, red, 0
            EXPECT_EQ(entry[2] | entry[1] << 8 | entry[0] << 16, static_cast<int>(colour))
                << c.file << " entry " << i;
        }
    }
}

TEST(BundledBitmaps, LocatorMapShowsTheMappedAreaInTheUnitedStates) {
    const art::IndexedImage map =
        art::DecodeBmp4(ReadBytes(SourceDir() / "resources" / "bitmaps" / "101.bmp"));
    ASSERT_EQ(map.Width(), 225);
    // Pixel of a point: 3.75 per degree east of 125 W, 5 per degree south of 50 N.
    auto at = [&](double lat, double lonW) {
        return map.At(static_cast<int>((125 - lonW) * 3.75), static_cast<int>((50 - lat) * 5));
    };
    EXPECT_EQ(at(39.0, 117.0), art::LightGrey);  // Nevada, inside the mapped area
    EXPECT_EQ(at(38.5, 98.5), art::MidGrey);     // Kansas
    EXPECT_EQ(at(38.0, 124.5), art::Navy);       // the Pacific
    EXPECT_EQ(at(28.0, 90.0), art::Navy);        // the Gulf of Mexico
    EXPECT_EQ(at(40.9, 77.8), art::MidGrey);     // Pennsylvania
    for (int y = 1; y <= 100; ++y)
        EXPECT_EQ(map.At(74, y), art::Black) << y;
    for (int x = 0; x <= 76; ++x)
        EXPECT_EQ(map.At(x, 99), art::Black) << x;
    int white = 0;
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
            white += map.At(x, y) == art::White;
    EXPECT_GT(white, 800);  // the state borders
}

TEST(BundledIcon, IsOne32By32SixteenColourImage) {
    const auto bytes = ReadBytes(SourceDir() / "resources" / "icons" / "zelk.ico");
    ASSERT_GE(bytes.size(), 22u + 40u + 64u + 512u + 128u);
    EXPECT_EQ(bytes[2], 1);        // an icon
    EXPECT_EQ(bytes[4], 1);        // one image
    EXPECT_EQ(bytes[6], 32);       // width
    EXPECT_EQ(bytes[7], 32);       // height
    EXPECT_EQ(bytes[8], 16);       // colours
    EXPECT_EQ(bytes[22 + 14], 4);  // bits per pixel
}

}  // namespace
}  // namespace orovia::import
