#pragma once
// The floor any drawing of a size pays: one solid fill of a surface that large, with the pixels
// written (a fill of a whole surface is only written out when a pixel is next read). The
// benchmarks report their times over it as "x_fill".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "gdi/Bitmap.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

namespace bench {

inline void FillOnce(HDC dc, int width, int height) {
    const HBRUSH brush = CreateSolidBrush(0x00C0C0C0);
    const HBRUSH oldBrush = SelectObject(dc, brush);
    const HPEN oldPen = SelectObject(dc, HPEN{GetStockObject(NULL_PEN)});
    Rectangle(dc, 0, 0, width, height);
    benchmark::DoNotOptimize(GetPixel(dc, 0, 0));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

// The benchmark loop of one solid fill of a width x height surface, again and again.
inline void FillRepeatedly(benchmark::State& state, int width, int height) {
    gdi::Bitmap surface(width, height);
    const HDC dc = gdi::CreateSurfaceDC(&surface);
    for (auto _ : state)
        FillOnce(dc, width, height);
    gdi::ReleaseSurfaceDC(dc);
}

// Milliseconds of one fill of a width x height surface: the best of `rounds`.
inline double FillMilliseconds(int width, int height, int rounds = 20) {
    using Clock = std::chrono::steady_clock;
    gdi::Bitmap surface(width, height);
    const HDC dc = gdi::CreateSurfaceDC(&surface);
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        FillOnce(dc, width, height);
        benchmark::ClobberMemory();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    gdi::ReleaseSurfaceDC(dc);
    return best;
}

// The machine is shared: cases run five times and report the fastest beside the median.
inline double Fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

}  // namespace bench
