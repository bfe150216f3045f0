#include "import/VerticalUnit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace orovia::import {

namespace {

constexpr double MetresPerFoot = 0.3048;
// About 0.3048006, two parts in a million more than the international foot: some 9 mm at 14,000
// feet.
constexpr double MetresPerUsSurveyFoot = 1200.0 / 3937.0;

std::string Folded(std::string text) {
    // Passing a negative char to tolower is undefined, hence the unsigned parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<HeightUnit> HeightUnitNamed(const std::string& name) {
    if (name == "metres") return HeightUnit::Metres;
    if (name == "feet") return HeightUnit::Feet;
    if (name == "us-feet") return HeightUnit::UsSurveyFeet;
    return std::nullopt;
}

std::optional<double> MetresPerReportedUnit(const std::string& unit) {
    // Spellings from GDAL's drivers and the EPSG unit names, compared without case.
    static const std::array<std::pair<const char*, double>, 13> known{{
        {"", 1.0},
        {"m", 1.0},
        {"metre", 1.0},
        {"metres", 1.0},
        {"meter", 1.0},
        {"meters", 1.0},
        {"ft", MetresPerFoot},
        {"foot", MetresPerFoot},
        {"feet", MetresPerFoot},
        {"international foot", MetresPerFoot},
        {"us survey foot", MetresPerUsSurveyFoot},
        {"us-ft", MetresPerUsSurveyFoot},
        {"ftus", MetresPerUsSurveyFoot},
    }};
    // Only case is evened out, so "US survey foot" matches but " m" with a space does not.
    const std::string folded = Folded(unit);
    for (const auto& [name, metres] : known)
        if (folded == name) return metres;
    return std::nullopt;
}

double MetresPer(HeightUnit unit) {
    switch (unit) {
        case HeightUnit::Feet:
            return MetresPerFoot;
        case HeightUnit::UsSurveyFeet:
            return MetresPerUsSurveyFoot;
        default:
            return 1.0;
    }
}

}  // namespace orovia::import
