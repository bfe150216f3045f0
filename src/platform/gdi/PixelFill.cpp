#include "gdi/internal/PixelFill.h"

namespace gdi::detail {
namespace {

// The same loop in every version; wider registers write each block of eight in fewer stores.
void FillEachRow(COLORREF* first, std::size_t pitch, int rows, int count, COLORREF color) {
    for (int y = 0; y < rows; ++y, first += pitch)
        FillPixels(first, count, color);
}

using RowFill = void (*)(COLORREF*, std::size_t, int, int, COLORREF);

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx512f"))) void FillRowsAvx512(COLORREF* first, std::size_t pitch, int rows,
                                                       int count, COLORREF color) {
    FillEachRow(first, pitch, rows, count, color);
}

__attribute__((target("avx2"))) void FillRowsAvx2(COLORREF* first, std::size_t pitch, int rows,
                                                  int count, COLORREF color) {
    FillEachRow(first, pitch, rows, count, color);
}
#endif

// Chosen by asking the processor when first needed, not by the loader: a loader-time choice runs
// before a sanitizer's runtime is ready and cannot be instrumented.
RowFill ChooseRowFill() {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return FillRowsAvx512;
    if (__builtin_cpu_supports("avx2")) return FillRowsAvx2;
#endif
    return FillEachRow;
}

}  // namespace

void FillRows(COLORREF* first, std::size_t pitch, int rows, int count, COLORREF color) {
    static const RowFill fill = ChooseRowFill();
    fill(first, pitch, rows, count, color);
}

}  // namespace gdi::detail
