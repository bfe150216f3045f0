// Decoding speed of a sheet of four map files, also with one of them 2 GiB long, beside zlib's
// inflate of the same samples, and the encoder's speed and size.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SyntheticSheet.h"
#include "terrain/ElevationGrid.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/MapFileEncoder.h"

namespace {

// The sheet with its north-west corner at 39 N, 122 W is made up of parts of four files.
const MapFileSlots FourFileSheet = {
    {{40, 125, 1, 3}, {40, 115, 1, -7}, {35, 125, -4, 3}, {35, 115, -4, -7}}};

// Writes the four encoded files into a fresh directory and makes it the current one.
// With `oversizedBytes`, the first file is made that long by a sparse tail of zeros, each a
// literal sample past the file's own rows.
class SheetDirectory {
public:
    explicit SheetDirectory(std::uintmax_t oversizedBytes = 0)
        : previous_(std::filesystem::current_path()) {
        path_ = std::filesystem::temp_directory_path() / "orovia-bench-decode";
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
        for (int slot = 0; slot < 4; ++slot) {
            const std::vector<std::uint8_t> file = EncodeMapFile(SyntheticSheet(slot));
            const std::string name = std::to_string(FourFileSheet[slot].fileLatitude) +
                                     std::to_string(FourFileSheet[slot].fileLongitude) + ".dat";
            std::ofstream(name, std::ios::binary)
                .write(reinterpret_cast<const char*>(file.data()),
                       static_cast<std::streamsize>(file.size()));
            if (slot == 0 && oversizedBytes > 0) std::filesystem::resize_file(name, oversizedBytes);
        }
    }
    ~SheetDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void DecodeSheetOfFourFiles(benchmark::State& state) {
    SheetDirectory directory;
    for (auto _ : state) {
        DecodeSheetFiles(FourFileSheet);
        benchmark::DoNotOptimize(ProgramElevationGrid().Codes().data());
    }
    state.SetItemsProcessed(state.iterations() * GridSamples);
}
BENCHMARK(DecodeSheetOfFourFiles)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// A sheet whose first file is 2 GiB long must load about as fast as one without the excess.
void DecodeSheetOfFourFilesOneOversized(benchmark::State& state) {
    SheetDirectory directory(std::uintmax_t{2} << 30);
    for (auto _ : state) {
        DecodeSheetFiles(FourFileSheet);
        benchmark::DoNotOptimize(ProgramElevationGrid().Codes().data());
    }
    state.SetItemsProcessed(state.iterations() * GridSamples);
}
BENCHMARK(DecodeSheetOfFourFilesOneOversized)->Unit(benchmark::kMicrosecond)->Repetitions(9);

void DecodeOneMapFile(benchmark::State& state) {
    const std::vector<std::uint8_t> file = EncodeMapFile(SyntheticSheet(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeMapFileBytes(file));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(DecodeOneMapFile)->Unit(benchmark::kMicrosecond)->Repetitions(9);

void ZlibInflate(benchmark::State& state) {
    const std::vector<std::uint8_t> sheet = SyntheticSheet(0);
    std::vector<Bytef> packed(compressBound(GridSamples));
    uLongf packedSize = packed.size();
    if (compress2(packed.data(), &packedSize, sheet.data(), GridSamples, 9) != Z_OK) {
        state.SkipWithError("compress2 failed");
        return;
    }
    std::vector<Bytef> out(GridSamples);
    for (auto _ : state) {
        uLongf outSize = out.size();
        benchmark::DoNotOptimize(uncompress(out.data(), &outSize, packed.data(), packedSize));
    }
    state.counters["file_bytes"] = static_cast<double>(packedSize);
    state.counters["bytes_per_sample"] = static_cast<double>(packedSize) / GridSamples;
}
BENCHMARK(ZlibInflate)->Unit(benchmark::kMicrosecond)->Repetitions(9);

void EncodeOneMapFile(benchmark::State& state) {
    const std::vector<std::uint8_t> sheet = SyntheticSheet(0);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> file = EncodeMapFile(sheet);
        size = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    state.counters["bytes_per_sample"] = static_cast<double>(size) / GridSamples;
}
BENCHMARK(EncodeOneMapFile)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
