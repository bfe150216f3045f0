/*
 * Composes the sample codes of one map file from elevation rasters and optional mask layers.
 * ComposeFile runs the steps in a fixed order: heights from the inputs, sea from the masks, stray
 * zeros back to land, then lakes and borders. The steps share a Workspace, which keeps heights in
 * metres and the origin of each sea sample, while the output holds the codes. Later steps rely on
 * the heights and codes that earlier ones leave, so the order matters.
 */
#include "import/SheetComposer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "import/ElevationCoding.h"

namespace orovia::import {

namespace {

constexpr int LakeSurfaceCode = 42;  // the elevation LakeCode reads as
constexpr double NoHeight = std::numeric_limits<double>::quiet_NaN();

// What is known of each sample while a file is composed.
struct Workspace {
    // Zero is a real height for land at sea level, so NaN has to stand for "not land".
    std::vector<double> landMetres = std::vector<double>(GridSamples, NoHeight);  // NaN: not land
    // Set where an input gave a value or a mask decided; what stays 0 is counted as unfilled.
    std::vector<unsigned char> known = std::vector<unsigned char>(GridSamples, 0);
    std::vector<unsigned char> inputSea = std::vector<unsigned char>(GridSamples, 0);
    std::vector<unsigned char> maskSea = std::vector<unsigned char>(GridSamples, 0);

    bool IsLand(std::size_t i) const { return !std::isnan(landMetres[i]); }
};

std::size_t Index(int row, int column) {
    return static_cast<std::size_t>(row) * GridColumns + column;
}

void SampleInputs(const LatticeFile& file, const std::vector<const ElevationRaster*>& inputs,
                  Workspace& work, ComposedFile& out, const std::function<void(int)>& rowDone) {
    for (int row = 0; row < GridRows; ++row) {
        const double lat = file.sampleLatitude(row);
        for (int column = 0; column < GridColumns; ++column) {
            Sample sample;
            // The order of the inputs is their priority: the first with any value wins, and sea
            // counts as a value, so a later input cannot put land there.
            for (const ElevationRaster* input : inputs) {
                sample = input->SampleAt(lat, file.sampleLongitudeWest(column));
                if (sample.kind != SampleKind::NoValue) break;
            }
            const std::size_t i = Index(row, column);
            if (sample.kind == SampleKind::Land) {
                out.samples[i] = LandCodeFromMetres(sample.metres);
                work.landMetres[i] = sample.metres;
            }
            // No code is written here because ComposeFile has already filled the samples with
            // SeaCode.
            if (sample.kind == SampleKind::Sea) work.inputSea[i] = 1;
            // `valued` counts samples the inputs gave a value; the masks do not add to it.
            if (sample.kind != SampleKind::NoValue) ++out.valued, work.known[i] = 1;
        }
        if (rowDone) rowDone(row);
    }
}

void ApplySeaMasks(const LatticeFile& file, const MaskLayers& masks, Workspace& work,
                   ComposedFile& out) {
    // A layer that is not given leaves its vector empty, which the tests below tell apart from one
    // that burned nothing. Without that, a missing land layer would turn the whole file to sea.
    std::vector<std::int32_t> land, sea;
    if (masks.land) land = masks.land->Burn(file);
    if (masks.sea) sea = masks.sea->Burn(file);
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const bool outsideLand = !land.empty() && land[i] == 0;
        const bool insideSea = !sea.empty() && sea[i] != 0;
        if (!outsideLand && !insideSea) continue;
        work.maskSea[i] = 1;
        out.samples[i] = SeaCode;
        // Dropping the height makes IsLand false, which keeps lakes and borders off this sample.
        work.landMetres[i] = NoHeight;
        work.known[i] = 1;
    }
}

// With a sea mask, the zeros of a DEM are sea only where they join the mask's sea (through sea
// samples, side by side): the rest are land at sea level that the DEM could not tell from the
// ocean, such as parts of the Imperial Valley.
void KeepOnlyOpenWaterZeros(Workspace& work, ComposedFile& out) {
    // A flood fill that starts from all of the mask's sea at once and spreads through samples the
    // inputs called sea.
    std::vector<unsigned char> reached = work.maskSea;
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (reached[i]) todo.push_back(i);
    while (!todo.empty()) {
        const std::size_t i = todo.back();
        todo.pop_back();
        const int row = static_cast<int>(i / GridColumns),
                  column = static_cast<int>(i % GridColumns);
        const std::pair<int, int> next[] = {
            {row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& [r, c] : next) {
            if (r < 0 || r >= GridRows || c < 0 || c >= GridColumns) continue;
            const std::size_t j = Index(r, c);
            if (reached[j] || !work.inputSea[j]) continue;
            // Marked when pushed, not when popped, so a sample enters the list at most once.
            reached[j] = 1;
            todo.push_back(j);
        }
    }
    for (std::size_t i = 0; i < reached.size(); ++i) {
        if (!work.inputSea[i] || reached[i]) continue;
        // Code and height are set together: the later steps ask IsLand, which looks at the height
        // and not the code.
        out.samples[i] = LandCodeFromMetres(0);
        work.landMetres[i] = 0;
    }
}

// Takes a copy because nth_element reorders it. The values must not be empty; for an even count
// the upper middle is returned, so {1, 2, 3, 4} gives 3.
double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A lake's surface is taken as the median height of the land samples inside it.
void ApplyLakes(const LatticeFile& file, const VectorLayer& lakes, const Workspace& work,
                ComposedFile& out) {
    const std::vector<std::int32_t> ids = lakes.Burn(file);
    std::map<std::int32_t, std::vector<double>> heights;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != 0 && work.IsLand(i)) heights[ids[i]].push_back(work.landMetres[i]);
    for (const auto& [id, lakeHeights] : heights) {
        // A lake whose surface is not near the height LakeCode reads as keeps its land codes, as
        // blue water there would show a wrong elevation.
        if (!IsLakeCodeSurface(Median(lakeHeights))) continue;
        ++out.lakes;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id && work.IsLand(i)) out.samples[i] = LakeCode;
    }
}

// Only land is marked: a border drawn over water would show the water as land. Lake samples
// stay water too.
void ApplyBorders(const LatticeFile& file, const VectorLayer& borders, const Workspace& work,
                  ComposedFile& out) {
    // Lake samples keep their height in the workspace and still pass IsLand, hence the separate
    // test for LakeCode.
    const std::vector<std::int32_t> ids = borders.Burn(file);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != 0 && work.IsLand(i) && out.samples[i] != LakeCode)
            out.samples[i] = MarkerCode;
}

}  // namespace

bool IsLakeCodeSurface(double metres) {
    // Compared as codes, not metres, with one step of slack: 41, 42 and 43 pass, 40 and 44 do not.
    return std::abs(LandCodeFromMetres(metres) - LakeSurfaceCode) <= 1;
}

ComposedFile ComposeFile(const LatticeFile& file, const std::vector<const ElevationRaster*>& inputs,
                         const MaskLayers& masks, const std::function<void(int row)>& rowDone) {
    ComposedFile out;
    // Samples that no input or mask decides stay sea.
    out.samples.assign(GridSamples, SeaCode);
    Workspace work;
    SampleInputs(file, inputs, work, out, rowDone);
    ApplySeaMasks(file, masks, work, out);
    // With neither layer there is no mask sea to start from, and every zero of the inputs would
    // become land.
    if (masks.land || masks.sea) KeepOnlyOpenWaterZeros(work, out);
    // Counted after the masks, so a gap in the inputs that a mask covers is not unfilled.
    out.unfilled = static_cast<int>(std::count(work.known.begin(), work.known.end(), 0));
    if (masks.lakes) ApplyLakes(file, *masks.lakes, work, out);
    // Borders come after the lakes because they recognise lake samples by their code.
    for (const VectorLayer* layer : masks.borders)
        ApplyBorders(file, *layer, work, out);
    return out;
}

}  // namespace orovia::import
