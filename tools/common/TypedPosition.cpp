#include "TypedPosition.h"

#include "NumberText.h"

namespace orovia::tools {

PositionReading ParseTypedPosition(const std::string& option, const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return {std::nullopt, option + ": " + text + " is not LAT,LON (e.g. 36.5785,118.2923)"};
    const auto latitude = ParseNumber(text.substr(0, comma));
    const auto longitude = ParseNumber(text.substr(comma + 1));
    if (!latitude || !longitude)
        return {std::nullopt, option + ": " + text + " is not LAT,LON (e.g. 36.5785,118.2923)"};
    if (*longitude < 0)
        return {std::nullopt,
                option + ": longitudes are degrees west, without a sign (118.29, not -118.29)"};
    if (*latitude < -90 || *latitude > 90 || *longitude > 360)
        return {std::nullopt, option + ": " + text + " is no place on the earth"};
    return {TypedPosition{*latitude, *longitude}, {}};
}

}  // namespace orovia::tools
