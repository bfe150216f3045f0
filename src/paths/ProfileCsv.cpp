#include "ProfileCsv.h"

#include "DecimalText.h"

namespace {

void Append(std::string& out, double value, int decimals) {
    out += Decimal(value, decimals);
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
