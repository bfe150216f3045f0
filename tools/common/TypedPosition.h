#pragma once
// A position as typed on a command line, read the same whatever the locale.

#include <optional>
#include <string>

namespace orovia::tools {

struct TypedPosition {
    double latitude = 0;       // degrees N
    double longitudeWest = 0;  // degrees W
};

// "LAT,LON": latitude in degrees north, longitude in degrees west without a sign, as the viewer
// takes them ("36.5785,118.2923"), each a plain decimal number as ParseNumber reads it. A
// failure says what is wrong, after `option`.
struct PositionReading {
    std::optional<TypedPosition> position;
    std::string error;
};
PositionReading ParseTypedPosition(const std::string& option, const std::string& text);

}  // namespace orovia::tools
