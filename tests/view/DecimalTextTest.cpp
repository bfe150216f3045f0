// Decimal numbers as the program shows them and typed positions as it reads them, the same
// under every locale: the decimal sign shown is always a point, and either a point or a comma is
// read as one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ScopedLocale.h"
#include "view/DecimalText.h"
#include "view/GoToLocation.h"

namespace {

class UnderLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!locale_.Available())
            GTEST_SKIP() << GetParam() << " is not installed here (scripts/test.sh installs it)";
    }

private:
    ScopedLocale locale_{GetParam()};
};

struct FixedCase {
    double value;
    int decimals;
    int width;
    const char* text;
};

using FixedTextUnderLocale = UnderLocale;

TEST_P(FixedTextUnderLocale, WritesADecimalPoint) {
    // Worked out by hand from each value's exact binary form; ties (0.125, 0.375, -3.25 are
    // exact) go to the even digit, as the C library's printf rounds them.
    const FixedCase cases[] = {
        {47.5, 2, 6, " 47.50"},
        {121.0, 1, 5, "121.0"},
        {static_cast<double>(49.9f), 1, 5, " 49.9"},  // 49.900001525878906
        {0.125, 2, 0, "0.12"},
        {0.375, 2, 0, "0.38"},
        {-3.25, 1, 0, "-3.2"},
        {1234.5, 1, 3, "1234.5"},
        {-0.04, 1, 5, " -0.0"},
        {1e20, 0, 0, "100000000000000000000"},
        {2.675, 2, 0, "2.67"},  // 2.67499999999999982236431605997495353221893310546875
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals, c.width), c.text) << c.value;
}

TEST(FixedText, MatchesTheCLibraryInTheCLocale) {
    // The C library's printf is an implementation of its own: across many values, decimals and
    // widths the two agree digit for digit and blank for blank.
    ScopedLocale c("C");
    std::mt19937 random(27);
    std::uniform_real_distribution<double> magnitude(-8.0, 8.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = (random() % 2 ? -1.0 : 1.0) * std::pow(10.0, magnitude(random));
        const int decimals = static_cast<int>(random() % 7);
        const int width = static_cast<int>(random() % 12);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%*.*f", width, decimals, value);
        ASSERT_EQ(FixedText(value, decimals, width), expected)
            << value << " decimals " << decimals << " width " << width;
    }
}

struct ParseCase {
    const char* text;
    double value;
};

using ParseDecimalUnderLocale = UnderLocale;

TEST_P(ParseDecimalUnderLocale, TakesAPointOrACommaAsTheDecimalSign) {
    const ParseCase cases[] = {
        {"36.5", 36.5},   {"36,5", 36.5},  {" 117,25", 117.25}, {"117.25", 117.25},
        {" 47.50", 47.5}, {"47,50", 47.5}, {"-3,5", -3.5},      {"+3,5", 3.5},
        {",5", 0.5},      {"1,5e1", 15.0}, {"36,5,7", 36.5},    {"36.5,7", 36.5},
        {"120", 120.0},   {"36,", 36.0},   {",", 0.0},          {"abc", 0.0},
        {"0x28", 0.0},    {"inf", 0.0},    {"1e-400", 0.0},
    };
    for (const ParseCase& c : cases)
        EXPECT_DOUBLE_EQ(ParseDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(ParseDecimal("1e400"), HUGE_VAL);
    EXPECT_EQ(ParseDecimal("-1e400"), -HUGE_VAL);
}

INSTANTIATE_TEST_SUITE_P(Locales, FixedTextUnderLocale, ::testing::ValuesIn(TestLocales),
                         [](const auto& param) { return CaseName(std::string(param.param)); });
INSTANTIATE_TEST_SUITE_P(Locales, ParseDecimalUnderLocale, ::testing::ValuesIn(TestLocales),
                         [](const auto& param) { return CaseName(std::string(param.param)); });

}  // namespace
