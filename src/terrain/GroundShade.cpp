#include "GroundShade.h"

#include "Hillshade.h"

std::vector<std::uint8_t> ShadeGround(const GroundSurface& ground, int north) {
    std::vector<std::uint8_t> shade(GridSamples);
    const ShadeLattice lattice{GridRows, GridColumns, static_cast<double>(north), FeetPerMinute};
    ShadeHeights(ground.Row(0), lattice, shade.data());
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const ElevationCode code = ground.CodeAt(row, column);
            if (code == SeaCode || code == LakeCode)
                shade[static_cast<std::size_t>(row * GridColumns + column)] = FlatShade;
        }
    }
    return shade;
}

const std::vector<std::uint8_t>& ProgramGroundShade(int north) {
    static std::vector<std::uint8_t> shade;
    static std::uint64_t builtFor = ~std::uint64_t{0};
    static int builtNorth = 0;
    const GroundSurface& ground = ProgramGroundSurface();
    const std::uint64_t generation = ProgramElevationGrid().Generation();
    if (generation != builtFor || north != builtNorth || shade.empty()) {
        shade = ShadeGround(ground, north);
        builtFor = generation;
        builtNorth = north;
    }
    return shade;
}
