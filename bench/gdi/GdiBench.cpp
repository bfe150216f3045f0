// The drawing loads of the program: the overview rebuild's 90,000 SetPixel calls, the
// topographic view's stretched copy, the 3D view's row polygons and the close-up's 3,600 boxes,
// beside one solid fill of each surface they draw on (compare with that, as machines differ).

#include <benchmark/benchmark.h>

#include <vector>

#include "MemorySurface.h"
#include "SolidFill.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

namespace {

using gdi::testing::MemorySurface;

// The floor: one solid fill of a surface of each size the loads below draw on.
void SolidFill(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    bench::FillRepeatedly(state, width, height);
}
BENCHMARK(SolidFill)
    ->Args({303, 303})
    ->Args({366, 125})
    ->Args({587, 374})
    ->Args({620, 249})
    ->Args({300, 300})
    ->Unit(benchmark::kMicrosecond);

void OverviewRebuild(benchmark::State& state) {
    MemorySurface overview(HDC{}, 303, 303);
    for (auto _ : state) {
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x)
                SetPixel(overview.Dc(), x, y, RGB(x, y, x ^ y));
        }
    }
    state.SetItemsProcessed(state.iterations() * 90000);
}
BENCHMARK(OverviewRebuild)->Unit(benchmark::kMillisecond);

void TopographicStretch(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    MemorySurface overview(HDC{}, 303, 303);
    gdi::Bitmap client(width + 91, height, 0x00FFFFFF);
    const HDC dc = gdi::CreateSurfaceDC(&client);
    for (auto _ : state) {
        StretchBlt(dc, 91, 0, width, height, overview.Dc(), 0, 0, 300, 300, SRCCOPY);
    }
    gdi::ReleaseSurfaceDC(dc);
}
// The main view's small panel (shrinking) and an expanded map (enlarging).
BENCHMARK(TopographicStretch)->Args({275, 125})->Args({496, 374})->Unit(benchmark::kMicrosecond);

// One drawing's worth of 3D-view rows: per row a connection path, 128 filled segments each with
// its own brush, and the profile.
void PerspectiveRows(benchmark::State& state) {
    MemorySurface surface(HDC{}, 620, 249);
    const HPEN line = CreatePen(PS_SOLID, 1, 0);
    std::vector<POINT> row(130);
    std::vector<POINT> previous(130);
    for (auto _ : state) {
        for (int r = 0; r < 29; ++r) {
            const int base = 83 + r * 5;
            for (int k = 0; k < 130; ++k) {
                row[static_cast<std::size_t>(k)] = POINT{62 + k * 4, base - (k * 7 + r * 3) % 23};
            }
            const HPEN oldPen = SelectObject(surface.Dc(), line);
            if (r > 0) Polyline(surface.Dc(), previous.data(), 130);
            SelectObject(surface.Dc(), HPEN{GetStockObject(NULL_PEN)});
            for (int k = 0; k + 1 < 130; ++k) {
                const HBRUSH brush = CreateSolidBrush(RGB(k, r * 8, 90));
                const HBRUSH oldBrush = SelectObject(surface.Dc(), brush);
                const POINT& a = row[static_cast<std::size_t>(k)];
                const POINT& b = row[static_cast<std::size_t>(k) + 1];
                const POINT segment[] = {a, b, {b.x, base + 5}, {a.x, base + 5}};
                Polygon(surface.Dc(), segment, 4);
                SelectObject(surface.Dc(), oldBrush);
                DeleteObject(brush);
            }
            SelectObject(surface.Dc(), line);
            Polyline(surface.Dc(), row.data(), 130);
            SelectObject(surface.Dc(), oldPen);
            previous.swap(row);
        }
    }
    DeleteObject(line);
}
BENCHMARK(PerspectiveRows)->Unit(benchmark::kMillisecond);

void CloseUpSquares(benchmark::State& state) {
    MemorySurface picture(HDC{}, 300, 300);
    for (auto _ : state) {
        for (int r = 0; r < 60; ++r) {
            for (int c = 0; c < 60; ++c) {
                const HBRUSH brush = CreateSolidBrush(RGB(r * 4, c * 4, 0));
                const HBRUSH old = SelectObject(picture.Dc(), brush);
                Rectangle(picture.Dc(), 5 * c - 1, 5 * r - 1, 5 * c + 5, 5 * r + 5);
                SelectObject(picture.Dc(), old);
                DeleteObject(brush);
            }
        }
    }
}
BENCHMARK(CloseUpSquares)->Unit(benchmark::kMillisecond);

void FocusFrameXor(benchmark::State& state) {
    gdi::Bitmap client(587, 374, 0x00808080);
    const HDC dc = gdi::CreateSurfaceDC(&client);
    const HPEN pen = CreatePen(PS_SOLID, 2, 0x00FFFFFF);
    const HPEN oldPen = SelectObject(dc, pen);
    const HBRUSH oldBrush = SelectObject(dc, HBRUSH{GetStockObject(NULL_BRUSH)});
    // XOR with white inverts what is under the frame, 0x80 becoming 0x7F, so each second pass
    // restores the grey.
    SetROP2(dc, R2_XORPEN);
    for (auto _ : state)
        Rectangle(dc, 200, 44, 258, 79);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    gdi::ReleaseSurfaceDC(dc);
}
BENCHMARK(FocusFrameXor)->Unit(benchmark::kMicrosecond);

}  // namespace
