// Showing a finished client bitmap of a 3830 x 2065 client area (a 3830 x 2110 window less its
// menu bar) on the window's opaque RGB32 image: the way a paint writes it, against the converted
// copy painted there (what a paint did before). The window system's own copy to the screen is
// not part of it; bench_key_to_picture measures the whole way to the screen.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "gdi/Bitmap.h"
#include "gdi/internal/QtImage.h"

namespace {

constexpr int Width = 3830;
constexpr int Height = 2065;

gdi::Bitmap Varied() {
    gdi::Bitmap bitmap(Width, Height);
    for (int y = 0; y < Height; ++y) {
        COLORREF* row = bitmap.Scanline(y);
        for (int x = 0; x < Width; ++x)
            row[x] = RGB(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return bitmap;
}

void ShowWrittenIn(benchmark::State& state) {
    const gdi::Bitmap bitmap = Varied();
    QImage window(3840, 2160, QImage::Format_RGB32);
    for (auto _ : state) {
        gdi::CopyIntoOpaqueImage(bitmap, QRect(0, 0, Width, Height), window, QPoint(0, 45));
        benchmark::DoNotOptimize(window.constBits());
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(ShowWrittenIn)->Unit(benchmark::kMillisecond)->UseRealTime();

void ShowConvertedCopy(benchmark::State& state) {
    const gdi::Bitmap bitmap = Varied();
    QImage window(3840, 2160, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 45), gdi::ToQImage(bitmap, QRect(0, 0, Width, Height)));
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(ShowConvertedCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
