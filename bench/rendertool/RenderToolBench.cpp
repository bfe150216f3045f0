// orovia-render end to end, as a user runs it: the whole program drawing the expanded 3D view,
// colours and cities on, at 3840 x 2000 from the bundled data and writing it as PNG (target:
// under a second). Beside it, the PNG encoding of that picture alone, its largest single part,
// and a whole turn of the view written as an animated PNG.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gdi/PngEncoding.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path Output = fs::temp_directory_path() / "orovia-render-bench.png";

// The program's exit status, -1 when it could not be run. `extra` words go before the output.
int RunRender(int width, int height, const std::vector<std::string>& extra = {}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string data = std::string(OROVIA_SOURCE_DIR) + "/data";
    std::vector<std::string> words{
        OROVIA_RENDER_EXE, "--lat",    "36.3",   "--lon", "117",    "--view", "3d",
        "--colors",        "--cities", "--size", size,    "--data", data};
    words.insert(words.end(), extra.begin(), extra.end());
    words.insert(words.end(), {"-o", Output.string()});
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void RenderCommand3D(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (RunRender(width, height) != 0) state.SkipWithError("orovia-render failed");
    }
}
BENCHMARK(RenderCommand3D)
    ->Args({587, 374})
    ->Args({3840, 2000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// A whole turn of the expanded 3D view in 36 frames, written as an animated PNG (target: under
// 1.5 seconds at 1920 x 1080, the program's start included).
void RenderTurningAnimation(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (RunRender(width, height, {"--frames", "36", "--turn", "360"}) != 0)
            state.SkipWithError("orovia-render failed");
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(Output));
}
BENCHMARK(RenderTurningAnimation)
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void EncodePng3D(benchmark::State& state) {
    if (RunRender(3840, 2000) != 0) {
        state.SkipWithError("orovia-render failed");
        return;
    }
    std::ifstream in(Output, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const auto picture = gdi::DecodePng(bytes);
    if (!picture) {
        state.SkipWithError("no picture to encode");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(gdi::EncodePng(*picture));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(EncodePng3D)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
