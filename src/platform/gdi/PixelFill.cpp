#include "gdi/internal/PixelFill.h"

namespace gdi::detail {

// The same stores in every version; wider registers write each block of eight in fewer of them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void FillRows(COLORREF* first, std::size_t pitch, int rows, int count, COLORREF color) {
    for (int y = 0; y < rows; ++y, first += pitch)
        FillPixels(first, count, color);
}

}  // namespace gdi::detail
