#pragma once
// How drawing on large off-screen surfaces is deferred and written band by band. The defaults
// suit the program; tests change them to compare banded drawing with drawing at once.

#include <cstddef>

namespace gdi {

struct BandedDrawing {
    // Memory device contexts whose bitmap has at least this many pixels keep their shapes and
    // draw them when the pixels are next reached; smaller ones draw at once.
    std::size_t minimumPixels = std::size_t{1} << 20;
    // Rows per band; 0 chooses from the surface's width, so that a band stays in the cache.
    int bandRows = 0;
    // Threads that share the bands; 0 uses each processor, up to eight, for a long list of shapes.
    int threads = 0;
};

BandedDrawing CurrentBandedDrawing();
void SetBandedDrawing(const BandedDrawing& settings);

// Calls kept and then drawn in bands since the program started: tests check that the bands drew.
std::size_t DeferredCallsDrawn();

}  // namespace gdi
