#pragma once
// Turning a height in metres into the elevation code of a land sample.

#include "terrain/ElevationCode.h"

namespace orovia::import {

// Hundreds of feet, rounded to nearest. Land is never 0 (that would read as sea level) and never
// reaches the special codes: lowlands at or below sea level become 1, the top is 251.
ElevationCode LandCodeFromMetres(double metres);

// The inverse used for reports and checks: the middle of the band a code stands for, in metres.
double MetresFromCode(ElevationCode code);

}  // namespace orovia::import
