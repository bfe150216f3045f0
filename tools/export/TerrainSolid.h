#pragma once
// A block of ground as a closed solid for 3D printing: the terrain surface on top, a flat base at
// height 0 and four walls between them. Every edge is shared by exactly two triangles, each
// triangle wound counter-clockwise seen from outside, so slicers take it as a watertight body.

#include <string>
#include <vector>

#include "fileio/Result.h"

namespace orovia::exporting {

// Heights in metres of samples one arc-minute apart, row by row from the north, west to east.
struct HeightBlock {
    int rows = 0, columns = 0;
    double north = 0;  // degrees N of the first row
    double west = 0;   // degrees W of the first column
    std::vector<float> metres;
};

struct SolidSize {
    double widthMm = 150;       // the model's east-west width
    double exaggeration = 1.5;  // heights times this against the horizontal scale
    double baseMm = 3;          // solid below the lowest point
};

struct SolidPoint {
    float x, y, z;  // millimetres: x east, y north, z up
};

struct SolidTriangle {
    SolidPoint a, b, c;  // counter-clockwise seen from outside
};

// The solid of `block` (at least two rows and two columns). The ground is laid out as seen from
// above at the block's middle latitude: a degree of latitude is a degree of the mean earth's
// great circle and a degree of longitude that times the cosine of the middle latitude; one scale
// in millimetres a metre makes the east-west extent `size.widthMm`, and the same scale times
// `size.exaggeration` raises the heights above a base `size.baseMm` thick under the lowest point.
std::vector<SolidTriangle> BuildTerrainSolid(const HeightBlock& block, const SolidSize& size);

// `triangles` as binary STL, replacing `path` whole.
fileio::Status WriteBinaryStl(const std::string& path, const std::vector<SolidTriangle>& triangles);

// The bytes of that file.
std::vector<unsigned char> BinaryStl(const std::vector<SolidTriangle>& triangles);

}  // namespace orovia::exporting
