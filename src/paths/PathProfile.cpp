#include "PathProfile.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <cmath>

#include "terrain/ElevationGrid.h"

namespace {

using GeographicLib::Geodesic;
using GeographicLib::GeodesicLine;

constexpr int ReadsPerSample = 4;
// Positions turned into rows and columns and back gain rounding of this order, in samples.
constexpr double Rounding = 1e-9;

// The track's height at fraction `f` of a leg, when both its ends have one.
std::optional<double> TrackHeightBetween(const PathPoint& from, const PathPoint& to, double f) {
    if (!from.elevationMetres || !to.elevationMetres) return std::nullopt;
    return *from.elevationMetres + (*to.elevationMetres - *from.elevationMetres) * f;
}

ProfilePoint PointAt(const GroundSurface& ground, const SheetPlacement& sheet, GeoPoint place,
                     double distance) {
    ProfilePoint point;
    point.distanceMetres = distance;
    point.place = place;
    point.row = sheet.RowOf(place.latitude);
    point.column = sheet.ColumnOf(place.longitudeWest);
    point.groundFeet = ground.FeetAt(point.row, point.column);
    return point;
}

// The leg's points after its start, up to and including its end, placed along its geodesic.
void ReadLeg(const PathPoint& from, const PathPoint& to, const GroundSurface& ground,
             const SheetPlacement& sheet, double startMetres, std::vector<ProfilePoint>& out) {
    const GeodesicLine line = Geodesic::WGS84().InverseLine(
        from.place.latitude, -from.place.longitudeWest, to.place.latitude, -to.place.longitudeWest,
        Geodesic::LATITUDE | Geodesic::LONGITUDE | Geodesic::DISTANCE_IN);
    const double length = line.Distance();
    const int reads = ReadsAlongLeg(sheet, from.place, to.place);
    for (int k = 1; k <= reads; ++k) {
        const double f = static_cast<double>(k) / reads;
        GeoPoint place = to.place;
        if (k < reads) {
            double latitude = 0.0, longitude = 0.0;
            line.Position(length * f, latitude, longitude);
            place = {latitude, -longitude};
        }
        ProfilePoint point = PointAt(ground, sheet, place, startMetres + length * f);
        point.trackElevationMetres = TrackHeightBetween(from, to, f);
        out.push_back(point);
    }
}

ProfileTotals TotalsOf(const std::vector<ProfilePoint>& points) {
    ProfileTotals totals;
    totals.distanceMetres = points.back().distanceMetres;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double feet = points[i].groundFeet;
        if (feet > points[totals.highest].groundFeet) totals.highest = i;
        if (feet < points[totals.lowest].groundFeet) totals.lowest = i;
        if (i == 0) continue;
        const double rise = feet - points[i - 1].groundFeet;
        (rise > 0 ? totals.ascentFeet : totals.descentFeet) += std::fabs(rise);
    }
    return totals;
}

}  // namespace

int ReadsAlongLeg(const SheetPlacement& sheet, const GeoPoint& from, const GeoPoint& to) {
    const double rows = std::fabs(sheet.RowOf(to.latitude) - sheet.RowOf(from.latitude));
    const double columns =
        std::fabs(sheet.ColumnOf(to.longitudeWest) - sheet.ColumnOf(from.longitudeWest));
    const double extent = std::max(rows, columns);
    // A leg longer than any sheet holds is not read point by point; callers refuse it first.
    if (!(extent < 1e6)) return 1;
    return std::max(1, static_cast<int>(std::ceil(extent * ReadsPerSample - Rounding)));
}

std::size_t ProfileSize(const std::vector<PathPoint>& path, const SheetPlacement& sheet) {
    std::size_t size = path.empty() ? 0 : 1;
    for (std::size_t i = 1; i < path.size(); ++i)
        size += static_cast<std::size_t>(ReadsAlongLeg(sheet, path[i - 1].place, path[i].place));
    return size;
}

Profile ProfileAlong(const std::vector<PathPoint>& path, const GroundSurface& ground,
                     const SheetPlacement& sheet) {
    Profile profile;
    if (path.empty()) return profile;
    profile.points.reserve(ProfileSize(path, sheet));
    ProfilePoint first = PointAt(ground, sheet, path.front().place, 0.0);
    first.trackElevationMetres = path.front().elevationMetres;
    profile.points.push_back(first);
    for (std::size_t i = 1; i < path.size(); ++i)
        ReadLeg(path[i - 1], path[i], ground, sheet, profile.points.back().distanceMetres,
                profile.points);
    profile.totals = TotalsOf(profile.points);
    profile.hasTrackElevations =
        std::any_of(profile.points.begin(), profile.points.end(),
                    [](const ProfilePoint& p) { return p.trackElevationMetres.has_value(); });
    return profile;
}

double GeodesicMetres(const GeoPoint& from, const GeoPoint& to) {
    double metres = 0.0;
    Geodesic::WGS84().Inverse(from.latitude, -from.longitudeWest, to.latitude, -to.longitudeWest,
                              metres);
    return metres;
}

bool PathOnSheet(const std::vector<PathPoint>& path, const SheetPlacement& sheet) {
    return std::all_of(path.begin(), path.end(), [&](const PathPoint& p) {
        const double row = sheet.RowOf(p.place.latitude);
        const double column = sheet.ColumnOf(p.place.longitudeWest);
        return row >= -Rounding && row <= GridRows - 1 + Rounding && column >= -Rounding &&
               column <= GridColumns - 1 + Rounding;
    });
}

GeoPoint MiddleOf(const std::vector<PathPoint>& points) {
    auto [south, north] = std::minmax_element(
        points.begin(), points.end(),
        [](const PathPoint& a, const PathPoint& b) { return a.place.latitude < b.place.latitude; });
    auto [east, west] = std::minmax_element(
        points.begin(), points.end(), [](const PathPoint& a, const PathPoint& b) {
            return a.place.longitudeWest < b.place.longitudeWest;
        });
    return {(south->place.latitude + north->place.latitude) / 2,
            (east->place.longitudeWest + west->place.longitudeWest) / 2};
}
