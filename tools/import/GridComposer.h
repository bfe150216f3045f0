#pragma once
// Building the samples of a grid of lattice files from the elevation inputs and the vector
// layers. The whole grid is built at once, so that what joins across a file's edge (the sea, a
// lake, an input's edge) is decided the same on both sides.

#include <cstdint>
#include <functional>
#include <vector>

#include "import/ElevationSource.h"
#include "import/LandShare.h"
#include "import/Lattice.h"
#include "import/VectorLayer.h"

namespace orovia::import {

struct MaskLayers {
    const VectorLayer* land = nullptr;        // land polygons: samples outside all of them are sea
    const LandShare* landShare = nullptr;     // sea where it says, see LandShare::SeaAt
    const VectorLayer* sea = nullptr;         // sea polygons: samples inside are sea
    const VectorLayer* lakes = nullptr;       // lakes near 4,200 feet become LakeCode
    std::vector<const VectorLayer*> borders;  // lines marked with MarkerCode
};

struct ComposedGrid {
    SampleGrid grid;
    std::vector<ElevationCode> samples;  // codes, row by row
    std::vector<unsigned char> valued;   // an elevation input gave the sample a value
    std::vector<unsigned char> known;    // an input or a sea mask did; the rest are SeaCode
    std::vector<std::int32_t> lakeIds;   // the lake polygon of a LakeCode sample, else 0
    std::vector<int> source;             // the input that gave the sample its value, or -1
    std::vector<unsigned char> shifted;  // moved to join an earlier input's edge
};

// Inputs earlier in the list take priority; later ones fill where earlier ones have no value.
// `rowDone` is called after each row of samples.
ComposedGrid ComposeGrid(const SampleGrid& grid, const std::vector<const ElevationSource*>& inputs,
                         const MaskLayers& masks, const std::function<void(int row)>& rowDone);

struct ComposedFile {
    std::vector<ElevationCode> samples;  // GridSamples codes in file order
    int valued = 0;    // samples that an elevation input gave a value (land or sea)
    int unfilled = 0;  // samples no input and no sea mask gave a value (stored as SeaCode)
    int lakes = 0;     // lake polygons taken as LakeCode
};

// The part of a composed grid that one of its lattice files holds.
ComposedFile CutFile(const ComposedGrid& composed, const LatticeFile& file);

// Whether a lake whose surface lies at `metres` is the lake LakeCode stands for: its surface
// rounds to within a hundred feet of 4,200 feet.
bool IsLakeCodeSurface(double metres);

}  // namespace orovia::import
