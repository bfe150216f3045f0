// The printable solid: closed (every edge of two triangles, wound the same way), facing out, of
// the size its options ask, and the sea flat; on small blocks and on Mount Rainier's cell of the
// bundled data, read back from the STL file the program writes.

#include "TerrainSolid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "ExportSupport.h"
#include "ProgramRun.h"
#include "TempDirectory.h"

namespace orovia::exporting::testing {
namespace {

// A binary STL file's triangles, as its bytes give them (normals dropped).
std::vector<SolidTriangle> ReadStl(const std::vector<unsigned char>& bytes) {
    std::vector<SolidTriangle> triangles;
    if (bytes.size() < 84) return triangles;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    if (bytes.size() != 84 + std::size_t{count} * 50) return triangles;
    for (std::uint32_t i = 0; i < count; ++i) {
        float v[9];
        std::memcpy(v, bytes.data() + 84 + i * 50 + 12, sizeof v);
        triangles.push_back({{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
    }
    return triangles;
}

std::vector<unsigned char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Corner = std::tuple<float, float, float>;

Corner CornerOf(const SolidPoint& p) {
    return {p.x, p.y, p.z};
}

// What a slicer asks of a mesh: each edge runs once each way (so two triangles share it and wind
// alike), and the volume the triangles enclose is positive (they face out).
struct Closure {
    std::size_t edgesUsedOnceEachWay = 0;
    std::size_t badEdges = 0;
    double volume = 0;
};

Closure CheckClosure(const std::vector<SolidTriangle>& triangles) {
    std::map<std::pair<Corner, Corner>, int> directed;
    Closure closure;
    for (const SolidTriangle& t : triangles) {
        const Corner a = CornerOf(t.a), b = CornerOf(t.b), c = CornerOf(t.c);
        ++directed[{a, b}];
        ++directed[{b, c}];
        ++directed[{c, a}];
        // The divergence theorem: a sixth of each triangle's determinant with the origin.
        closure.volume += (double{t.a.x} * (double{t.b.y} * t.c.z - double{t.b.z} * t.c.y) -
                           double{t.a.y} * (double{t.b.x} * t.c.z - double{t.b.z} * t.c.x) +
                           double{t.a.z} * (double{t.b.x} * t.c.y - double{t.b.y} * t.c.x)) /
                          6.0;
    }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count == 1 && back != directed.end() && back->second == 1)
            ++closure.edgesUsedOnceEachWay;
        else
            ++closure.badEdges;
    }
    return closure;
}

struct Box {
    float minX = 1e9f, minY = 1e9f, minZ = 1e9f, maxX = -1e9f, maxY = -1e9f, maxZ = -1e9f;
};

Box BoxOf(const std::vector<SolidTriangle>& triangles) {
    Box box;
    for (const SolidTriangle& t : triangles) {
        for (const SolidPoint& p : {t.a, t.b, t.c}) {
            box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
            box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
            box.minZ = std::min(box.minZ, p.z), box.maxZ = std::max(box.maxZ, p.z);
        }
    }
    return box;
}

// Three rows and three columns north of 46 N, the middle sample 1,000 m above the rest at 0.
HeightBlock Peak() {
    HeightBlock block{3, 3, 46.0 + 2.0 / 60, 121.0, std::vector<float>(9, 0.0f)};
    block.metres[4] = 1000;
    return block;
}

TEST(TerrainSolidTest, IsClosedAndFacesOut) {
    const auto solid = BuildTerrainSolid(Peak(), SolidSize{});
    // 8 triangles on top, and for each of the 8 outline steps two on the wall and one below.
    EXPECT_EQ(solid.size(), 8u + 8u * 3u);
    const Closure closure = CheckClosure(ReadStl(BinaryStl(solid)));
    EXPECT_EQ(closure.badEdges, 0u);
    // Edges: 16 of the surface (12 of its grid, 4 diagonals), 8 down the walls, 8 wall
    // diagonals, 8 along the base's outline and 8 to its middle.
    EXPECT_EQ(closure.edgesUsedOnceEachWay, 2u * (16 + 8 + 8 + 8 + 8));
    EXPECT_GT(closure.volume, 0);
}

TEST(TerrainSolidTest, FlatGroundIsABoxOfTheAskedSize) {
    // Flat ground: the solid is the base alone, as wide as asked and as deep as the ground is
    // long against its width at 45.983 N, where a degree of longitude is 0.694868 of one of
    // latitude (cosine worked out apart): 150 / 0.694868 = 215.868 mm.
    HeightBlock flat{3, 3, 46.0, 121.0, std::vector<float>(9, 2500.0f)};
    const auto solid = BuildTerrainSolid(flat, SolidSize{150, 1.5, 3});
    const Box box = BoxOf(solid);
    EXPECT_FLOAT_EQ(box.minX, 0);
    EXPECT_FLOAT_EQ(box.maxX, 150);
    EXPECT_NEAR(box.maxY, 215.868, 0.001);
    EXPECT_FLOAT_EQ(box.minZ, 0);
    EXPECT_FLOAT_EQ(box.maxZ, 3);
    EXPECT_NEAR(CheckClosure(solid).volume, 150 * 215.868 * 3, 1.0);
}

TEST(TerrainSolidTest, HeightsRiseByTheHorizontalScaleTimesTheExaggeration) {
    // Two columns a minute apart at 46.017 N: 1,286.99 m of ground (a minute of the mean
    // earth's great circle, 1,853.25 m, times the cosine 0.694448) as 100 mm, so 1,000 m of
    // height rise 77.70 mm at exaggeration 1 and twice that at 2, above the 3 mm base.
    HeightBlock block{3, 2, 46.0 + 2.0 / 60, 121.0, {0, 0, 1000, 1000, 0, 0}};
    for (const double exaggeration : {1.0, 2.0}) {
        const Box box = BoxOf(BuildTerrainSolid(block, SolidSize{100, exaggeration, 3}));
        EXPECT_NEAR(box.maxZ - 3, 77.70 * exaggeration, 0.01) << exaggeration;
    }
}

TEST(TerrainSolidTest, TheSeaIsFlatAtItsLevel) {
    TempDirectory dir;
    std::vector<ElevationCode> samples = SheetOf(20);  // 2,000 ft
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < 30; ++column)
            samples[At(row, column)] = SeaCode;
    WriteMapFile("50125.dat", samples);
    const ProgramRun run = RunCommand(std::string(OROVIA_EXPORT_EXE) +
                                      " --data . --stl --bounds 125 49 124 50 --base-mm 2 "
                                      "--exaggeration 1 -o sea.stl");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto solid = ReadStl(FileBytes("sea.stl"));
    EXPECT_EQ(CheckClosure(solid).badEdges, 0u);
    // Every top corner is either at the base's top (sea level, the lowest ground) or 2,000 ft
    // (609.6 m) above it.
    const Box box = BoxOf(solid);
    std::set<float> levels;
    for (const SolidTriangle& t : solid)
        for (const SolidPoint& p : {t.a, t.b, t.c})
            if (p.z > 0) levels.insert(p.z);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_FLOAT_EQ(*levels.begin(), 2.0f);
    EXPECT_FLOAT_EQ(*levels.rbegin(), box.maxZ);
}

TEST(TerrainSolidTest, MountRainiersCellIsClosedAndOfTheAskedSize) {
    TempDirectory dir;
    const std::string data = BundledData().string();
    const ProgramRun run =
        RunCommand(std::string(OROVIA_EXPORT_EXE) + " --data " + data +
                   " --stl --bounds 122 46 121 47 --width-mm 120 -o rainier.stl");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("61 x 61 samples, 7920 triangles"));
    const auto solid = ReadStl(FileBytes("rainier.stl"));
    const Closure closure = CheckClosure(solid);
    EXPECT_EQ(closure.badEdges, 0u);
    EXPECT_GT(closure.volume, 0);
    const Box box = BoxOf(solid);
    EXPECT_FLOAT_EQ(box.maxX, 120);
    // A degree of latitude over a degree of longitude at 46.5 N: 1 / 0.688355.
    EXPECT_NEAR(box.maxY, 120 / 0.688355, 0.01);
    EXPECT_FLOAT_EQ(box.minZ, 0);
    // The summit's 10,400 ft stand well above the 3 mm base of the cell's lowest ground.
    EXPECT_GT(box.maxZ, 8);
}

}  // namespace
}  // namespace orovia::exporting::testing
