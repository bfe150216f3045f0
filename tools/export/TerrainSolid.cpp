#include "TerrainSolid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "fileio/AtomicFile.h"
#include "terrain/GridArithmetic.h"

namespace orovia::exporting {

namespace {

static_assert(std::endian::native == std::endian::little, "STL files are little-endian");

// The mean radius of the WGS84 ellipsoid, metres.
constexpr double EarthRadius = 6371008.8;
constexpr double MetresPerDegree = EarthRadius * std::numbers::pi / 180.0;

// The walls' and the base's share of the solid: the block's outline, counter-clockwise seen from
// above (south edge west to east, east edge north, north edge west, west edge south), as
// (row, column) of each corner and edge sample once.
std::vector<std::pair<int, int>> Outline(int rows, int columns) {
    std::vector<std::pair<int, int>> outline;
    const int south = rows - 1, east = columns - 1;
    for (int c = 0; c < east; ++c)
        outline.emplace_back(south, c);
    for (int r = south; r > 0; --r)
        outline.emplace_back(r, east);
    for (int c = east; c > 0; --c)
        outline.emplace_back(0, c);
    for (int r = 0; r < south; ++r)
        outline.emplace_back(r, 0);
    return outline;
}

class Layout {
public:
    Layout(const HeightBlock& block, const SolidSize& size) : block_(block) {
        const double southLatitude = block.north - (block.rows - 1) / double{CellsPerDegree};
        const double middle = (block.north + southLatitude) / 2 * std::numbers::pi / 180.0;
        eastWestMetresPerColumn_ = MetresPerDegree * std::cos(middle) / CellsPerDegree;
        northSouthMetresPerRow_ = MetresPerDegree / CellsPerDegree;
        mmPerMetre_ = size.widthMm / ((block.columns - 1) * eastWestMetresPerColumn_);
        lowest_ = *std::min_element(block.metres.begin(), block.metres.end());
        zPerMetre_ = mmPerMetre_ * size.exaggeration;
        base_ = size.baseMm;
    }

    SolidPoint Top(int row, int column) const {
        const float metres = block_.metres[static_cast<std::size_t>(row) * block_.columns + column];
        return {X(column), Y(row), static_cast<float>(base_ + (metres - lowest_) * zPerMetre_)};
    }
    SolidPoint Bottom(int row, int column) const { return {X(column), Y(row), 0.0f}; }
    SolidPoint Middle() const { return {X(block_.columns - 1) / 2, Y(0) / 2, 0.0f}; }

private:
    float X(int column) const {
        return static_cast<float>(column * eastWestMetresPerColumn_ * mmPerMetre_);
    }
    float Y(int row) const {
        return static_cast<float>((block_.rows - 1 - row) * northSouthMetresPerRow_ * mmPerMetre_);
    }

    const HeightBlock& block_;
    double eastWestMetresPerColumn_ = 0, northSouthMetresPerRow_ = 0;
    double mmPerMetre_ = 0, zPerMetre_ = 0, base_ = 0;
    float lowest_ = 0;
};

SolidPoint Normal(const SolidTriangle& t) {
    const double ux = t.b.x - t.a.x, uy = t.b.y - t.a.y, uz = t.b.z - t.a.z;
    const double vx = t.c.x - t.a.x, vy = t.c.y - t.a.y, vz = t.c.z - t.a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length == 0) return {0, 0, 0};
    return {static_cast<float>(nx / length), static_cast<float>(ny / length),
            static_cast<float>(nz / length)};
}

void Put(std::vector<unsigned char>& bytes, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

void Put(std::vector<unsigned char>& bytes, const SolidPoint& point) {
    Put(bytes, point.x);
    Put(bytes, point.y);
    Put(bytes, point.z);
}

}  // namespace

std::vector<SolidTriangle> BuildTerrainSolid(const HeightBlock& block, const SolidSize& size) {
    const Layout layout(block, size);
    std::vector<SolidTriangle> solid;
    const auto outline = Outline(block.rows, block.columns);
    solid.reserve(static_cast<std::size_t>(block.rows - 1) * (block.columns - 1) * 2 +
                  outline.size() * 3);
    // The surface: each cell two triangles facing up.
    for (int r = 0; r + 1 < block.rows; ++r) {
        for (int c = 0; c + 1 < block.columns; ++c) {
            const SolidPoint nw = layout.Top(r, c), ne = layout.Top(r, c + 1);
            const SolidPoint sw = layout.Top(r + 1, c), se = layout.Top(r + 1, c + 1);
            solid.push_back({sw, se, ne});
            solid.push_back({sw, ne, nw});
        }
    }
    // The walls, each outline step a quad facing out, and the base as a fan facing down.
    const SolidPoint middle = layout.Middle();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto [r0, c0] = outline[i];
        const auto [r1, c1] = outline[(i + 1) % outline.size()];
        const SolidPoint b0 = layout.Bottom(r0, c0), b1 = layout.Bottom(r1, c1);
        const SolidPoint t0 = layout.Top(r0, c0), t1 = layout.Top(r1, c1);
        solid.push_back({b0, b1, t1});
        solid.push_back({b0, t1, t0});
        solid.push_back({middle, b1, b0});
    }
    return solid;
}

std::vector<unsigned char> BinaryStl(const std::vector<SolidTriangle>& triangles) {
    std::vector<unsigned char> bytes;
    bytes.reserve(84 + triangles.size() * 50);
    char header[80] = {};
    std::strncpy(header, "orovia terrain solid, millimetres", sizeof header - 1);
    bytes.insert(bytes.end(), header, header + sizeof header);
    const auto count = static_cast<std::uint32_t>(triangles.size());
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(count >> shift));
    for (const SolidTriangle& t : triangles) {
        Put(bytes, Normal(t));
        Put(bytes, t.a);
        Put(bytes, t.b);
        Put(bytes, t.c);
        bytes.push_back(0);  // no attributes
        bytes.push_back(0);
    }
    return bytes;
}

fileio::Status WriteBinaryStl(const std::string& path,
                              const std::vector<SolidTriangle>& triangles) {
    const std::vector<unsigned char> bytes = BinaryStl(triangles);
    return fileio::WriteFileAtomically(path, std::span(bytes.data(), bytes.size()));
}

}  // namespace orovia::exporting
