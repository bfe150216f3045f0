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
#include <sstream>
#include <string>
#include <vector>

#include "import/Lattice.h"
#include "terrain/MapFileDecoder.h"

namespace {

using orovia::import::AllLatticeFiles;

struct Place {
    bool summit = false;
    std::string name;
    double latitude = 0, longitudeWest = 0, feet = 0;
};

std::vector<Place> ReadPlaces(const std::string& path) {
    std::vector<Place> places;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("kind,", 0) == 0) continue;
        std::istringstream fields(line);
        std::string kind, lat, lon, feet;
        Place p;
        std::getline(fields, kind, ','), std::getline(fields, p.name, ',');
        std::getline(fields, lat, ','), std::getline(fields, lon, ','), std::getline(fields, feet);
        p.summit = kind == "summit";
        p.latitude = std::stod(lat), p.longitudeWest = std::stod(lon), p.feet = std::stod(feet);
        places.push_back(p);
    }
    return places;
}

// The samples of every map file of a directory, across the whole lattice: row 0 at 50 N,
// column 0 at 125 W.
class Lattice {
public:
    explicit Lattice(const std::filesystem::path& dir) : codes_(Size * Size, SeaCode) {
        for (const auto& file : AllLatticeFiles()) {
            std::ifstream in(dir / file.fileName(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            const std::vector<std::uint8_t> samples = DecodeMapFileBytes(bytes);
            if (samples.size() != GridSamples) continue;
            const int row0 = (50 - file.north) * 60, column0 = (125 - file.west) * 60;
            for (int r = 0; r < GridRows; ++r)
                for (int c = 0; c < GridColumns; ++c)
                    codes_[(row0 + r) * Size + column0 + c] = samples[r * GridColumns + c];
        }
    }

    // Hundreds of feet of the highest land sample within `reach` samples, -1 if none.
    int HighestNear(double latitude, double longitudeWest, int reach) const {
        const int row = static_cast<int>(std::lround((50 - latitude) * 60));
        const int column = static_cast<int>(std::lround((125 - longitudeWest) * 60));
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: orovia-height-check PLACES.csv DIR...\n", stderr);
        return 2;
    }
    const std::vector<Place> places = ReadPlaces(argv[1]);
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
