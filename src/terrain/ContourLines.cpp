#include "ContourLines.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// A crossing sits on one side of a cell: the side from sample (row, column) east or south.
// Two cells sharing a side share its key, which is how their pieces join.
using SideKey = std::uint64_t;

SideKey EastSide(int level, int row, int column) {
    return (static_cast<SideKey>(level) << 32) |
           static_cast<SideKey>((row * GridColumns + column) * 2);
}
SideKey SouthSide(int level, int row, int column) {
    return EastSide(level, row, column) | 1;
}

struct Piece {
    SideKey ends[2];
    ContourPoint points[2];
};

struct CellCorners {
    float northWest, northEast, southWest, southEast;
};

ContourPoint Between(float row0, float column0, float row1, float column1, float a, float b,
                     float level) {
    const float t = (level - a) / (b - a);
    return {row0 + (row1 - row0) * t, column0 + (column1 - column0) * t};
}

// The pieces of one level in one cell, each from side to side.
void CellPieces(int row, int column, const CellCorners& v, float level, int levelIndex,
                std::vector<Piece>& pieces) {
    const bool nw = v.northWest >= level, ne = v.northEast >= level;
    const bool sw = v.southWest >= level, se = v.southEast >= level;
    const auto r = static_cast<float>(row), c = static_cast<float>(column);
    struct Crossing {
        SideKey key;
        ContourPoint at;
    };
    // Sides in order around the cell: north, east, south, west.
    Crossing sides[4];
    bool crossed[4] = {nw != ne, ne != se, sw != se, nw != sw};
    if (crossed[0])
        sides[0] = {EastSide(levelIndex, row, column),
                    Between(r, c, r, c + 1, v.northWest, v.northEast, level)};
    if (crossed[1])
        sides[1] = {SouthSide(levelIndex, row, column + 1),
                    Between(r, c + 1, r + 1, c + 1, v.northEast, v.southEast, level)};
    if (crossed[2])
        sides[2] = {EastSide(levelIndex, row + 1, column),
                    Between(r + 1, c, r + 1, c + 1, v.southWest, v.southEast, level)};
    if (crossed[3])
        sides[3] = {SouthSide(levelIndex, row, column),
                    Between(r, c, r + 1, c, v.northWest, v.southWest, level)};
    const auto add = [&](int a, int b) {
        pieces.push_back(Piece{{sides[a].key, sides[b].key}, {sides[a].at, sides[b].at}});
    };
    const int count = crossed[0] + crossed[1] + crossed[2] + crossed[3];
    if (count == 2) {
        int first = -1, second = -1;
        for (int k = 0; k < 4; ++k)
            if (crossed[k]) (first < 0 ? first : second) = k;
        add(first, second);
        return;
    }
    if (count != 4) return;
    // A saddle: the bilinear surface's value at its saddle point tells whether the corners
    // above (north-west and south-east, or the other two) join through the middle.
    const float saddle = (v.northWest * v.southEast - v.northEast * v.southWest) /
                         (v.northWest + v.southEast - v.northEast - v.southWest);
    const bool middleAbove = saddle >= level;
    if (middleAbove == nw) {
        // The north-west corner's kind joins the south-east's: cut off the other two corners.
        add(0, 1);  // around the north-east corner
        add(2, 3);  // around the south-west corner
    } else {
        add(3, 0);  // around the north-west corner
        add(1, 2);  // around the south-east corner
    }
}

std::vector<Piece> AllPieces(const GroundSurface& ground, int intervalFeet) {
    std::vector<Piece> pieces;
    for (int row = 0; row + 1 < GridRows; ++row) {
        const float* north = ground.Row(row);
        const float* south = ground.Row(row + 1);
        for (int column = 0; column + 1 < GridColumns; ++column) {
            const CellCorners v{north[column], north[column + 1], south[column], south[column + 1]};
            const float low = std::min({v.northWest, v.northEast, v.southWest, v.southEast});
            const float high = std::max({v.northWest, v.northEast, v.southWest, v.southEast});
            // The levels L with low < L <= high: some corner below, some at or above.
            const int first =
                static_cast<int>(std::floor(static_cast<double>(low) / intervalFeet)) + 1;
            const int last = static_cast<int>(std::floor(static_cast<double>(high) / intervalFeet));
            for (int k = std::max(first, 1); k <= last; ++k)
                CellPieces(row, column, v, static_cast<float>(k * intervalFeet), k, pieces);
        }
    }
    return pieces;
}

// Joins the pieces that share a side into lines, each from one end (or any piece of a loop).
class Joiner {
public:
    explicit Joiner(const std::vector<Piece>& pieces) : pieces_(pieces), used_(pieces.size()) {
        bySide_.reserve(pieces.size() * 2);
        for (std::size_t k = 0; k < pieces.size(); ++k)
            for (int end = 0; end < 2; ++end) {
                auto [at, fresh] = bySide_.try_emplace(pieces[k].ends[end], Pair{});
                (fresh ? at->second.first : at->second.second) = static_cast<int>(k);
            }
    }

    std::vector<ContourLine> Lines(int intervalFeet) {
        std::vector<ContourLine> lines;
        // Open lines first, from a side that only one piece has, then the loops left.
        for (std::size_t k = 0; k < pieces_.size(); ++k)
            for (int end = 0; end < 2 && !used_[k]; ++end)
                if (Partner(pieces_[k].ends[end], static_cast<int>(k)) < 0)
                    lines.push_back(Follow(static_cast<int>(k), end, intervalFeet));
        for (std::size_t k = 0; k < pieces_.size(); ++k)
            if (!used_[k]) lines.push_back(Follow(static_cast<int>(k), 0, intervalFeet));
        return lines;
    }

private:
    struct Pair {
        int first = -1, second = -1;
    };

    int Partner(SideKey side, int piece) const {
        const Pair& pair = bySide_.at(side);
        return pair.first == piece ? pair.second : pair.first;
    }

    // The line through piece `k` entered at its end `from`.
    ContourLine Follow(int k, int from, int intervalFeet) {
        ContourLine line;
        line.feet =
            static_cast<int>(pieces_[static_cast<std::size_t>(k)].ends[0] >> 32) * intervalFeet;
        const SideKey start = pieces_[static_cast<std::size_t>(k)].ends[from];
        line.points.push_back(pieces_[static_cast<std::size_t>(k)].points[from]);
        while (k >= 0 && !used_[static_cast<std::size_t>(k)]) {
            const Piece& piece = pieces_[static_cast<std::size_t>(k)];
            used_[static_cast<std::size_t>(k)] = 1;
            const int to = 1 - from;
            line.points.push_back(piece.points[to]);
            const SideKey side = piece.ends[to];
            if (side == start) {
                line.closed = true;
                break;
            }
            const int next = Partner(side, k);
            from = next >= 0 && pieces_[static_cast<std::size_t>(next)].ends[0] == side ? 0 : 1;
            k = next;
        }
        return line;
    }

    const std::vector<Piece>& pieces_;
    std::vector<unsigned char> used_;
    std::unordered_map<SideKey, Pair> bySide_;
};

}  // namespace

std::vector<ContourLine> TraceContours(const GroundSurface& ground, int intervalFeet) {
    if (intervalFeet <= 0) return {};
    const std::vector<Piece> pieces = AllPieces(ground, intervalFeet);
    return Joiner(pieces).Lines(intervalFeet);
}

const std::vector<ContourLine>& ProgramContours(int intervalFeet) {
    static std::vector<ContourLine> lines;
    static std::uint64_t builtFor = ~std::uint64_t{0};
    static int builtInterval = -1;
    const GroundSurface& ground = ProgramGroundSurface();
    const std::uint64_t generation = ProgramElevationGrid().Generation();
    if (generation != builtFor || intervalFeet != builtInterval) {
        lines = TraceContours(ground, intervalFeet);
        builtFor = generation;
        builtInterval = intervalFeet;
    }
    return lines;
}
