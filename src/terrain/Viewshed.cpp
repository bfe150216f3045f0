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

// Lines followed as one while they and the lines beside them span at most this many samples.
constexpr double SharedSpan = 1.0;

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

constexpr auto SeenCode = static_cast<std::uint8_t>(Sight::Seen);
constexpr auto HiddenCode = static_cast<std::uint8_t>(Sight::Hidden);
constexpr auto OutOfRangeCode = static_cast<std::uint8_t>(Sight::OutOfRange);

std::size_t IndexOf(int row, int column) {
    return static_cast<std::size_t>(row * GridColumns + column);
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
    PrepareInverses();

    // The observer's own sample is seen, whatever line passes it.
    const std::size_t own = IndexOf(static_cast<int>(std::lround(request_.row)),
                                    static_cast<int>(std::lround(request_.column)));
    sight_[own] = static_cast<std::uint8_t>(Sight::Seen);
    passing_[own] = 0;
    // A line of sight to every sample of the sheet's edge passes within half a sample of every
    // sample inside. The lines are taken in four fans by the way they step (north, south,
    // west, east), each fan in order of slope.
    for (auto& fan : fans_)
        fan.clear();
    for (int column = 0; column < GridColumns; ++column) {
        AddLine(0, column);
        AddLine(GridRows - 1, column);
    }
    for (int row = 1; row < GridRows - 1; ++row) {
        AddLine(row, 0);
        AddLine(row, GridColumns - 1);
    }
    TraceFan<GridColumns, 1, GridColumns>(fans_[0], -1, request_.row, request_.column);
    TraceFan<GridColumns, 1, GridColumns>(fans_[1], 1, request_.row, request_.column);
    TraceFan<1, GridColumns, GridRows>(fans_[2], -1, request_.column, request_.row);
    TraceFan<1, GridColumns, GridRows>(fans_[3], 1, request_.column, request_.row);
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
    const auto drop = static_cast<float>(request_.curvature / EarthDiameter);
    const float reach2 = request_.maxMetres > 0
                             ? static_cast<float>(request_.maxMetres * request_.maxMetres)
                             : std::numeric_limits<float>::infinity();
    for (int column = 0; column < GridColumns; ++column) {
        const double dc = column - request_.column;
        columns2_[static_cast<std::size_t>(column)] = static_cast<float>(dc * dc);
    }
    const float* columns2 = columns2_.data();
    for (int row = 0; row < GridRows; ++row) {
        const double dr = row - request_.row;
        const auto north2 =
            static_cast<float>(dr * dr * rowMetres2_[static_cast<std::size_t>(row)]);
        const auto perColumn2 = static_cast<float>(columnMetres2_[static_cast<std::size_t>(row)]);
        const float* feet = ground.Row(row);
        float* metres = ground_.data() + IndexOf(row, 0);
        std::uint8_t* sight = sight_.data() + IndexOf(row, 0);
        float* passing = passing_.data() + IndexOf(row, 0);
        // One plain pass over the row, which the compiler can do several samples at a time.
        for (int column = 0; column < GridColumns; ++column) {
            const float distance2 = north2 + columns2[column] * perColumn2;
            const bool outOfRange = distance2 > reach2;
            metres[column] = feet[column] * static_cast<float>(MetresPerFoot) - drop * distance2;
            sight[column] = outOfRange ? OutOfRangeCode : HiddenCode;
            passing[column] = outOfRange ? -1.0f : 1.0f;  // nearer than any line, or farther
        }
    }
}

// A line steep enough to cross more rows than columns steps along the rows, north or south;
// any other along the columns. Its slope is how far it moves along the other axis a step.
void Viewshed::AddLine(int edgeRow, int edgeColumn) {
    const double dr = edgeRow - request_.row;
    const double dc = edgeColumn - request_.column;
    if (std::abs(dr) >= std::abs(dc)) {
        if (dr == 0) return;  // the observer stands on this sample
        const int steps = (edgeRow - StepsFrom(request_.row, edgeRow)) * (dr > 0 ? 1 : -1) + 1;
        fans_[dr > 0 ? 1 : 0].push_back({dc / std::abs(dr), steps});
    } else {
        const int steps =
            (edgeColumn - StepsFrom(request_.column, edgeColumn)) * (dc > 0 ? 1 : -1) + 1;
        fans_[dc > 0 ? 3 : 2].push_back({dr / std::abs(dc), steps});
    }
}

// The first whole row or column past the observer towards `edge`.
int Viewshed::StepsFrom(double observer, int edge) {
    return edge > observer ? static_cast<int>(std::floor(observer)) + 1
                           : static_cast<int>(std::ceil(observer)) - 1;
}

template <int MajorStride, int MinorStride, int MinorCount>
void Viewshed::TraceFan(std::vector<Line>& fan, int step, double observerMajor,
                        double observerMinor) {
    if (fan.empty()) return;
    std::sort(fan.begin(), fan.end(),
              [](const Line& a, const Line& b) { return a.slope < b.slope; });
    const int from = StepsFrom(observerMajor, step > 0 ? std::numeric_limits<int>::max() : -1);
    const FanStart start{from, step, std::abs(from - observerMajor), observerMinor};
    Share<MajorStride, MinorStride, MinorCount>(start, fan.data(), static_cast<int>(fan.size()), 0,
                                                -std::numeric_limits<float>::infinity(),
                                                fan.front().slope, fan.back().slope);
}

// Lines next to each other in a fan run close together for their first steps, over nearly the
// same ground: one line between them, halfway between the outer two, is followed for all of
// them while they do, then each half of them goes on from where it left off. A group stays
// together while it spans, with the lines beside it (`before` and `after`, slopes), at most a
// sample: then the lines followed at any step lie at most a sample apart, and each sample is
// still decided by a line passing within half a sample of it, as with a line of its own to each
// edge sample, in far fewer steps.
template <int MajorStride, int MinorStride, int MinorCount>
void Viewshed::Share(const FanStart& start, const Line* lines, int count, int fromStep,
                     float steepest, double before, double after) {
    if (count == 1) {
        Follow<MajorStride, MinorStride, MinorCount>(start, lines[0].slope, fromStep,
                                                     lines[0].steps, steepest);
        return;
    }
    int shortest = lines[0].steps;
    for (int i = 1; i < count; ++i)
        shortest = std::min(shortest, lines[i].steps);
    const double span = after - before;  // samples a step
    const double together = span > 0 ? SharedSpan / span - start.away : shortest;
    const int toStep = std::clamp(static_cast<int>(std::floor(together)) + 1, fromStep, shortest);
    steepest = Follow<MajorStride, MinorStride, MinorCount>(
        start, (lines[0].slope + lines[count - 1].slope) / 2, fromStep, toStep, steepest);
    const int half = count / 2;
    Share<MajorStride, MinorStride, MinorCount>(start, lines, half, toStep, steepest, before,
                                                lines[half].slope);
    Share<MajorStride, MinorStride, MinorCount>(start, lines + half, count - half, toStep, steepest,
                                                lines[half - 1].slope, after);
}

// Steps `fromStep` to `toStep` (not included) of a line of `slope` from the fan's start,
// carrying the steepest rise met before them; gives the steepest after them. At each crossing
// the ground is the straight mix of the two samples beside it, and the sample nearest the
// crossing is seen when the line to the target above it rises at least as steeply as the line
// to every crossing before. Of the lines passing a sample, the one passing nearest decides.
template <int MajorStride, int MinorStride, int MinorCount>
float Viewshed::Follow(const FanStart& start, double slope, int fromStep, int toStep,
                       float steepest) {
    // Locals, kept in registers: the stores below could otherwise be taken to change them.
    const auto eyeAboveTarget = static_cast<float>(eye_ - request_.targetMetres);
    const auto eye = static_cast<float>(eye_);
    constexpr int LastFirst = MinorCount - 2;
    const int majorStride = MajorStride * start.step;
    const int origin = start.from * MajorStride;
    const float* ground = ground_.data() + origin;
    float* passing = passing_.data() + origin;
    std::uint8_t* sight = sight_.data() + origin;
    const float* inverses =
        (start.step > 0 ? inverseAhead_ : inverseBehind_)[MajorStride == 1].data();
    // The crossing's place along the other axis, stepped on; it stays within the sheet but
    // for rounding, which the sample below it is kept from.
    double minor = start.observerMinor + slope * (start.away + fromStep);
    for (int k = fromStep; k < toStep; ++k, minor += slope) {
        const float inverse = inverses[k];  // 1 / rows or columns from the observer
        const int first = std::min(static_cast<int>(minor), LastFirst);  // -0.0 rounds to 0
        const auto share = static_cast<float>(minor - first);
        const int offset = k * majorStride + first * MinorStride;
        const float g1 = ground[offset];
        const float g2 = ground[offset + MinorStride];
        const bool nearSecond = share >= 0.5f;
        const int nearest = nearSecond ? offset + MinorStride : offset;
        const float off = nearSecond ? 1 - share : share;
        // Decided by this line when it passes nearer than any before (never out of range,
        // where no line passes near enough).
        if (off < passing[nearest]) {
            passing[nearest] = off;
            const bool seen = ((nearSecond ? g2 : g1) - eyeAboveTarget) * inverse >= steepest;
            sight[nearest] = seen ? SeenCode : HiddenCode;
        }
        steepest = std::max(steepest, (g1 + (g2 - g1) * share - eye) * inverse);
    }
    return steepest;
}

// 1 / (rows or columns from the observer) at each step of a line, for the four ways a line
// can run: the whole rows and columns past the observer lie the same distances away for all.
void Viewshed::PrepareInverses() {
    const double positions[2] = {request_.row, request_.column};
    const int counts[2] = {GridRows, GridColumns};
    for (int axis = 0; axis < 2; ++axis) {
        const double observer = positions[axis];
        inverseAhead_[axis].resize(static_cast<std::size_t>(counts[axis]));
        inverseBehind_[axis].resize(static_cast<std::size_t>(counts[axis]));
        const double ahead = StepsFrom(observer, counts[axis]) - observer;
        const double behind = observer - StepsFrom(observer, -1);
        for (std::size_t k = 0; k < inverseAhead_[axis].size(); ++k) {
            inverseAhead_[axis][k] = static_cast<float>(1 / (ahead + double(k)));
            inverseBehind_[axis][k] = static_cast<float>(1 / (behind + double(k)));
        }
    }
}

ViewshedRequest ViewshedFrom(const SheetPlacement& sheet, double latitude, double longitudeWest) {
    ViewshedRequest request;
    request.row = sheet.RowOf(latitude);
    request.column = sheet.ColumnOf(longitudeWest);
    return request;
}
