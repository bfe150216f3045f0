#include "ProfileCsv.h"

#include <charconv>

namespace {

void Append(std::string& out, double value, int decimals) {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // Minus zero reads oddly in a column of heights.
    std::string_view number(text, static_cast<std::size_t>(written.ptr - text));
    if (number.find_first_not_of("-0.") == std::string_view::npos && number.front() == '-')
        number.remove_prefix(1);
    out.append(number);
}

}  // namespace

std::string ProfileCsv(const Profile& profile) {
    std::string out = "distance_m,lat,lon,elevation_m,elevation_ft";
    out += profile.hasTrackElevations ? ",track_elevation_m\n" : "\n";
    for (const ProfilePoint& point : profile.points) {
        Append(out, point.distanceMetres, 3);
        out += ',';
        Append(out, point.place.latitude, 6);
        out += ',';
        Append(out, -point.place.longitudeWest, 6);
        out += ',';
        Append(out, point.groundFeet * MetresPerFoot, 2);
        out += ',';
        Append(out, point.groundFeet, 1);
        if (profile.hasTrackElevations) {
            out += ',';
            if (point.trackElevationMetres) Append(out, *point.trackElevationMetres, 2);
        }
        out += '\n';
    }
    return out;
}
