#include "ElevationGrid.h"

#include <algorithm>

void ElevationGrid::putRun(int column, int row, std::int16_t value, int count) {
    if (count <= 0) return;
    carry_ = value;
    if (row < 0 || row >= GridRows) return;
    const int first = std::max(column, 0);
    const int end = std::min(column + count, GridColumns);
    const auto code = static_cast<ElevationCode>(value);
    for (int c = first; c < end; ++c)
        samples_[index(c, row)] = code;
}

std::int16_t ElevationGrid::substituted(int row, int column) {
    const ElevationCode code = raw(row, column);
    std::int16_t result = code;
    switch (code) {
        case LakeCode:
            result = LakeElevation;
            break;
        case GreyCode:
            result = GreyElevation;
            break;
        case SeaCode:
            result = SeaElevation;
            break;
        case MarkerCode:
            result = carry_;
            break;
        default:
            break;
    }
    carry_ = result;
    return result;
}

void ElevationGrid::clear() {
    samples_.fill(0);
    carry_ = 0;
}

ElevationGrid& ProgramElevationGrid() {
    static ElevationGrid grid;
    return grid;
}

void PutElevation(std::int16_t column, std::int16_t row, std::int16_t value) {
    ProgramElevationGrid().put(column, row, value);
}

std::int16_t GetElevation(std::int16_t row, std::int16_t column, std::int16_t substitute) {
    ElevationGrid& grid = ProgramElevationGrid();
    if (substitute == 0) return grid.raw(row, column);
    return grid.substituted(row, column);
}

std::int16_t ElevationCarry() {
    return ProgramElevationGrid().carry();
}

void ResetElevationGrid() {
    ProgramElevationGrid().clear();
}
