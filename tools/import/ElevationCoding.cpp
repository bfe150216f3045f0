/*
 * Converts between metres and elevation codes that count hundreds of feet, keeping land within 1
 * to 251.
 */
#include "import/ElevationCoding.h"

#include <cmath>

namespace orovia::import {

namespace {
constexpr double MetresPerFoot = 0.3048;
constexpr double HighestLandCode = 251;
}  // namespace

ElevationCode LandCodeFromMetres(double metres) {
    // 1000 m is 3280.8 feet, or 32.8 hundreds, which rounds to 33.
    const double hundredsOfFeet = std::round(metres / MetresPerFoot / 100.0);
    if (!(hundredsOfFeet >= 1)) return 1;  // also catches NaN
    if (hundredsOfFeet > HighestLandCode) return static_cast<ElevationCode>(HighestLandCode);
    return static_cast<ElevationCode>(hundredsOfFeet);
}

double MetresFromCode(ElevationCode code) {
    return code * 100.0 * MetresPerFoot;
}

}  // namespace orovia::import
