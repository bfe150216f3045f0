#pragma once
// Building the samples of one lattice file from the elevation inputs and the vector layers.

#include <functional>
#include <memory>
#include <vector>

#include "import/ElevationRaster.h"
#include "import/Lattice.h"
#include "import/VectorLayer.h"

namespace orovia::import {

struct MaskLayers {
    const VectorLayer* land = nullptr;        // land polygons: samples outside all of them are sea
    const VectorLayer* sea = nullptr;         // sea polygons: samples inside are sea
    const VectorLayer* lakes = nullptr;       // lakes near 4,200 feet become LakeCode
    std::vector<const VectorLayer*> borders;  // lines marked with MarkerCode
};

struct ComposedFile {
    std::vector<ElevationCode> samples;  // GridSamples codes in file order
    int valued = 0;    // samples that an elevation input gave a value (land or sea)
    int unfilled = 0;  // samples no input and no sea mask gave a value (stored as SeaCode)
    int lakes = 0;     // lake polygons taken as LakeCode
};

// Inputs earlier in the list take priority; later ones fill where earlier ones have no value.
// `rowDone` is called after each row of samples.
ComposedFile ComposeFile(const LatticeFile& file, const std::vector<const ElevationRaster*>& inputs,
                         const MaskLayers& masks, const std::function<void(int row)>& rowDone);

// Whether a lake whose surface lies at `metres` is the lake LakeCode stands for: its surface
// rounds to within a hundred feet of 4,200 feet.
bool IsLakeCodeSurface(double metres);

}  // namespace orovia::import
