// State and national borders lie in the bundled grid as lines of marker samples. The 3D view
// across a border must show the land the border crosses and nothing more: drawn from the grid as
// it is, and drawn from the same grid with each marker replaced by the ground beside it in its
// column, the two pictures may differ only where the border's own rows are drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "render/PerspectiveGeometry.h"
#include "render/PerspectiveView.h"

namespace render::testing {
namespace {

struct BorderCase {
    double latitude;   // the border, degrees N
    double longitude;  // where the view looks at it, degrees W
    int widthMiles;
};

std::string NameOf(const BorderCase& c) {
    return "At" + std::to_string(static_cast<int>(c.latitude)) + "N" +
           std::to_string(static_cast<int>(c.longitude)) + "W" + std::to_string(c.widthMiles) +
           "Miles";
}

using Codes = std::array<ElevationCode, GridSamples>;

ElevationCode CodeAt(const Codes& codes, int row, int column) {
    if (!ElevationGrid::Contains(column, row)) return 0;
    return codes[static_cast<std::size_t>(column * GridRows + row)];
}

// The height a code stands for, as the views read special codes.
int HeightOf(ElevationCode code) {
    switch (code) {
        case LakeCode:
            return 42;
        case GreyCode:
            return 1;
        case SeaCode:
            return 0;
        default:
            return code;
    }
}

// Each marker replaced by the nearest sample of its own column that is not one, north first.
Codes WithoutMarkers(const Codes& codes) {
    Codes ground = codes;
    for (int column = 0; column < GridColumns; ++column) {
        for (int row = 0; row < GridRows; ++row) {
            if (CodeAt(codes, row, column) != MarkerCode) continue;
            for (int d = 1; d < GridRows; ++d) {
                const int candidates[] = {row - d, row + d};
                const auto real =
                    std::find_if(std::begin(candidates), std::end(candidates), [&](int r) {
                        return r >= 0 && r < GridRows && CodeAt(codes, r, column) != MarkerCode;
                    });
                if (real == std::end(candidates)) continue;
                ground[static_cast<std::size_t>(column * GridRows + row)] =
                    CodeAt(codes, *real, column);
                break;
            }
        }
    }
    return ground;
}

void Store(const Codes& codes) {
    for (int column = 0; column < GridColumns; ++column)
        for (int row = 0; row < GridRows; ++row)
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                         CodeAt(codes, row, column));
}

// A part of the client where a border sample may change the picture.
struct Box {
    int left, top, right, bottom;  // inclusive
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Grid rows and columns either side of a sample whose ground a border sample may take.
constexpr int Reach = 3;

class BorderWalls : public RenderTest, public ::testing::WithParamInterface<BorderCase> {
protected:
    static constexpr int ClientWidth = 987;
    static constexpr int ClientHeight = 525;
    float verticalScale = 0.0f;  // as the last drawing used it

    void SetUp() override {
        RenderTest::SetUp();
        LayOutMainView(state, ClientWidth, ClientHeight);
        OpenClient(ClientWidth, ClientHeight);
        state.ShowColors = 1;
        state.ShowCities = 0;
        state.AutoScale = 0;
        state.Exaggeration = 10;
    }

    void LookAt(const BorderCase& c) {
        TempDirectory data;
        TempDirectory::CopyBundledData();
        ChooseSheet(static_cast<std::int16_t>(c.latitude), static_cast<std::int16_t>(c.longitude),
                    state.CandidateLatitude, state.CandidateLongitude, state.Slots);
        state.SheetLatitude = state.CandidateLatitude;
        state.SheetLongitude = state.CandidateLongitude;
        DecodeSheetFiles(state.Slots);
        // Grid cells from the sheet's north and west edges, one a minute.
        state.FocusRow = static_cast<std::int16_t>((state.SheetLatitude - c.latitude) * 60);
        state.FocusColumn = static_cast<std::int16_t>((state.SheetLongitude - c.longitude) * 60);
        state.FocusWidthMiles = static_cast<std::int16_t>(c.widthMiles);
        UpdateFocusArea(state);
    }

    // Whether a drawn row of the view reads a marker.
    bool ReadsAMarker(const Codes& codes) const {
        const Rect16& panel = state.View3DRect;
        const auto frame = perspective::FrameOf(panel.right - panel.left, panel.bottom - panel.top);
        const auto steps =
            perspective::StepsOf(*frame, state.FocusWidthCells, state.FocusHeightCells);
        int gridRow = state.FocusRect.top;
        for (const perspective::Row& row :
             perspective::RowsOf(*frame, *steps, state.FocusWidthCells)) {
            for (int k = 0; k < row.samples; ++k)
                if (CodeAt(codes, gridRow, state.FocusRect.left + k * steps->columnStep) ==
                    MarkerCode)
                    return true;
            gridRow += steps->rowStep;
        }
        return false;
    }

    std::vector<COLORREF> Draw() {
        OpenClient(ClientWidth, ClientHeight);
        verticalScale = Draw3DView(dc, state);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < ClientHeight; ++y)
            for (int x = 0; x < ClientWidth; ++x)
                pixels.push_back(client.Pixel(x, y));
        return pixels;
    }

    // Around each segment of a drawn row that reads a marker: from the highest ground near it,
    // raised from the base line of the row behind, down to where the row's strip ends, and
    // across the samples at its ends in this row and the rows either side, which connection
    // lines join to them.
    std::vector<Box> BorderBoxes(const Codes& codes, const Codes& ground) const {
        const Rect16& panel = state.View3DRect;
        const auto frame = perspective::FrameOf(panel.right - panel.left, panel.bottom - panel.top);
        const auto steps =
            perspective::StepsOf(*frame, state.FocusWidthCells, state.FocusHeightCells);
        const auto scale100 = Truncate(verticalScale * 100.0);
        const int shift = panel.left - Truncate(frame->width / 10.0);
        const std::vector<perspective::Row> rows =
            perspective::RowsOf(*frame, *steps, state.FocusWidthCells);
        const int reachRows = std::max<int>(Reach, steps->rowStep);
        std::vector<Box> boxes;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const perspective::Row& row = rows[j];
            const perspective::Row& behind = rows[j == 0 ? 0 : j - 1];
            const perspective::Row& before = rows[std::min(j + 1, rows.size() - 1)];
            const int gridRow = state.FocusRect.top + static_cast<int>(j) * steps->rowStep;
            const auto columnOf = [&](int k) {
                return state.FocusRect.left + k * steps->columnStep;
            };
            for (int k = 0; k < row.samples; ++k) {
                const bool border =
                    CodeAt(codes, gridRow, columnOf(k)) == MarkerCode ||
                    (k > 0 && CodeAt(codes, gridRow, columnOf(k - 1)) == MarkerCode);
                if (!border) continue;
                int highest = 0;
                for (int r = gridRow - reachRows; r <= gridRow + reachRows; ++r)
                    for (int c = columnOf(k - 1) - Reach; c <= columnOf(k) + Reach; ++c)
                        highest = std::max(highest, HeightOf(CodeAt(ground, r, c)));
                const int first = std::max(k - 1, 0);
                const int left =
                    std::min({perspective::SampleX(row, first), perspective::SampleX(behind, first),
                              perspective::SampleX(before, first)});
                const int right =
                    std::max({perspective::SampleX(row, k), perspective::SampleX(behind, k),
                              perspective::SampleX(before, k)});
                const auto top =
                    perspective::SampleY(behind, scale100, static_cast<std::int16_t>(highest));
                boxes.push_back({shift + left - 1, panel.top + top - 1, shift + right + 1,
                                 panel.top + row.nextBase});
            }
        }
        return boxes;
    }
};

TEST_P(BorderWalls, DifferFromTheGroundBesideOnlyOnTheBordersRows) {
    const BorderCase& c = GetParam();
    LookAt(c);
    const Codes codes = ProgramElevationGrid().Codes();
    // Where the view draws every other grid row and passes over the border's, a row further
    // south puts it on a drawn row.
    if (!ReadsAMarker(codes)) {
        state.FocusRow = static_cast<std::int16_t>(state.FocusRow + 1);
        UpdateFocusArea(state);
    }
    const Codes ground = WithoutMarkers(codes);

    const std::vector<COLORREF> withBorders = Draw();
    ResetShadingPrevious();
    Store(ground);
    const std::vector<COLORREF> withoutBorders = Draw();
    const std::vector<Box> boxes = BorderBoxes(codes, ground);
    ASSERT_FALSE(boxes.empty()) << "the view reads no marker: the border is not in it";

    int outside = 0;
    std::string first;
    for (int y = 0; y < ClientHeight; ++y) {
        for (int x = 0; x < ClientWidth; ++x) {
            const auto i = static_cast<std::size_t>(y * ClientWidth + x);
            if (withBorders[i] == withoutBorders[i]) continue;
            if (std::any_of(boxes.begin(), boxes.end(),
                            [x, y](const Box& box) { return box.Holds(x, y); }))
                continue;
            if (outside++ == 0)
                first.append("(")
                    .append(std::to_string(x))
                    .append(", ")
                    .append(std::to_string(y))
                    .append(")");
        }
    }
    EXPECT_EQ(outside, 0) << "pixels differ away from the border's samples, the first at " << first;
}

INSTANTIATE_TEST_SUITE_P(
    Borders, BorderWalls,
    ::testing::Values(
        BorderCase{42.0, 117.0, 30}, BorderCase{42.0, 117.0, 100}, BorderCase{42.0, 117.0, 300},
        BorderCase{46.0, 118.3, 30}, BorderCase{46.0, 118.3, 100}, BorderCase{46.0, 118.3, 300},
        BorderCase{49.0, 117.0, 30}, BorderCase{49.0, 117.0, 100}, BorderCase{49.0, 117.0, 300},
        BorderCase{37.0, 111.5, 30}, BorderCase{37.0, 111.5, 100}, BorderCase{37.0, 111.5, 300},
        BorderCase{41.0, 108.0, 30}, BorderCase{41.0, 108.0, 100}, BorderCase{41.0, 108.0, 300}),
    [](const auto& param) { return NameOf(param.param); });

}  // namespace
}  // namespace render::testing
