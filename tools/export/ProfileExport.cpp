#include "ProfileExport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "NumberText.h"
#include "fileio/AtomicFile.h"
#include "paths/DecimalText.h"
#include "paths/ProfileCsv.h"
#include "paths/TrackFile.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GridArithmetic.h"
#include "terrain/GroundSurface.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"

namespace orovia::exporting {

namespace {

using fileio::Failure;
namespace fs = std::filesystem;

std::string PositionText(const GeoPoint& p) {
    return Decimal(p.latitude, 4) + " N " + Decimal(p.longitudeWest, 4) + " W";
}

bool OnTheMap(const GeoPoint& p) {
    return p.latitude >= 30 && p.latitude <= 50 && p.longitudeWest >= 105 && p.longitudeWest <= 125;
}

// The sheet that serves the middle of the points, as the viewer chooses it; its map files are
// decoded into the grid from the current directory.
fileio::Result<SheetPlacement> LoadSheetFor(const std::vector<PathPoint>& points) {
    for (const PathPoint& p : points)
        if (!OnTheMap(p.place))
            return Failure{PositionText(p.place) +
                           " is not on the map (30 to 50 N, 105 to 125 W; longitudes in degrees "
                           "west)"};
    const auto [south, north] = std::minmax_element(
        points.begin(), points.end(),
        [](const PathPoint& a, const PathPoint& b) { return a.place.latitude < b.place.latitude; });
    const auto [east, west] = std::minmax_element(
        points.begin(), points.end(), [](const PathPoint& a, const PathPoint& b) {
            return a.place.longitudeWest < b.place.longitudeWest;
        });
    std::int16_t sheetLatitude = 0, sheetLongitude = 0;
    MapFileSlots slots{};
    if (ChooseSheet(Truncate16((south->place.latitude + north->place.latitude) / 2),
                    Truncate16((east->place.longitudeWest + west->place.longitudeWest) / 2),
                    sheetLatitude, sheetLongitude, slots) == NoSheet)
        return Failure{"the path lies on no map sheet"};
    const SheetPlacement sheet{sheetLatitude, sheetLongitude};
    if (!PathOnSheet(points, sheet))
        return Failure{
            "the path does not fit on one map sheet (10 degrees of longitude by 5 of "
            "latitude)"};
    const bool anyFile = std::any_of(slots.begin(), slots.end(), [](const MapFileSlot& slot) {
        return !slot.IsEmpty() && fs::is_regular_file(MapFileName(slot));
    });
    if (!anyFile) return Failure{"no map file for the path's sheet here"};
    DecodeSheetFiles(slots);
    return sheet;
}

}  // namespace

fileio::Result<GeoPoint> ParsePosition(const std::string& text) {
    const auto comma = text.find(',');
    const auto latitude = comma == std::string::npos
                              ? std::nullopt
                              : orovia::tools::ParseNumber(text.substr(0, comma));
    const auto longitude = comma == std::string::npos
                               ? std::nullopt
                               : orovia::tools::ParseNumber(text.substr(comma + 1));
    if (!latitude || !longitude)
        return Failure{text + " is not a position LAT,LON (e.g. 36.606,118.063)"};
    if (*longitude < 0)
        return Failure{text + ": longitudes are degrees west, without a sign (118, not -118)"};
    return GeoPoint{*latitude, *longitude};
}

fileio::Result<ProfileReport> RunProfileExport(const ProfileRequest& request) {
    auto points = PathPoints(request.path, request.track);
    if (!points.Ok()) return Failure{points.Error()};
    // The map files are named relative to the data directory; the other files are not.
    std::error_code error;
    const std::string output = fs::absolute(request.output, error).string();
    const fs::path kept = fs::current_path(error);
    fs::current_path(request.dataDirectory, error);
    if (error) return Failure{"cannot enter " + request.dataDirectory + ": " + error.message()};
    auto sheet = LoadSheetFor(points.Value());
    fs::current_path(kept, error);
    if (!sheet.Ok()) return Failure{sheet.Error()};
    if (ProfileSize(points.Value(), sheet.Value()) > MostProfilePoints)
        return Failure{"the path is too long: it crosses the map too many times"};
    const Profile profile =
        ProfileAlong(points.Value(), GroundSurface(ProgramElevationGrid()), sheet.Value());
    const std::string csv = ProfileCsv(profile);
    const auto written = fileio::WriteFileAtomically(
        output, {reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()});
    if (!written.Ok()) return Failure{written.Error()};
    return ProfileReport{profile.points.size(), profile.totals, sheet.Value().north,
                         sheet.Value().west};
}

}  // namespace orovia::exporting
