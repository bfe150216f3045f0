#pragma once
// Joining an input to the coarser one that fills beyond its edge.

#include <vector>

#include "import/ElevationSource.h"
#include "import/Lattice.h"

namespace orovia::import {

// Samples are shifted over this many samples beyond an input's edge.
constexpr int EdgeBlendSamples = 12;

// Land filled by a later input next to the land of an earlier one is shifted by the difference
// of the two inputs along that edge, the shift fading to nothing over EdgeBlendSamples samples:
// the edge shows no step, and the later input's own relief still comes through. `source` gives the
// input each sample came from (-1: none); `landMetres` is NaN where a sample is not land.
void SmoothSourceEdges(const SampleGrid& grid, const std::vector<const ElevationSource*>& inputs,
                       const std::vector<int>& source, std::vector<double>& landMetres);

}  // namespace orovia::import
