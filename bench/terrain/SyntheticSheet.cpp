/*
 * Builds one elevation sheet from a sum of sine waves, row by row, then lets a wavy coast and a
 * round lake overwrite the terrain codes; the same seed gives the same sheet.
 */
#include "SyntheticSheet.h"

#include <cmath>

#include "terrain/ElevationCode.h"

std::vector<std::uint8_t> SyntheticSheet(int seed) {
    std::vector<std::uint8_t> sheet;
    sheet.reserve(GridSamples);
    const double phase = seed * 0.7;
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const double x = column / 60.0;  // degrees
            const double y = row / 60.0;
            double height = 45 + 30 * std::sin(1.3 * x + phase) * std::cos(0.9 * y - phase) +
                            18 * std::sin(3.1 * x + 2.3 * y + phase) +
                            6 * std::sin(11.0 * x - 7.0 * y) + 2.5 * std::sin(37.0 * x + 29.0 * y);
            // The waves span -11.5 to 101.5, so the floor of 1 keeps negative heights out of the
            // unsigned byte.
            std::uint8_t code = static_cast<std::uint8_t>(std::lround(std::fmax(height, 1.0)));
            if (column < 40 + 15 * std::sin(y * 2 + phase)) code = SeaCode;
            const double lakeX = x - 6.0, lakeY = y - 2.5;
            if (lakeX * lakeX + lakeY * lakeY < 0.04) code = LakeCode;
            sheet.push_back(code);
        }
    }
    return sheet;
}
