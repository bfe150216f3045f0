#include "GroundText.h"

#include <cmath>

#include "terrain/GridArithmetic.h"

namespace {

constexpr double MetresPerFoot = 0.3048;

// "46°52'": whole minutes as degrees and minutes.
std::string DegreesAndMinutes(int minutes) {
    const int m = minutes % CellsPerDegree;
    return std::to_string(minutes / CellsPerDegree) + "\xB0" + (m < 10 ? "0" : "") +
           std::to_string(m) + "'";
}

// "14,400": thousands set apart by commas.
std::string Grouped(long value) {
    std::string digits = std::to_string(value);
    // Works from the right, so an inserted comma never shifts the places still to come.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string Height(ElevationCode code) {
    if (code == SeaCode) return "sea";
    if (code == LakeCode) return "lake";
    // Codes count hundreds of feet: 144 gives 14,400 ft and 4,389 m.
    const long feet = (code == GreyCode ? GreyElevation : code) * 100L;
    const long metres = std::lround(static_cast<double>(feet) * MetresPerFoot);
    return Grouped(feet) + " ft  " + Grouped(metres) + " m";
}

}  // namespace

std::string GroundText(std::int16_t sheetLatitude, std::int16_t sheetLongitude, int row, int column,
                       ElevationCode code) {
    // Rows run south and columns east, so both are subtracted: sheet 50 N, row 188 gives 2812
    // minutes, 46°52'.
    const std::string place = DegreesAndMinutes(sheetLatitude * CellsPerDegree - row) + " N  " +
                              DegreesAndMinutes(sheetLongitude * CellsPerDegree - column) + " W";
    if (code == MarkerCode) return place;
    return place + "\n" + Height(code);
}
