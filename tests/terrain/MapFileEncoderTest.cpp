/*
 * Round-trips elevation sheets through EncodeMapFile and the decoder, and checks the encoded bytes
 * on their own as well. Sheets come from a seeded generator or from a formula of row and column,
 * and are stored row by row. WalkCodes steps through a file without decoding values, to show that
 * codes end inside their rows. The last test loads a real file into the program-wide grid, whose
 * carry outlives a load and so is set before each one.
 */
#include "terrain/MapFileEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "terrain/ElevationGrid.h"
#include "terrain/MapCodes.h"
#include "terrain/MapFileDecoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Values that are also code bytes, so an encoder that sends them as literals gets them wrong.
const std::uint8_t AwkwardValues[] = {0,   1,   8,   223, 224, 225, 226, 229, 230, 239,
                                      240, 248, 249, 250, 251, 252, 253, 254, 255};

// A sheet of rows made of stretches of smooth slopes, flat ground, noise and awkward values.
Bytes RandomSheet(std::uint32_t seed) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Bytes sheet;
    sheet.reserve(GridSamples);
    int height = below(256);
    while (sheet.size() < static_cast<std::size_t>(GridSamples)) {
        // About one stretch in four can reach 400 samples, the others 40 at most. Lengths take no
        // notice of columns, so stretches run over row ends, where the encoder has to split its
        // codes.
        const int length = 1 + below(below(4) == 0 ? 400 : 40);
        const int kind = below(4);
        const std::uint8_t flat = below(2) ? AwkwardValues[below(std::size(AwkwardValues))]
                                           : static_cast<std::uint8_t>(below(256));
        for (int i = 0; i < length && sheet.size() < static_cast<std::size_t>(GridSamples); ++i) {
            // A slope steps by -7 to +8, and about one step in eight gets a further -20 to +19. It
            // starts from the last height of the stretch before it.
            if (kind == 0) height += below(16) - 7 + (below(8) == 0 ? below(40) - 20 : 0);
            if (kind == 1) height = flat;
            if (kind == 2) height = below(256);
            if (kind == 3)
                height = below(3) ? flat : AwkwardValues[below(std::size(AwkwardValues))];
            // height is an int and may leave 0 to 255; the cast wraps it, so 258 is stored as 2
            // and slopes pass through 0.
            sheet.push_back(static_cast<std::uint8_t>(height));
        }
    }
    return sheet;
}

// Walks the codes of an encoded file and reports where a code would run past its row end.
struct Walk {
    std::size_t samples = 0;
    int codesCrossingRowEnd = 0;
    bool cutOff = false;
};

Walk WalkCodes(const Bytes& bytes) {
    Walk walk;
    bool nibbleMode = false;
    for (std::size_t i = 0; i < bytes.size();) {
        // The family of a byte depends on the mode as well as its value, so the walk has to follow
        // the switches from the first byte on.
        const auto family = mapcodes::FamilyOf(bytes[i], nibbleMode);
        const std::size_t size = 1 + static_cast<std::size_t>(mapcodes::FollowingBytes(family));
        // This comes before the switch because the run cases read bytes[i + 1] and bytes[i + 2]. A
        // code short of its following bytes ends the walk without adding samples.
        if (i + size > bytes.size()) {
            walk.cutOff = true;
            break;
        }
        std::size_t count = 0;
        switch (family) {
            case mapcodes::CodeFamily::ModeSwitch:
                nibbleMode = bytes[i] == mapcodes::NibbleModeOn;
                break;
            case mapcodes::CodeFamily::Literal:
                count = 1;
                break;
            case mapcodes::CodeFamily::NibblePair:
                count = 2;
                break;
            case mapcodes::CodeFamily::DeltaTriple:
                count = 3;
                break;
            case mapcodes::CodeFamily::FixedRun:
                count = bytes[i + 1];
                break;
            case mapcodes::CodeFamily::ValueRun:
                count = bytes[i + 2];
                break;
        }
        const std::size_t column = walk.samples % GridColumns;
        // Ending exactly at the row end is allowed: at column 598 a count of 2 gives 600 and
        // passes, while 3 gives 601 and is counted.
        if (count > 0 && column + count > static_cast<std::size_t>(GridColumns))
            ++walk.codesCrossingRowEnd;
        walk.samples += count;
        i += size;
    }
    return walk;
}

TEST(MapFileEncoder, RandomSheetsRoundTripWithCodesInsideRows) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const Bytes sheet = RandomSheet(seed);
        const Bytes file = EncodeMapFile(sheet);
        EXPECT_EQ(DecodeMapFileBytes(file), sheet);
        const Walk walk = WalkCodes(file);
        EXPECT_EQ(walk.codesCrossingRowEnd, 0);
        EXPECT_FALSE(walk.cutOff);
        EXPECT_EQ(walk.samples, static_cast<std::size_t>(GridSamples));
    }
}

struct SheetCase {
    std::string name;
    std::function<std::uint8_t(int row, int column)> sample;
    // Upper bound on file size over GridSamples. A run's count is one byte, so a uniform row of
    // 600 needs three runs, 255 + 255 + 90; a bound of 7.0 / GridColumns allows seven bytes for
    // such a row.
    double maxBytesPerSample;
};

std::ostream& operator<<(std::ostream& out, const SheetCase& c) {
    return out << c.name;
}

class EncodedSheets : public ::testing::TestWithParam<SheetCase> {};

// Each sheet round-trips, stays inside its rows, and takes no more room than its shape needs.
TEST_P(EncodedSheets, RoundTripCompactly) {
    Bytes sheet;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            sheet.push_back(GetParam().sample(row, column));
    const Bytes file = EncodeMapFile(sheet);
    EXPECT_EQ(DecodeMapFileBytes(file), sheet);
    EXPECT_EQ(WalkCodes(file).codesCrossingRowEnd, 0);
    EXPECT_LE(static_cast<double>(file.size()) / GridSamples, GetParam().maxBytesPerSample);
}

INSTANTIATE_TEST_SUITE_P(
    MapFile, EncodedSheets,
    ::testing::Values(
        // Three runs a row.
        SheetCase{"all_sea", [](int, int) { return SeaCode; }, 7.0 / GridColumns},
        SheetCase{"all_zero", [](int, int) { return std::uint8_t{0}; }, 10.0 / GridColumns},
        // Steps of one within reach of nibble pairs: about half a byte a sample.
        SheetCase{"gentle_slope",
                  [](int row, int column) {
                      return static_cast<std::uint8_t>(30 + (row + column) / 7 % 60);
                  },
                  0.51},
        // Steps of +8 and -7, the ends of a nibble's reach.
        SheetCase{"steep_zigzag",
                  [](int row, int column) {
                      // Columns 0 to 3 of row 0 give 0, 8, 1, 9. Sums past 255 wrap in the cast.
                      return static_cast<std::uint8_t>(row + column / 2 + (column % 2 ? 8 : 0));
                  },
                  0.52},
        // Marker samples inside smooth ground: the carry after one is 255 itself.
        SheetCase{"markers_in_slopes",
                  [](int row, int column) {
                      // Markers fall on columns 5, 42 and so on to 597, 17 a row; the ground
                      // between them is constant along a row and rises by one every ten rows.
                      return column % 37 == 5 ? MarkerCode
                                              : static_cast<std::uint8_t>(200 + row / 10);
                  },
                  0.65},
        // Every value once a row, twice: awkward literals and wraps through 0.
        SheetCase{"every_value",
                  [](int row, int column) { return static_cast<std::uint8_t>(column + row); },
                  0.6}),
    [](const auto& test) { return test.param.name; });

TEST(MapFileEncoder, FileDoesNotLeanOnTheCarryBeforeIt) {
    TempDirectory directory;
    const Bytes sheet = RandomSheet(99);
    TempDirectory::Write("50125.dat", EncodeMapFile(sheet));
    const MapFileSlots slots = {{{50, 125, 0, 0}, {}, {}, {}}};
    for (int carry : {0, 17, 255, -300}) {
        ResetElevationGrid();
        // A write at (-1, -1) is no grid sample but leaves its value as the carry. If the file
        // opened with a code relative to the carry, its first samples would change with these
        // values.
        PutElevation(-1, -1, static_cast<std::int16_t>(carry));
        DecodeSheetFiles(slots);
        int wrong = 0;
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                if (ProgramElevationGrid().Raw(row, column) != sheet[row * GridColumns + column])
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "carry " << carry;
    }
    ResetElevationGrid();
}

}  // namespace
