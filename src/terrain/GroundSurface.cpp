#include "GroundSurface.h"

#include <algorithm>
#include <cmath>

#include "GridArithmetic.h"

namespace {

// The ground a code stands for in feet; a marker has none and is worked out from its neighbours.
float FeetOf(ElevationCode code) {
    switch (code) {
        case LakeCode:
            return LakeElevation * 100.0f;
        case GreyCode:
            return GreyElevation * 100.0f;
        case SeaCode:
            return SeaElevation * 100.0f;
        default:
            return static_cast<float>(code) * 100.0f;
    }
}

}  // namespace

GroundSurface::GroundSurface() : feet_(GridSamples, 0.0f), codes_(GridSamples, ElevationCode{0}) {}

GroundSurface::GroundSurface(const ElevationGrid& grid) : feet_(GridSamples), codes_(GridSamples) {
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const auto i = static_cast<std::size_t>(row * GridColumns + column);
            const ElevationCode code = grid.Raw(row, column);
            codes_[i] = code;
            // A marker with no ground within reach is at sea level.
            const auto ground = code == MarkerCode ? grid.NearestNonMarker(row, column, MarkerReach)
                                                   : std::optional<ElevationCode>(code);
            feet_[i] = ground ? FeetOf(*ground) : 0.0f;
        }
    }
}

double GroundSurface::FeetAt(double row, double column) const {
    if (std::isnan(row) || std::isnan(column)) return 0.0;
    const double r = std::clamp(row, 0.0, double(GridRows - 1));
    const double c = std::clamp(column, 0.0, double(GridColumns - 1));
    const int r0 = std::min(static_cast<int>(r), GridRows - 2);
    const int c0 = std::min(static_cast<int>(c), GridColumns - 2);
    const double fr = r - r0;
    const double fc = c - c0;
    const float* north = Row(r0) + c0;
    const float* south = Row(r0 + 1) + c0;
    const double top = north[0] + (north[1] - north[0]) * fc;
    const double bottom = south[0] + (south[1] - south[0]) * fc;
    return top + (bottom - top) * fr;
}

const GroundSurface& ProgramGroundSurface() {
    static GroundSurface surface;
    static std::uint64_t builtFor = 0;  // a fresh grid is flat sea-level ground, as built
    const ElevationGrid& grid = ProgramElevationGrid();
    if (grid.Generation() != builtFor) {
        surface = GroundSurface(grid);
        builtFor = grid.Generation();
    }
    return surface;
}

double SheetPlacement::RowOf(double latitude) const {
    return (north - latitude) * CellsPerDegree;
}

double SheetPlacement::ColumnOf(double longitudeWest) const {
    return (west - longitudeWest) * CellsPerDegree;
}

double SheetPlacement::LatitudeOf(double row) const {
    return north - row / CellsPerDegree;
}

double SheetPlacement::LongitudeWestOf(double column) const {
    return west - column / CellsPerDegree;
}
