#include "win/widgets/internal/MagnificationFit.h"

#include "win/messaging/MagnificationLimits.h"

namespace win {

namespace {

ClientSize pretended;

}  // namespace

int LargestFittingMagnification(ClientSize client, FrameMargins margins, ClientSize area,
                                const std::function<int(int width)>& menuBarHeight) {
    for (int n = MaxMagnification; n > MinMagnification; --n) {
        const int width = client.width * n;
        const int outerWidth = width + margins.left + margins.right;
        const int outerHeight =
            client.height * n + menuBarHeight(width) + margins.top + margins.bottom;
        if (outerWidth <= area.width && outerHeight <= area.height) return n;
    }
    return MinMagnification;
}

ClientSize PretendedScreenArea() {
    return pretended;
}

void PretendScreenArea(ClientSize area) {
    pretended = area;
}

}  // namespace win
