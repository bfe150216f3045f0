#include "ElevationGrid.h"

#include <algorithm>

void ElevationGrid::PutRun(int column, int row, std::int16_t value, int count) {
    if (count <= 0) return;
    carry_ = value;
    if (row < 0 || row >= GridRows) return;
    const int first = std::max(column, 0);
    const int end = std::min(column + count, GridColumns);
    const auto code = static_cast<ElevationCode>(value);
    for (int c = first; c < end; ++c)
        samples_[Index(c, row)] = code;
    ++generation_;
}

void ElevationGrid::PutSamples(int column, int row, std::span<const std::int16_t> values) {
    if (values.empty()) return;
    carry_ = values.back();
    if (row < 0 || row >= GridRows) return;
    const auto count = static_cast<int>(values.size());
    const int first = std::max(column, 0);
    const int end = std::min(column + count, GridColumns);
    for (int c = first; c < end; ++c)
        samples_[Index(c, row)] =
            static_cast<ElevationCode>(values[static_cast<std::size_t>(c - column)]);
    ++generation_;
}

std::int16_t ElevationGrid::SubstituteOf(ElevationCode code, std::int16_t carry) {
    switch (code) {
        case LakeCode:
            return LakeElevation;
        case GreyCode:
            return GreyElevation;
        case SeaCode:
            return SeaElevation;
        case MarkerCode:
            return carry;
        default:
            return code;
    }
}

// Codes 40, 255, 252, 255 read in turn give 40, 40, 42, 42. A position outside the grid reads as 0
// and sets the carry to 0.
std::int16_t ElevationGrid::Substituted(int row, int column) {
    carry_ = SubstituteOf(Raw(row, column), carry_);
    return carry_;
}

std::int16_t ElevationGrid::Ground(int row, int column) {
    if (Raw(row, column) != MarkerCode) return Substituted(row, column);
    if (const auto ground = NearestNonMarker(row, column, GroundReach))
        carry_ = SubstituteOf(*ground, carry_);
    return carry_;
}

std::optional<ElevationCode> ElevationGrid::NearestNonMarker(int row, int column, int reach) const {
    // Nearest first; a marker at the edge looks inward only.
    for (int d = 1; d <= reach; ++d) {
        const int sides[4][2] = {
            {row, column - d}, {row, column + d}, {row - d, column}, {row + d, column}};
        for (const auto& [r, c] : sides) {
            if (Contains(c, r) && Raw(r, c) != MarkerCode) return Raw(r, c);
        }
    }
    return std::nullopt;
}

void ElevationGrid::Clear() {
    samples_.fill(0);
    carry_ = 0;
    ++generation_;
}

ElevationGrid& ProgramElevationGrid() {
    static ElevationGrid grid;
    return grid;
}

void PutElevation(std::int16_t column, std::int16_t row, std::int16_t value) {
    ProgramElevationGrid().Put(column, row, value);
}

std::int16_t GetElevation(std::int16_t row, std::int16_t column, std::int16_t substitute) {
    ElevationGrid& grid = ProgramElevationGrid();
    // With 0 the code comes back as stored and the carry stays put: a lake sample gives 252 here,
    // 42 otherwise.
    if (substitute == 0) return grid.Raw(row, column);
    return grid.Substituted(row, column);
}

std::int16_t GetGroundElevation(std::int16_t row, std::int16_t column) {
    return ProgramElevationGrid().Ground(row, column);
}

std::int16_t ElevationCarry() {
    return ProgramElevationGrid().Carry();
}

void ResetElevationGrid() {
    ProgramElevationGrid().Clear();
}
