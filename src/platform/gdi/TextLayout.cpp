#include "gdi/internal/TextLayout.h"

#include "GdiConstants.h"

namespace gdi {

RECT PlaceText(unsigned align, int x, int y, int width, const TextMetrics& metrics) {
    int left = x;
    if ((align & TA_CENTER) == TA_CENTER) {
        left = x - width / 2;
    } else if ((align & TA_RIGHT) == TA_RIGHT) {
        left = x - width;
    }
    int top = y;
    if ((align & TA_BASELINE) == TA_BASELINE) {
        top = y - metrics.ascent;
    } else if ((align & TA_BOTTOM) == TA_BOTTOM) {
        top = y - metrics.Height();
    }
    return RECT{left, top, left + width, top + metrics.Height()};
}

}  // namespace gdi
