#pragma once
// A position and a plain number as typed on a command line, read the same whatever the locale.

#include <optional>
#include <string>

namespace orovia::tools {

// A finite decimal number ("2", "-0.5", "1e3"), its whole text and nothing else, with a point
// for the decimal separator in every locale; nothing otherwise.
std::optional<double> ParseDecimal(const std::string& text);

struct TypedPosition {
    double latitude = 0;       // degrees N
    double longitudeWest = 0;  // degrees W
};

// "LAT,LON": latitude in degrees north, longitude in degrees west without a sign, as the viewer
// takes them ("36.5785,118.2923"). A failure says what is wrong, after `option`.
struct PositionReading {
    std::optional<TypedPosition> position;
    std::string error;
};
PositionReading ParseTypedPosition(const std::string& option, const std::string& text);

}  // namespace orovia::tools
