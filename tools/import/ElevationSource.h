#pragma once
// What the composer asks of an elevation input: a height at a lattice point, and where it may
// have one.

#include "import/Lattice.h"

namespace orovia::import {

enum class SampleKind { NoValue, Sea, Land };

struct Sample {
    SampleKind kind = SampleKind::NoValue;
    double metres = 0;  // for Land
};

class ElevationSource {
public:
    virtual ~ElevationSource() = default;
    // The height at a point: sea, land with its height, or no value.
    virtual Sample SampleAt(double latitude, double longitudeWest) const = 0;
    // The area where this input may have values.
    virtual const GeoBounds& Coverage() const = 0;
};

}  // namespace orovia::import
