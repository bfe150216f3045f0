#pragma once
// The elevation grid: one loaded sheet of codes, stored column-major, and its carry value.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "ElevationCode.h"

class ElevationGrid {
public:
    // Sets the carry value to value, then stores its low eight bits when (column, row) lies in
    // the grid. Positions are plain ints so that decoders far past the grid never wrap back in.
    void Put(int column, int row, std::int16_t value) {
        carry_ = value;
        if (Contains(column, row)) {
            samples_[Index(column, row)] = static_cast<ElevationCode>(value);
            ++generation_;
        }
    }

    // Samples side by side along a row from column on, as one call of put each: the carry
    // value becomes the last of them. Bounds tested once.
    void PutSamples(int column, int row, std::span<const std::int16_t> values);

    // Stores count samples of one value along a row from column on; the carry value becomes
    // value when count > 0. Same result as count calls of put, bounds tested once.
    void PutRun(int column, int row, std::int16_t value, int count);

    // The stored code, or 0 outside the grid. Row first, as GetElevation takes it.
    ElevationCode Raw(int row, int column) const {
        return Contains(column, row) ? samples_[Index(column, row)] : ElevationCode{0};
    }

    // The stored code with special codes read as elevations; moves the carry value.
    std::int16_t Substituted(int row, int column);

    // The height a drawing shows at (row, column): as substituted, except that a marker takes the
    // height of the nearest sample that is not one, looked for along its row and its column up to
    // GroundReach samples away, and the carry value only where there is none. A marker has no
    // height of its own, and the carry value may hold a sample from far away (the end of the row
    // before), which drawn as ground would raise walls that do not exist. Moves the carry value.
    std::int16_t Ground(int row, int column);
    static constexpr int GroundReach = 3;

    // The code of the nearest sample beside (row, column) that is not a marker, looked for up to
    // `reach` samples away: at each distance west, east, north, south; outside the grid counts as
    // no sample. Zero reach or none found gives nothing.
    std::optional<ElevationCode> NearestNonMarker(int row, int column, int reach) const;

    std::int16_t Carry() const { return carry_; }

    // Every stored code, for comparing whole grids.
    const std::array<ElevationCode, GridSamples>& Codes() const { return samples_; }

    // All samples 0 and carry 0, as at program start.
    void Clear();

    // Changes whenever a stored code may have changed, so that what is worked out from the codes
    // can be kept until then.
    std::uint64_t Generation() const { return generation_; }

    static bool Contains(int column, int row) {
        return column >= 0 && column < GridColumns && row >= 0 && row < GridRows;
    }

private:
    // The elevation a code reads as, a marker reading as `carry`.
    static std::int16_t SubstituteOf(ElevationCode code, std::int16_t carry);
    static int Index(int column, int row) { return column * GridRows + row; }

    std::array<ElevationCode, GridSamples> samples_{};
    std::int16_t carry_ = 0;
    std::uint64_t generation_ = 0;
};

// The program-wide grid that map loading fills and every view reads.
ElevationGrid& ProgramElevationGrid();

// Program-wide operations on ProgramElevationGrid(); note the argument orders.
void PutElevation(std::int16_t column, std::int16_t row, std::int16_t value);
std::int16_t GetElevation(std::int16_t row, std::int16_t column, std::int16_t substitute);
std::int16_t ElevationCarry();
// ElevationGrid::Ground on the program-wide grid, for the views that draw heights.
std::int16_t GetGroundElevation(std::int16_t row, std::int16_t column);

// Returns the program-wide grid to its start-up state (tests).
void ResetElevationGrid();
