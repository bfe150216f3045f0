#include "import/Importer.h"

#include <filesystem>
#include <optional>

#include "fileio/AtomicFile.h"
#include "fileio/FileSet.h"
#include "import/ExistingMapFiles.h"
#include "import/GridComposer.h"
#include "import/LandShare.h"
#include "import/SourceEdges.h"
#include "import/VectorLayer.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/MapFileEncoder.h"

namespace orovia::import {

namespace {

namespace fs = std::filesystem;

// Owns all that was opened, while `masks` only points into `layers` and `landShare`. The objects
// sit behind unique_ptr, so those pointers stay valid when the vectors grow or the struct is
// moved, but this must outlive the composing.
struct OpenedData {
    std::vector<std::unique_ptr<ElevationRaster>> rasters;
    std::vector<std::unique_ptr<VectorLayer>> layers;
    std::unique_ptr<LandShare> landShare;
    MaskLayers masks;
};

void Tell(const ImportProgress& progress, const std::string& line) {
    if (progress.step) progress.step(line);
}

// The layer at `path`, of geometries of `shape`, for the option `use`.
struct LayerRequest {
    const std::string& path;
    GeometryShape shape;
    const char* use;
};

fileio::Status OpenLayer(const LayerRequest& request, OpenedData& data, const VectorLayer*& slot,
                         const ImportProgress& progress) {
    if (request.path.empty()) return {};
    Tell(progress, "Reading " + request.path);
    auto layer = VectorLayer::Open(request.path, request.shape, request.use);
    if (!layer.Ok()) return Failure{layer.Error()};
    slot = layer.Value().get();
    data.layers.push_back(std::move(layer.Value()));
    return {};
}

Result<OpenedData> OpenEverything(const ImportOptions& options, const ImportProgress& progress) {
    OpenedData data;
    // A margin of a pixel or two around the lattice keeps interpolation whole at its edges.
    GeoBounds region = LatticeBounds();
    region.north += 0.1, region.south -= 0.1, region.west += 0.1, region.east -= 0.1;
    for (const InputSpec& input : options.inputs) {
        Tell(progress, "Reading " + input.path);
        auto raster = ElevationRaster::Open(
            input, region, ReadLimits{options.memoryBytes, progress.reading, progress.note});
        if (!raster.Ok()) return Failure{raster.Error()};
        data.rasters.push_back(std::move(raster.Value()));
    }
    for (const auto& [request, slot] :
         {std::pair{LayerRequest{options.landLayer, GeometryShape::Areas, "--land"},
                    &data.masks.land},
          std::pair{LayerRequest{options.seaLayer, GeometryShape::Areas, "--sea"}, &data.masks.sea},
          std::pair{LayerRequest{options.lakesLayer, GeometryShape::Areas, "--lakes"},
                    &data.masks.lakes}}) {
        if (auto opened = OpenLayer(request, data, *slot, progress); !opened.Ok())
            return Failure{opened.Error()};
    }
    if (!options.landShareLayer.empty()) {
        Tell(progress, "Reading " + options.landShareLayer);
        const std::vector<LatticeFile> all(AllLatticeFiles().begin(), AllLatticeFiles().end());
        auto share = LandShare::Read(options.landShareLayer, GridAround(all), progress.note);
        if (!share.Ok()) return Failure{share.Error()};
        data.landShare = std::make_unique<LandShare>(std::move(share.Value()));
        data.masks.landShare = data.landShare.get();
    }
    for (const std::string& path : options.borderLayers) {
        const VectorLayer* layer = nullptr;
        if (auto opened =
                OpenLayer({path, GeometryShape::Lines, "--borders"}, data, layer, progress);
            !opened.Ok())
            return Failure{opened.Error()};
        data.masks.borders.push_back(layer);
    }
    return data;
}

// The files the inputs reach, within `margin` degrees.
std::vector<LatticeFile> CoveredFiles(const OpenedData& data, double margin) {
    std::vector<LatticeFile> files;
    for (const LatticeFile& file : AllLatticeFiles()) {
        for (const auto& raster : data.rasters) {
            GeoBounds reach = raster->Coverage();
            reach.north += margin, reach.south -= margin, reach.west += margin,
                reach.east -= margin;
            if (reach.Intersects(SampleBounds(file))) {
                files.push_back(file);
                break;
            }
        }
    }
    return files;
}

// Runs before the grid is composed, so a refusal comes before the long work.
fileio::Status CheckOutput(const ImportOptions& options, const std::vector<LatticeFile>& files) {
    std::error_code ec;
    // Tested before the directories are made: when refining, `outDir` is this same path, and a
    // mistyped one would otherwise be created empty.
    if (!options.overDir.empty() && !fs::is_directory(options.overDir, ec))
        return Failure{options.overDir + ": no such directory of map files"};
    fs::create_directories(options.outDir, ec);
    // The outcome of the creation is judged here and not by `ec`, so a directory that already
    // exists passes.
    if (!fs::is_directory(options.outDir, ec))
        return Failure{options.outDir + ": cannot be made a directory for the map files"};
    if (options.force || !options.overDir.empty()) return {};
    // Gathers every clash into one message. A file that later turns out to have no values counts
    // too, as that is not yet known.
    std::string existing;
    for (const LatticeFile& file : files)
        if (fs::exists(fs::path(options.outDir) / file.FileName(), ec))
            existing += (existing.empty() ? "" : ", ") + file.FileName();
    if (existing.empty()) return {};
    return Failure{"would replace " + existing + " in " + options.outDir +
                   "; use --force to replace"};
}

// A file's encoded bytes, with what the report says of it; no bytes where no input has a value.
struct EncodedFile {
    ImportedFile imported;
    std::vector<std::uint8_t> bytes;
};

Result<EncodedFile> EncodeFile(const LatticeFile& file, const ComposedGrid& composed,
                               const ImportOptions& options) {
    const ComposedFile cut = CutFile(composed, file);
    EncodedFile result;
    result.imported.path = (fs::path(options.outDir) / file.FileName()).string();
    // Sea masks set `known` but not `valued`, so a file that only a mask reaches is skipped as
    // well.
    if (cut.valued == 0) return result;  // bytes 0: nothing to write

    result.bytes = EncodeMapFile(cut.samples);
    // The encoder is trusted only as far as its output decodes back to what was asked for.
    if (DecodeMapFileBytes(result.bytes) != cut.samples)
        return Failure{file.FileName() + ": the encoded file does not decode to its samples"};
    result.imported.bytes = result.bytes.size();
    result.imported.unfilled = cut.unfilled;
    result.imported.lakes = cut.lakes;
    return result;
}

// Every file encoded first, then all written as one change: a full disk replaces none of them.
Result<ImportReport> WriteFiles(const std::vector<LatticeFile>& files, const ComposedGrid& composed,
                                const ImportOptions& options) {
    std::vector<EncodedFile> encoded;
    ImportReport report;
    for (const LatticeFile& file : files) {
        auto one = EncodeFile(file, composed, options);
        if (!one.Ok()) return Failure{one.Error()};
        if (one.Value().bytes.empty())
            report.skipped.push_back(file.FileName());
        else
            encoded.push_back(std::move(one.Value()));
    }
    std::vector<fileio::PendingFile> pending;
    for (const EncodedFile& file : encoded) {
        pending.push_back({file.imported.path, file.bytes});
        report.written.push_back(file.imported);
    }
    if (auto written = fileio::WriteFileSet(pending); !written.Ok())
        return Failure{written.Error()};
    return report;
}

// Where the existing map files gave a sample its value, or no input did, the sample keeps its
// code, unless it was shifted to join a new input's edge; water, grey and markers keep theirs.
void KeepExistingCodes(const ExistingMapFiles& existing, int existingInput,
                       ComposedGrid& composed) {
    for (std::size_t i = 0; i < composed.samples.size(); ++i) {
        const auto code = existing.CodeAt(i);
        if (!code) continue;
        const bool fromExisting = composed.source[i] == existingInput;
        // A new input gave the value, so the composed code stands. With `existingInput` 2, sources
        // 0 and 1 stop here, while 2 and -1 go on.
        if (composed.source[i] >= 0 && !fromExisting) continue;
        // Only land codes lie below LakeCode. Existing sea that a land mask turned into land also
        // counts as shifted, and this test lets it fall through to get its sea code back.
        if (fromExisting && composed.shifted[i] && *code < LakeCode) continue;
        composed.samples[i] = *code;
        // Whatever a mask, lake or border layer drew here is undone with the code, so CutFile must
        // not count the lake.
        composed.lakeIds[i] = 0;
        // A marker gives no value when sampled and may still be unknown here; its restored code
        // counts as a value, not as unfilled.
        composed.valued[i] = composed.known[i] = 1;
    }
}

}  // namespace

Result<ImportReport> RunImport(const ImportOptions& options, const ImportProgress& progress) {
    if (options.inputs.empty()) return Failure{"no elevation input given"};
    auto opened = OpenEverything(options, progress);
    if (!opened.Ok()) return Failure{opened.Error()};
    const OpenedData& data = opened.Value();
    const bool refining = !options.overDir.empty();
    ImportOptions output = options;
    if (refining) output.outDir = options.overDir;

    // Refining, the files the edge shift reaches beyond an input's edge change too.
    const double margin = refining ? (EdgeBlendSamples + 1) / 60.0 : 0.0;
    const std::vector<LatticeFile> files = CoveredFiles(data, margin);
    if (files.empty())
        return Failure{
            "the inputs cover no part of the map files' area (30 to 50 N, 105 to 125 W)"};
    if (auto checked = CheckOutput(output, files); !checked.Ok()) return Failure{checked.Error()};
    // What a run killed while writing left there would otherwise stay for good.
    fileio::RemoveStaleTemporaries(output.outDir);

    // One grid over all the files, so that nothing built across a file's edge stops at it.
    const SampleGrid grid = GridAround(files);
    std::vector<const ElevationSource*> inputs;
    for (const auto& raster : data.rasters)
        inputs.push_back(raster.get());
    std::optional<ExistingMapFiles> existing;
    if (refining) {
        Tell(progress, "Reading the map files in " + options.overDir);
        auto read = ExistingMapFiles::Read(options.overDir, grid, options.force);
        if (!read.Ok()) return Failure{read.Error()};
        existing = std::move(read.Value());
        inputs.push_back(&*existing);
    }
    Tell(progress, "Building " + std::to_string(files.size()) + " map files");
    ComposedGrid composed = ComposeGrid(grid, inputs, data.masks, [&](int row) {
        if (progress.rows) progress.rows(row + 1, grid.rows);
    });
    if (existing) KeepExistingCodes(*existing, static_cast<int>(inputs.size()) - 1, composed);

    return WriteFiles(files, composed, output);
}

}  // namespace orovia::import
