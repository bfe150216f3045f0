// orovia-height-check: reads the map files of one or more directories at summits and towns of
// known height and prints a Markdown table of what each reads, with the mean shortfall of the
// summits and the RMS error of the towns.
//   orovia-height-check PLACES.csv DIR...
// PLACES.csv: lines "summit|town,name,latitude N,longitude W,feet" ('#' lines and a header
// skipped). A summit reads as the highest land sample within two samples of it, a town as the
// nearest one.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ToolCommandLine.h"
#include "import/Lattice.h"
#include "import/PlacesFile.h"
#include "terrain/GridArithmetic.h"
#include "terrain/MapFileDecoder.h"

namespace {

using orovia::import::AllLatticeFiles;
using orovia::import::Place;

// The samples of every map file of a directory, across the whole lattice: row 0 at 50 N,
// column 0 at 125 W.
class Lattice {
public:
    explicit Lattice(const std::filesystem::path& dir) : codes_(Size * Size, SeaCode) {
        for (const auto& file : AllLatticeFiles()) {
            std::ifstream in(dir / file.FileName(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            const std::vector<std::uint8_t> samples = DecodeMapFileBytes(bytes);
            if (samples.size() != GridSamples) continue;
            const int row0 = (50 - file.north) * CellsPerDegree,
                      column0 = (125 - file.west) * CellsPerDegree;
            for (int r = 0; r < GridRows; ++r)
                for (int c = 0; c < GridColumns; ++c)
                    codes_[(row0 + r) * Size + column0 + c] = samples[r * GridColumns + c];
        }
    }

    // Hundreds of feet of the highest land sample within `reach` samples, -1 if none.
    int HighestNear(double latitude, double longitudeWest, int reach) const {
        const int row = static_cast<int>(std::lround((50 - latitude) * CellsPerDegree));
        const int column = static_cast<int>(std::lround((125 - longitudeWest) * CellsPerDegree));
        int best = -1;
        for (int r = row - reach; r <= row + reach; ++r)
            for (int c = column - reach; c <= column + reach; ++c)
                if (r >= 0 && c >= 0 && r < Size && c < Size && codes_[r * Size + c] < LakeCode)
                    best = std::max<int>(best, codes_[r * Size + c]);
        return best;
    }

private:
    static constexpr int Size = 1200;
    std::vector<std::uint8_t> codes_;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "orovia-height-check: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const orovia::tools::Tool tool{"orovia-height-check",
                                   "usage: orovia-height-check PLACES.csv DIR...\n"
                                   "       orovia-height-check --help | --version\n"};
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(tool, {argv + 1, argv + argc}))
        return *answered;
    if (argc < 3)
        return orovia::tools::UsageError(tool, "a places file and a directory are needed");
    const auto read = orovia::import::ReadPlacesFile(argv[1]);
    if (!read.Ok()) return Fail(read.Error());
    const std::vector<Place>& places = read.Value();
    for (int i = 2; i < argc; ++i)
        if (!std::filesystem::is_directory(argv[i]))
            return Fail(std::string(argv[i]) + ": no such directory");
    std::vector<Lattice> lattices;
    std::printf("| Place | True (ft) |");
    for (int i = 2; i < argc; ++i) {
        lattices.emplace_back(argv[i]);
        std::printf(" %s |", std::filesystem::path(argv[i]).filename().c_str());
    }
    std::printf("\n|---|---:|");
    for (std::size_t k = 0; k < lattices.size(); ++k)
        std::printf("---:|");
    std::printf("\n");
    std::vector<double> shortfall(lattices.size()), squares(lattices.size());
    int summits = 0, towns = 0;
    for (const Place& p : places) {
        std::printf("| %s%s | %.0f |", p.name.c_str(), p.summit ? "" : " (town)", p.feet);
        for (std::size_t k = 0; k < lattices.size(); ++k) {
            const int code = lattices[k].HighestNear(p.latitude, p.longitudeWest, p.summit ? 2 : 0);
            const double feet = code * 100.0;
            std::printf(" %.0f |", feet);
            if (p.summit) shortfall[k] += p.feet - feet;
            if (!p.summit) squares[k] += (feet - p.feet) * (feet - p.feet);
        }
        std::printf("\n");
        (p.summit ? summits : towns)++;
    }
    std::printf("| Summits, mean shortfall (%d) | |", summits);
    for (double s : shortfall)
        std::printf(" %.0f |", s / summits);
    std::printf("\n| Towns, RMS error (%d) | |", towns);
    for (double s : squares)
        std::printf(" %.0f |", std::sqrt(s / towns));
    std::printf("\n");
    return 0;
}
