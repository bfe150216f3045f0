#pragma once
// The vertical unit of an elevation raster: what GDAL reports for its band, or what the user says.

#include <optional>
#include <string>

namespace orovia::import {

// A unit the user names for an input's heights, overriding what the raster reports.
enum class HeightUnit { Reported, Metres, Feet, UsSurveyFeet };

// The unit named on the command line ("metres", "feet", "us-feet"), or nothing for another word.
std::optional<HeightUnit> HeightUnitNamed(const std::string& name);

// Metres in one unit of the band's heights as GDAL reports it: an empty unit is metres; feet
// and US survey feet in the spellings GDAL gives them. Nothing for a unit not known here.
std::optional<double> MetresPerReportedUnit(const std::string& unit);

double MetresPer(HeightUnit unit);  // for a unit other than Reported

}  // namespace orovia::import
