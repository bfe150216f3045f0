#include "Viewshed.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double MetresPerFoot = 0.3048;

// The WGS84 ellipsoid.
constexpr double EquatorMetres = 6378137.0;  // semi-major axis
constexpr double Flattening = 1 / 298.257223563;
constexpr double Eccentricity2 = Flattening * (2 - Flattening);
constexpr double EarthDiameter = 2 * EquatorMetres;  // the sphere the curvature is taken on

constexpr double ArcMinute = std::numbers::pi / (180.0 * 60.0);  // radians

// Metres of one arc-minute along the meridian and along the parallel at `latitude` (degrees).
struct ArcMinuteMetres {
    double northSouth, eastWest;
};

ArcMinuteMetres ArcMinuteAt(double latitude) {
    const double phi = latitude * std::numbers::pi / 180.0;
    const double s = std::sin(phi);
    const double w = 1 - Eccentricity2 * s * s;
    const double meridian = EquatorMetres * (1 - Eccentricity2) / (w * std::sqrt(w));
    const double normal = EquatorMetres / std::sqrt(w);
    return {meridian * ArcMinute, normal * std::cos(phi) * ArcMinute};
}

std::size_t IndexOf(int row, int column) {
    return static_cast<std::size_t>(row * GridColumns + column);
}

// The sample just below `position` and the share of the next one, both within `count` samples.
struct Between {
    int first, second;
    double share;  // of `second`
};

Between BetweenSamples(double position, int count) {
    const double clamped = std::clamp(position, 0.0, double(count - 1));
    const int first = std::min(static_cast<int>(clamped), count - 1);
    const int second = std::min(first + 1, count - 1);
    return {first, second, clamped - first};
}

}  // namespace

void Viewshed::Compute(const GroundSurface& ground, const SheetPlacement& sheet,
                       const ViewshedRequest& request) {
    request_ = request;
    request_.row = std::clamp(request.row, 0.0, double(GridRows - 1));
    request_.column = std::clamp(request.column, 0.0, double(GridColumns - 1));
    eye_ = ground.FeetAt(request_.row, request_.column) * MetresPerFoot + request_.observerMetres;
    PrepareDistances(sheet);
    PrepareHeights(ground);

    // The observer's own sample is seen, whatever line passes it.
    const std::size_t own = IndexOf(static_cast<int>(std::lround(request_.row)),
                                    static_cast<int>(std::lround(request_.column)));
    sight_[own] = static_cast<std::uint8_t>(Sight::Seen);
    passing_[own] = 0;
    // A line of sight to every sample of the sheet's edge passes within half a sample of every
    // sample inside.
    for (int column = 0; column < GridColumns; ++column) {
        TraceLine(0, column);
        TraceLine(GridRows - 1, column);
    }
    for (int row = 1; row < GridRows - 1; ++row) {
        TraceLine(row, 0);
        TraceLine(row, GridColumns - 1);
    }
}

void Viewshed::PrepareDistances(const SheetPlacement& sheet) {
    const double observerLatitude = sheet.LatitudeOf(request_.row);
    for (int row = 0; row < GridRows; ++row) {
        const ArcMinuteMetres step = ArcMinuteAt((sheet.LatitudeOf(row) + observerLatitude) / 2);
        rowMetres2_[static_cast<std::size_t>(row)] = step.northSouth * step.northSouth;
        columnMetres2_[static_cast<std::size_t>(row)] = step.eastWest * step.eastWest;
    }
}

// The ground in metres, lowered by the earth's curve as seen from the observer; samples beyond
// the greatest distance are marked out of range now and never changed by the sweep.
void Viewshed::PrepareHeights(const GroundSurface& ground) {
    const double drop = request_.curvature / EarthDiameter;
    const double reach2 = request_.maxMetres > 0 ? request_.maxMetres * request_.maxMetres
                                                 : std::numeric_limits<double>::infinity();
    for (int row = 0; row < GridRows; ++row) {
        const double dr = row - request_.row;
        const double north2 = dr * dr * rowMetres2_[static_cast<std::size_t>(row)];
        const double perColumn2 = columnMetres2_[static_cast<std::size_t>(row)];
        const float* feet = ground.Row(row);
        for (int column = 0; column < GridColumns; ++column) {
            const double dc = column - request_.column;
            const double distance2 = north2 + dc * dc * perColumn2;
            const std::size_t i = IndexOf(row, column);
            ground_[i] = static_cast<float>(feet[column] * MetresPerFoot - drop * distance2);
            sight_[i] = static_cast<std::uint8_t>(distance2 > reach2 ? Sight::OutOfRange
                                                                     : Sight::Hidden);
            passing_[i] = 1;  // farther than any line that passes it
        }
    }
}

void Viewshed::TraceLine(int edgeRow, int edgeColumn) {
    const double dr = edgeRow - request_.row;
    const double dc = edgeColumn - request_.column;
    if (std::abs(dr) >= std::abs(dc))
        TraceSteepLine(dr, dc);
    else
        TraceShallowLine(dr, dc);
}

// A line that crosses every row between the observer and the edge: at each crossing the ground
// is the straight mix of the two samples of the row beside it, and the sample nearest to it is
// seen when the line to it rises at least as steeply as to every crossing before.
void Viewshed::TraceSteepLine(double dr, double dc) {
    const int step = dr > 0 ? 1 : -1;
    const int first = dr > 0 ? static_cast<int>(std::floor(request_.row)) + 1
                             : static_cast<int>(std::ceil(request_.row)) - 1;
    const int last = static_cast<int>(std::lround(request_.row + dr));
    const double perRow = dc / std::abs(dr);
    double steepest = -std::numeric_limits<double>::infinity();
    for (int row = first; row * step <= last * step; row += step) {
        const double away = std::abs(row - request_.row);  // rows from the observer
        const Between at = BetweenSamples(request_.column + perRow * away, GridColumns);
        const float* ground = ground_.data() + IndexOf(row, 0);
        const int nearest = at.share < 0.5 ? at.first : at.second;
        Look(IndexOf(row, nearest), std::abs(at.share - (nearest - at.first)), ground[nearest],
             away, steepest);
        const double crossing = ground[at.first] + (ground[at.second] - ground[at.first]) * at.share;
        steepest = std::max(steepest, (crossing - eye_) / away);
    }
}

// The same along the columns for a line that crosses more columns than rows.
void Viewshed::TraceShallowLine(double dr, double dc) {
    const int step = dc > 0 ? 1 : -1;
    const int first = dc > 0 ? static_cast<int>(std::floor(request_.column)) + 1
                             : static_cast<int>(std::ceil(request_.column)) - 1;
    const int last = static_cast<int>(std::lround(request_.column + dc));
    const double perColumn = dr / std::abs(dc);
    double steepest = -std::numeric_limits<double>::infinity();
    for (int column = first; column * step <= last * step; column += step) {
        const double away = std::abs(column - request_.column);
        const Between at = BetweenSamples(request_.row + perColumn * away, GridRows);
        const double g1 = ground_[IndexOf(at.first, column)];
        const double g2 = ground_[IndexOf(at.second, column)];
        const int nearest = at.share < 0.5 ? at.first : at.second;
        Look(IndexOf(nearest, column), std::abs(at.share - (nearest - at.first)),
             nearest == at.first ? g1 : g2, away, steepest);
        steepest = std::max(steepest, (g1 + (g2 - g1) * at.share - eye_) / away);
    }
}

// A sample is seen when the line to the target above it rises at least as steeply as the
// steepest line to the ground before it. Of the lines passing a sample, the one passing nearest
// to it decides (`off`: how far it passes, in samples).
void Viewshed::Look(std::size_t sample, double off, double ground, double away, double steepest) {
    if (off >= passing_[sample]) return;
    passing_[sample] = static_cast<float>(off);
    if (sight_[sample] == static_cast<std::uint8_t>(Sight::OutOfRange)) return;
    const bool seen = (ground + request_.targetMetres - eye_) / away >= steepest;
    sight_[sample] = static_cast<std::uint8_t>(seen ? Sight::Seen : Sight::Hidden);
}

ViewshedRequest ViewshedFrom(const SheetPlacement& sheet, double latitude, double longitudeWest) {
    ViewshedRequest request;
    request.row = sheet.RowOf(latitude);
    request.column = sheet.ColumnOf(longitudeWest);
    return request;
}
