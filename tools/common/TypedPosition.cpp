#include "TypedPosition.h"

#include <charconv>
#include <cmath>

namespace orovia::tools {

std::optional<double> ParseDecimal(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {  // from_chars takes no plus sign
        ++begin;
        if (begin != end && *begin == '-') return std::nullopt;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

PositionReading ParseTypedPosition(const std::string& option, const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return {std::nullopt, option + ": " + text + " is not LAT,LON (e.g. 36.5785,118.2923)"};
    const auto latitude = ParseDecimal(text.substr(0, comma));
    const auto longitude = ParseDecimal(text.substr(comma + 1));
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
