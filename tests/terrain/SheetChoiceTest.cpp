// The sheet for a position and the map files that make it up.

#include <gtest/gtest.h>

#include <vector>

#include "terrain/SheetChoice.h"

namespace {

// The candidate is the sheet's north-west corner: three degrees north and five degrees west of the
// position, then clamped to 35 to 50 N and 115 to 125 W. So 36, 117 gives 39, 122, while 49, 124
// gives 52, 129 and is clamped to 50, 125.
struct ChoiceCase {
    const char* name;
    std::int16_t latitude;
    std::int16_t longitude;
    SheetChoiceResult result;
    std::int16_t candidateLatitude;
    std::int16_t candidateLongitude;
    // The order is north-west, north-east, south-west, south-east. A shift is the file's corner
    // minus the sheet's, in degrees: file 40, 115 has shifts 1 and -7 for sheet 39, 122. A
    // latitude or longitude of 0 marks an empty slot.
    MapFileSlots slots;
};

// All sixteen numbers differ, so a write to any one field shows. NoSheet must leave them as they
// are.
const MapFileSlots Untouched = {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};

class ChooseSheetTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseSheetTest, CandidateAndSlots) {
    const ChoiceCase& c = GetParam();
    std::int16_t candidateLatitude = -1;
    std::int16_t candidateLongitude = -1;
    MapFileSlots slots = Untouched;
    EXPECT_EQ(ChooseSheet(c.latitude, c.longitude, candidateLatitude, candidateLongitude, slots),
              c.result);
    EXPECT_EQ(candidateLatitude, c.candidateLatitude);
    EXPECT_EQ(candidateLongitude, c.candidateLongitude);
    // Shifts are compared for empty slots too, so the -10 and -5 there are part of the expected
    // result.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].fileLatitude, c.slots[i].fileLatitude) << "slot " << i;
        EXPECT_EQ(slots[i].fileLongitude, c.slots[i].fileLongitude) << "slot " << i;
        EXPECT_EQ(slots[i].rowShift, c.slots[i].rowShift) << "slot " << i;
        EXPECT_EQ(slots[i].columnShift, c.slots[i].columnShift) << "slot " << i;
    }
}

// The eastern limit lies between the last two cases: 104 + 5 gives 109, which is raised to 115,
// while 103 + 5 gives 108, which has no sheet and is reported unclamped.
INSTANTIATE_TEST_SUITE_P(
    Positions, ChooseSheetTest,
    ::testing::Values(
        ChoiceCase{"FourFiles",
                   36,
                   117,
                   SheetFound,
                   39,
                   122,
                   {{{40, 125, 1, 3}, {40, 115, 1, -7}, {35, 125, -4, 3}, {35, 115, -4, -7}}}},
        // On a file's west edge: no eastern neighbours.
        ChoiceCase{"TwoFiles",
                   45,
                   120,
                   SheetFound,
                   48,
                   125,
                   {{{50, 125, 2, 0}, {50, 0, 2, -10}, {45, 125, -3, 0}, {45, 0, -3, -10}}}},
        ChoiceCase{"DefaultSheetIsOneFile",
                   47,
                   120,
                   SheetFound,
                   50,
                   125,
                   {{{50, 125, 0, 0}, {50, 0, 0, -10}, {0, 125, -5, 0}, {0, 0, -5, -10}}}},
        ChoiceCase{"ClampedNorthWest",
                   49,
                   124,
                   SheetFound,
                   50,
                   125,
                   {{{50, 125, 0, 0}, {50, 0, 0, -10}, {0, 125, -5, 0}, {0, 0, -5, -10}}}},
        ChoiceCase{"ClampedSouth",
                   27,
                   110,
                   SheetFound,
                   35,
                   115,
                   {{{35, 115, 0, 0}, {35, 0, 0, -10}, {0, 115, -5, 0}, {0, 0, -5, -10}}}},
        ChoiceCase{"EastmostServed",
                   32,
                   104,
                   SheetFound,
                   35,
                   115,
                   {{{35, 115, 0, 0}, {35, 0, 0, -10}, {0, 115, -5, 0}, {0, 0, -5, -10}}}},
        // East of every sheet: the candidate as computed, the slots as they were.
        ChoiceCase{"NoSheet", 32, 103, NoSheet, 35, 108, Untouched}),
    [](const auto& param) { return std::string(param.param.name); });

// The present slots of every sheet tile the grid exactly once.
TEST(ChooseSheet, SlotsTileTheGridForEverySheet) {
    // These positions give corners of 35 to 50 N and 115 to 125 W with no clamping, so the loops
    // visit 16 times 11 different sheets.
    for (int lat = 32; lat <= 47; ++lat) {
        for (int lon = 110; lon <= 120; ++lon) {
            std::int16_t candidateLatitude = 0;
            std::int16_t candidateLongitude = 0;
            MapFileSlots slots{};
            ASSERT_EQ(ChooseSheet(static_cast<std::int16_t>(lat), static_cast<std::int16_t>(lon),
                                  candidateLatitude, candidateLongitude, slots),
                      SheetFound);
            std::vector<int> cover(600 * 300, 0);
            for (const MapFileSlot& slot : slots) {
                if (slot.IsEmpty()) continue;
                EXPECT_EQ(slot.fileLatitude % 5, 0);
                EXPECT_EQ(slot.fileLongitude % 10, 5);
                for (int row = 0; row < 300; ++row)
                    for (int column = 0; column < 600; ++column) {
                        // A degree is 60 samples. With shifts 1 and -7, file row 60 lands on grid
                        // row 0 and file column 0 on grid column 420; file columns from 180 on
                        // fall outside the grid and are dropped.
                        const int gridRow = row - 60 * slot.rowShift;
                        const int gridColumn = column - 60 * slot.columnShift;
                        if (gridRow >= 0 && gridRow < 300 && gridColumn >= 0 && gridColumn < 600)
                            ++cover[static_cast<std::size_t>(gridRow * 600 + gridColumn)];
                    }
            }
            // Counting the ones catches gaps and overlaps alike: a gap leaves 0 and an overlap 2
            // or more, and either brings the count below 180000.
            EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), 600 * 300)
                << "sheet " << candidateLatitude << " N " << candidateLongitude << " W";
        }
    }
}

}  // namespace
