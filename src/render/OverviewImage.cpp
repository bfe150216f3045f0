#include "OverviewImage.h"

#include "ElevationColors.h"
#include "ReliefShading.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "terrain/ElevationGrid.h"

OverviewImage CreateOverviewImage(HDC screen) {
    OverviewImage image;
    image.surface = CreateCompatibleDC(screen);
    image.bitmap = CreateCompatibleBitmap(screen, OverviewImage::Side, OverviewImage::Side);
    image.previousBitmap = SelectObject(image.surface, image.bitmap);
    return image;
}

void ReleaseOverviewImage(OverviewImage& image) {
    if (!image.surface) return;
    // The bitmap selected back out is the picture itself.
    DeleteObject(SelectObject(image.surface, image.previousBitmap));
    DeleteDC(image.surface);
    image = OverviewImage{};
}

void RebuildOverview(HDC overview, std::int16_t band) {
    RebuildOverview(overview, band, nullptr, ReliefBlend::Igor);
}

void RebuildOverview(HDC overview, std::int16_t band, const std::uint8_t* shade,
                     ReliefBlend blend) {
    constexpr int Size = 300;
    // The stored codes, read straight from the grid: 180,000 reads per rebuild.
    const ElevationGrid& grid = ProgramElevationGrid();
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const std::int16_t c = grid.Raw(y, 2 * x);
            const std::int16_t d = grid.Raw(y, 2 * x + 1);
            if (c == MarkerCode || d == MarkerCode) {
                // Thickened up and to the left, onto a pixel the scan has passed.
                SetPixel(overview, x, y, Black);
                SetPixel(overview, x - 1, y - 1, Black);
            } else if (band == -1 || ElevationBand(c) == band) {
                SetPixel(overview, x, y, LitSample(ElevationColor(c), shade, y, 2 * x, blend));
            }
        }
    }
}
