// Any track file is read or refused within its limits: a track read has between one point and the
// limit's number, each a position on the earth, and its profile (when not too long to read) runs
// forward along finite distances.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "paths/PathProfile.h"
#include "paths/TrackFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr TrackLimits Limits{1u << 20, 32, 5000};
    const auto track =
        ParseTrackText(std::string_view(reinterpret_cast<const char*>(data), size), Limits);
    if (!track.Ok()) {
        if (track.Error().empty()) __builtin_trap();
        return 0;
    }
    const auto& points = track.Value().points;
    if (points.empty() || points.size() > Limits.points) __builtin_trap();
    for (const PathPoint& p : points) {
        if (!(std::fabs(p.place.latitude) <= 90) || !(std::fabs(p.place.longitudeWest) <= 180))
            __builtin_trap();
        if (p.elevationMetres && !std::isfinite(*p.elevationMetres)) __builtin_trap();
    }
    static const GroundSurface flat;
    constexpr SheetPlacement Sheet{50, 125};
    if (ProfileSize(points, Sheet) > 20000) return 0;
    const Profile profile = ProfileAlong(points, flat, Sheet);
    double last = 0.0;
    for (const ProfilePoint& p : profile.points) {
        if (!std::isfinite(p.distanceMetres) || p.distanceMetres < last) __builtin_trap();
        last = p.distanceMetres;
    }
    return 0;
}
