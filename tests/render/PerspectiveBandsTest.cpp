// The 3D view drawn on an off-screen surface whose shapes are kept and drawn later in bands of
// rows, by one thread or several, gives exactly the pixels of drawing each shape at once: on the
// bundled sheet, in panels of two sizes, looking each of the four ways, with colours off and on.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "CaseName.h"
#include "RenderFixture.h"
#include "gdi/BandedDrawing.h"
#include "render/PerspectiveView.h"

namespace render::testing {
namespace {

struct BandedViewCase {
    int panelWidth;
    int panelHeight;
    ViewDirection look;
    std::int16_t colors;
};

std::string NameOf(const BandedViewCase& c) {
    return std::to_string(c.panelWidth) + "x" + std::to_string(c.panelHeight) + "Look" +
           std::to_string(static_cast<int>(c.look)) + (c.colors != 0 ? "Colors" : "Plain");
}

class PerspectiveBands : public BandedRenderTest,
                         public ::testing::WithParamInterface<BandedViewCase> {};

TEST_P(PerspectiveBands, BandsGiveThePixelsOfDrawingAtOnce) {
    const BandedViewCase& c = GetParam();
    LoadBundledSheet(50, 125);
    LayOutMainView(state, 91 + c.panelWidth, 125 + c.panelHeight);
    UpdateFocusArea(state);
    state.LookDirection = c.look;
    state.ShowColors = c.colors;
    const gdi::Bitmap atOnce = Drawn(gdi::BandedDrawing{std::numeric_limits<std::size_t>::max()});
    struct Bands {
        int rows;
        int threads;
    };
    for (const Bands bands :
         {Bands{1, 1}, Bands{3, 1}, Bands{64, 1}, Bands{1, 2}, Bands{3, 2}, Bands{64, 2}}) {
        const std::size_t drawnBefore = gdi::DeferredCallsDrawn();
        const gdi::Bitmap banded = Drawn(gdi::BandedDrawing{0, bands.rows, bands.threads});
        EXPECT_GT(gdi::DeferredCallsDrawn(), drawnBefore + 50) << "the bands drew the view";
        EXPECT_TRUE(banded == atOnce)
            << bands.rows << " rows a band, " << bands.threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, PerspectiveBands,
                         ::testing::Values(BandedViewCase{496, 249, ViewDirection::North, 0},
                                           BandedViewCase{496, 249, ViewDirection::North, 1},
                                           BandedViewCase{496, 249, ViewDirection::East, 0},
                                           BandedViewCase{496, 249, ViewDirection::East, 1},
                                           BandedViewCase{496, 249, ViewDirection::South, 0},
                                           BandedViewCase{496, 249, ViewDirection::South, 1},
                                           BandedViewCase{496, 249, ViewDirection::West, 0},
                                           BandedViewCase{496, 249, ViewDirection::West, 1},
                                           BandedViewCase{1000, 450, ViewDirection::North, 0},
                                           BandedViewCase{1000, 450, ViewDirection::South, 1}),
                         [](const ::testing::TestParamInfo<BandedViewCase>& row) {
                             return NameOf(row.param);
                         });

}  // namespace
}  // namespace render::testing
