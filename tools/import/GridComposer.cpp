#include "import/GridComposer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "import/ElevationCoding.h"
#include "import/SourceEdges.h"

namespace orovia::import {

namespace {

constexpr double NoHeight = std::numeric_limits<double>::quiet_NaN();

// What is known of each sample while the grid is composed.
struct Workspace {
    explicit Workspace(std::size_t size)
        : landMetres(size, NoHeight),
          source(size, -1),
          known(size, 0),
          inputSea(size, 0),
          maskSea(size, 0) {}

    std::vector<double> landMetres;  // NaN: not land
    std::vector<int> source;         // the input that gave the sample its value, or -1
    std::vector<unsigned char> known, inputSea, maskSea;

    bool IsLand(std::size_t i) const { return !std::isnan(landMetres[i]); }
};

void SampleInputs(const SampleGrid& grid, const std::vector<const ElevationSource*>& inputs,
                  Workspace& work, const std::function<void(int)>& rowDone) {
    for (int row = 0; row < grid.rows; ++row) {
        const double lat = grid.SampleLatitude(row);
        for (int column = 0; column < grid.columns; ++column) {
            const std::size_t i = grid.Index(row, column);
            for (std::size_t k = 0; k < inputs.size(); ++k) {
                const Sample sample = inputs[k]->SampleAt(lat, grid.SampleLongitudeWest(column));
                if (sample.kind == SampleKind::NoValue) continue;
                if (sample.kind == SampleKind::Land) work.landMetres[i] = sample.metres;
                if (sample.kind == SampleKind::Sea) work.inputSea[i] = 1;
                work.known[i] = 1;
                work.source[i] = static_cast<int>(k);
                break;
            }
        }
        if (rowDone) rowDone(row);
    }
}

void ApplySeaMasks(const SampleGrid& grid, const MaskLayers& masks, Workspace& work) {
    std::vector<std::int32_t> land, sea;
    if (masks.land) land = masks.land->Burn(grid);
    if (masks.sea) sea = masks.sea->Burn(grid);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const std::size_t i = grid.Index(row, column);
            const bool outsideLand = !land.empty() && land[i] == 0;
            const bool insideSea = !sea.empty() && sea[i] != 0;
            const bool shareSea =
                masks.landShare &&
                masks.landShare->SeaAt(grid.SampleLatitude(row), grid.SampleLongitudeWest(column));
            if (!outsideLand && !insideSea && !shareSea) continue;
            work.maskSea[i] = 1;
            work.landMetres[i] = NoHeight;
            work.known[i] = 1;
        }
    }
}

// With a sea mask, the zeros of a DEM are sea only where they join the mask's sea (through sea
// samples, side by side): the rest are land at sea level that the DEM could not tell from the
// ocean, such as parts of the Imperial Valley.
void KeepOnlyOpenWaterZeros(const SampleGrid& grid, Workspace& work) {
    std::vector<unsigned char> reached = work.maskSea;
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (reached[i]) todo.push_back(i);
    while (!todo.empty()) {
        const std::size_t i = todo.back();
        todo.pop_back();
        const SampleSides sides = SidesOf(grid, i);
        for (int k = 0; k < sides.count; ++k) {
            const std::size_t j = sides.at[k];
            if (reached[j] || !work.inputSea[j]) continue;
            reached[j] = 1;
            todo.push_back(j);
        }
    }
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (work.inputSea[i] && !reached[i]) work.landMetres[i] = 0;
}

// A land mask drawn from a shoreline finer than the DEM draws the coast by itself: the DEM's zeros
// on its land are low land (deltas, marshes, reclaimed shores) that the DEM rounded to sea level.
void ZerosOnLandAreLand(Workspace& work) {
    for (std::size_t i = 0; i < work.inputSea.size(); ++i)
        if (work.inputSea[i] && !work.maskSea[i]) work.landMetres[i] = 0;
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A lake's surface is taken as the median height of the land samples inside it.
void ApplyLakes(const VectorLayer& lakes, const Workspace& work, ComposedGrid& out) {
    const std::vector<std::int32_t> ids = lakes.Burn(out.grid);
    std::map<std::int32_t, std::vector<double>> heights;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != 0 && work.IsLand(i)) heights[ids[i]].push_back(work.landMetres[i]);
    for (const auto& [id, lakeHeights] : heights) {
        if (!IsLakeCodeSurface(Median(lakeHeights))) continue;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != id || !work.IsLand(i)) continue;
            out.samples[i] = LakeCode;
            out.lakeIds[i] = id;
        }
    }
}

// Only land is marked: a border drawn over water would show the water as land. Lake samples
// stay water too.
void ApplyBorders(const VectorLayer& borders, const Workspace& work, ComposedGrid& out) {
    const std::vector<std::int32_t> ids = borders.Burn(out.grid);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != 0 && work.IsLand(i) && out.samples[i] != LakeCode)
            out.samples[i] = MarkerCode;
}

}  // namespace

bool IsLakeCodeSurface(double metres) {
    return std::abs(LandCodeFromMetres(metres) - LakeElevation) <= 1;
}

ComposedGrid ComposeGrid(const SampleGrid& grid, const std::vector<const ElevationSource*>& inputs,
                         const MaskLayers& masks, const std::function<void(int row)>& rowDone) {
    Workspace work(grid.Size());
    SampleInputs(grid, inputs, work, rowDone);
    const std::vector<double> sampled = work.landMetres;
    SmoothSourceEdges(grid, inputs, work.source, work.landMetres);
    ApplySeaMasks(grid, masks, work);
    if (masks.landShare)
        ZerosOnLandAreLand(work);
    else if (masks.land || masks.sea)
        KeepOnlyOpenWaterZeros(grid, work);

    ComposedGrid out;
    out.grid = grid;
    out.samples.assign(grid.Size(), SeaCode);
    out.lakeIds.assign(grid.Size(), 0);
    for (std::size_t i = 0; i < grid.Size(); ++i)
        if (work.IsLand(i)) out.samples[i] = LandCodeFromMetres(work.landMetres[i]);
    out.valued.resize(grid.Size());
    for (std::size_t i = 0; i < grid.Size(); ++i)
        out.valued[i] = work.source[i] >= 0;
    out.known = work.known;
    out.source = work.source;
    out.shifted.resize(grid.Size());
    for (std::size_t i = 0; i < grid.Size(); ++i)
        out.shifted[i] = work.IsLand(i) && work.landMetres[i] != sampled[i];
    if (masks.lakes) ApplyLakes(*masks.lakes, work, out);
    for (const VectorLayer* layer : masks.borders)
        ApplyBorders(*layer, work, out);
    return out;
}

ComposedFile CutFile(const ComposedGrid& composed, const LatticeFile& file) {
    const SampleGrid& grid = composed.grid;
    const int rowOffset = (grid.north - file.north) * 60;
    const int columnOffset = (grid.west - file.west) * 60;
    ComposedFile out;
    out.samples.reserve(GridSamples);
    std::vector<std::int32_t> lakes;
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const std::size_t i = grid.Index(row + rowOffset, column + columnOffset);
            out.samples.push_back(composed.samples[i]);
            out.valued += composed.valued[i];
            out.unfilled += !composed.known[i];
            if (composed.lakeIds[i] != 0) lakes.push_back(composed.lakeIds[i]);
        }
    }
    std::sort(lakes.begin(), lakes.end());
    out.lakes = static_cast<int>(std::unique(lakes.begin(), lakes.end()) - lakes.begin());
    return out;
}

}  // namespace orovia::import
