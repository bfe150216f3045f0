// The relief's colours and scale: a colour lit by each blend at a few shades, and the round
// lengths the scale bar takes. The expected channels are worked by hand from the blends' rules
// (in the comments), not from the code's tables.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "render/ReliefShading.h"
#include "render/ScaleBar.h"

namespace {

struct LitCase {
    const char* name;
    ReliefBlend blend;
    int shade;
    COLORREF lit;  // of grey 200 (0x00C8C8C8)
};

class LitColorTest : public ::testing::TestWithParam<LitCase> {};

TEST_P(LitColorTest, LightsAGreyAsTheBlendSays) {
    const LitCase& c = GetParam();
    EXPECT_EQ(LitColor(0x00C8C8C8, static_cast<std::uint8_t>(c.shade), c.blend), c.lit);
}

// Igor: the shade's distance below 181 (level), times 4 / 180, darkens up to 0.75:
//   163: 18 x 4 / 180 = 0.4, factor 0.6 (154 / 256), 200 x 154 / 256 = 120.3 -> 120 (0x78);
//   91 and below: the full 0.75, factor 0.25, 200 / 4 = 50 (0x32).
// Soft multiply: half the colour plus half times the stretched shade over 255:
//   181: 0.5 + 0.5 x 181 / 255 = 0.8549 (219 / 256), 200 x 219 / 256 = 171.1 -> 171 (0xAB);
//   226 stretches to 181 + 4 x 45 = 361, held at 255: factor 1, 200 (0xC8);
//   136 stretches to 1: 0.5 + 0.5 / 255 = 0.502 (129 / 256), 100.8 -> 101 (0x65).
INSTANTIATE_TEST_SUITE_P(
    Cases, LitColorTest,
    ::testing::Values(LitCase{"IgorLevelKeepsTheColour", ReliefBlend::Igor, 181, 0x00C8C8C8},
                      LitCase{"IgorLitSlopeKeepsTheColour", ReliefBlend::Igor, 240, 0x00C8C8C8},
                      LitCase{"IgorShadow", ReliefBlend::Igor, 163, 0x00787878},
                      LitCase{"IgorDeepestShadow", ReliefBlend::Igor, 91, 0x00323232},
                      LitCase{"IgorDarkest", ReliefBlend::Igor, 1, 0x00323232},
                      LitCase{"NoShadeKeepsTheColour", ReliefBlend::Igor, 0, 0x00C8C8C8},
                      LitCase{"MultiplyLevel", ReliefBlend::SoftMultiply, 181, 0x00ABABAB},
                      LitCase{"MultiplyBrightest", ReliefBlend::SoftMultiply, 226, 0x00C8C8C8},
                      LitCase{"MultiplyDarkest", ReliefBlend::SoftMultiply, 136, 0x00656565}),
    [](const auto& row) { return CaseName(row.param.name); });

TEST(LitColorTest, LightsEachChannelApart) {
    // Factor 0.6 (154 / 256) on red 255, green 100, blue 0: 153.4 -> 153, 60.2 -> 60, 0.
    EXPECT_EQ(LitColor(0x000064FF, 163, ReliefBlend::Igor), 0x00003C99u);
}

struct LengthCase {
    const char* name;
    double most;
    int length;
};

class RoundLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(RoundLengthTest, TakesTheLongestOneTwoOrFiveTimesAPowerOfTen) {
    EXPECT_EQ(RoundLengthWithin(GetParam().most), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundLengthTest,
    ::testing::Values(LengthCase{"Exactly100", 100.0, 100}, LengthCase{"JustUnder100", 99.9, 50},
                      LengthCase{"Between20And50", 49.0, 20}, LengthCase{"Between1And2", 1.5, 1},
                      LengthCase{"Between200And500", 300.0, 200}, LengthCase{"UnderOne", 0.4, 1},
                      LengthCase{"Five", 5.0, 5}),
    [](const auto& row) { return CaseName(row.param.name); });

}  // namespace
