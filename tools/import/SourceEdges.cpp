#include "import/SourceEdges.h"

#include <cmath>

namespace orovia::import {

namespace {

// The samples of the earlier input's land along its edge, with how much higher that input reads
// there than the later input beside it.
std::vector<std::size_t> EdgeSamples(const SampleGrid& grid,
                                     const std::vector<const ElevationSource*>& inputs,
                                     const std::vector<int>& source,
                                     const std::vector<double>& landMetres,
                                     std::vector<double>& offset) {
    std::vector<std::size_t> edge;
    for (std::size_t i = 0; i < grid.Size(); ++i) {
        if (source[i] < 0 || std::isnan(landMetres[i])) continue;
        const SampleSides n = SidesOf(grid, i);
        for (int k = 0; k < n.count; ++k) {
            const std::size_t j = n.at[k];
            if (source[j] <= source[i] || std::isnan(landMetres[j])) continue;
            const auto row = static_cast<int>(i / grid.columns);
            const auto column = static_cast<int>(i % grid.columns);
            const Sample later = inputs[static_cast<std::size_t>(source[j])]->SampleAt(
                grid.SampleLatitude(row), grid.SampleLongitudeWest(column));
            if (later.kind != SampleKind::Land) continue;
            offset[i] = landMetres[i] - later.metres;
            edge.push_back(i);
            break;
        }
    }
    return edge;
}

}  // namespace

void SmoothSourceEdges(const SampleGrid& grid, const std::vector<const ElevationSource*>& inputs,
                       const std::vector<int>& source, std::vector<double>& landMetres) {
    std::vector<double> offset(grid.Size(), 0);
    std::vector<int> ring(grid.Size(), -1);   // rings out from the edge, the edge itself 0
    std::vector<int> finer(grid.Size(), -1);  // the input whose edge a ring sample continues
    std::vector<std::size_t> layer = EdgeSamples(grid, inputs, source, landMetres, offset);
    for (const std::size_t i : layer)
        ring[i] = 0, finer[i] = source[i];
    // Outwards one ring of samples at a time; each takes the mean offset of the ring before.
    for (int step = 1; step <= EdgeBlendSamples && !layer.empty(); ++step) {
        std::vector<std::size_t> next;
        for (const std::size_t i : layer) {
            const SampleSides n = SidesOf(grid, i);
            for (int k = 0; k < n.count; ++k) {
                const std::size_t j = n.at[k];
                if (ring[j] >= 0 || source[j] <= finer[i] || std::isnan(landMetres[j])) continue;
                ring[j] = step, finer[j] = finer[i];
                next.push_back(j);
            }
        }
        const double fade = 1.0 - step / (EdgeBlendSamples + 1.0);
        for (const std::size_t j : next) {
            const SampleSides n = SidesOf(grid, j);
            double sum = 0;
            int count = 0;
            for (int k = 0; k < n.count; ++k) {
                if (ring[n.at[k]] != step - 1) continue;
                sum += offset[n.at[k]], ++count;
            }
            offset[j] = sum / count;
            landMetres[j] += offset[j] * fade;
        }
        layer = std::move(next);
    }
}

}  // namespace orovia::import
