#include "PerspectiveView.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "CityLabels.h"
#include "ElevationColors.h"
#include "PerspectiveGeometry.h"
#include "PerspectiveWalk.h"
#include "Readouts.h"
#include "ReliefShading.h"
#include "TurnedWalk.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GroundSurface.h"
#include "view/ViewHeading.h"
#include "win/widgets/Cursor.h"

namespace {

using perspective::Frame;
using perspective::Row;
using perspective::Steps;

// A pen or brush made for one drawing step: selected for the step, then deselected and deleted.
template <class Handle>
class StepObject {
public:
    StepObject(HDC dc, Handle object)
        : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
    ~StepObject() {
        SelectObject(dc_, previous_);
        DeleteObject(object_);
    }
    StepObject(const StepObject&) = delete;
    StepObject& operator=(const StepObject&) = delete;

private:
    HDC dc_;
    Handle object_;
    Handle previous_;
};

StepObject<HPEN> LinePen(HDC dc, COLORREF color) {
    return StepObject<HPEN>(dc, CreatePen(PS_SOLID, 1, color));
}

StepObject<HBRUSH> SolidBrush(HDC dc, COLORREF color) {
    return StepObject<HBRUSH>(dc, CreateSolidBrush(color));
}

// One row on the surface: its samples and, after them, the two corners that close its strip
// along the next base line. Sized to the row, however wide the panel.
struct RowPoints {
    std::vector<POINT> points;
    std::vector<COLORREF> colors;     // colours option on: each sample's colour
    std::vector<std::int16_t> codes;  // colours option off: each sample's raw code
    int samples = 0;
};

// A grid cell, moved in 16-bit steps as the view's positions are.
struct Cell {
    std::int16_t row;
    std::int16_t column;

    Cell Moved(perspective::CellStep step, int times) const {
        return {static_cast<std::int16_t>(row + step.rows * times),
                static_cast<std::int16_t>(column + step.columns * times)};
    }
};

// Reads a row's samples left to right as ground (which moves the grid's carry value and,
// in shading-only mode, the previous shade) and places them on the surface.
void ReadRow(const Row& row, Cell first, perspective::CellStep sampleStep, std::int32_t scale100,
             bool colors, RowPoints& out) {
    out.points.clear();
    out.colors.clear();
    out.codes.clear();
    for (int k = 0; k < row.samples; ++k) {
        const Cell cell = first.Moved(sampleStep, k);
        const std::int16_t gridRow = cell.row;
        const std::int16_t column = cell.column;
        const std::int16_t e = GetGroundElevation(gridRow, column);
        out.points.push_back(POINT{Wrap16(perspective::SampleX(row, k)),
                                   Wrap16(perspective::SampleY(row, scale100, e))});
        if (colors) {
            // A lake reads as 42 and keeps the water colour an ordinary 42 would not have.
            const bool lake = e == 42 && GetElevation(gridRow, column, 0) == LakeCode;
            const COLORREF color = ElevationColor(e);
            out.colors.push_back(lake ? WaterColor : color);
        } else {
            out.codes.push_back(GetElevation(gridRow, column, 0));
        }
    }
    out.samples = row.samples;
    out.points.push_back(POINT{Wrap16(Truncate(row.right)), Wrap16(row.nextBase)});
    out.points.push_back(POINT{Wrap16(Truncate(row.left)), Wrap16(row.nextBase)});
}

// With the hillshade on, each sample's colour lit by its shade, as the map lights it.
void LightRow(const MainWindowState& state, Cell first, perspective::CellStep sampleStep,
              RowPoints& row) {
    const std::uint8_t* shade = ReliefShade(state);
    if (!shade) return;
    for (int k = 0; k < row.samples; ++k) {
        const Cell cell = first.Moved(sampleStep, k);
        COLORREF& color = row.colors[static_cast<std::size_t>(k)];
        color = LitSample(color, shade, cell.row, cell.column, state.Blend);
    }
}

// The same for a turned row, each point lit by the shade of the sample nearest it.
void LightTurnedRow(const MainWindowState& state, perspective::GridPoint first,
                    perspective::GridPoint step, RowPoints& row) {
    const std::uint8_t* shade = ReliefShade(state);
    if (!shade) return;
    for (int k = 0; k < row.samples; ++k) {
        const double r = first.row + step.row * k;
        const double c = first.column + step.column * k;
        if (!(r >= 0.0 && c >= 0.0)) continue;  // off the sheet: nothing to light
        COLORREF& color = row.colors[static_cast<std::size_t>(k)];
        color = LitSample(color, shade, static_cast<int>(r + 0.5), static_cast<int>(c + 0.5),
                          state.Blend);
    }
}

// A point of a turned row: the ground's height there, in hundreds of feet, and the code of the
// sample nearest it, which tells water. Off the grid the ground is flat at 0 with no code, as a
// quarter view reads cells beyond the sheet.
struct TurnedSample {
    double hundreds;
    ElevationCode code;
};

TurnedSample SampleAt(const GroundSurface& ground, perspective::GridPoint at) {
    const bool onGrid =
        at.row >= 0.0 && at.row <= GridRows - 1 && at.column >= 0.0 && at.column <= GridColumns - 1;
    if (!onGrid) return {0.0, ElevationCode{0}};
    const auto nearestRow = static_cast<int>(at.row + 0.5);
    const auto nearestColumn = static_cast<int>(at.column + 0.5);
    return {ground.FeetAt(at.row, at.column) / 100.0, ground.CodeAt(nearestRow, nearestColumn)};
}

// Reads a turned row's points left to right (in shading-only mode each colour moves the previous
// shade, as in a quarter view) and places them on the surface.
void ReadTurnedRow(const Row& row, const GroundSurface& ground, perspective::GridPoint first,
                   perspective::GridPoint step, std::int32_t scale100, bool colors,
                   RowPoints& out) {
    out.points.clear();
    out.colors.clear();
    out.codes.clear();
    for (int k = 0; k < row.samples; ++k) {
        const TurnedSample sample =
            SampleAt(ground, {first.row + step.row * k, first.column + step.column * k});
        const std::int32_t y = Truncate((row.base100 - scale100 * sample.hundreds) / 100.0);
        out.points.push_back(POINT{Wrap16(perspective::SampleX(row, k)), Wrap16(y)});
        if (colors) {
            out.colors.push_back(
                sample.code == LakeCode ? WaterColor : ElevationColor(Truncate16(sample.hundreds)));
        } else {
            out.codes.push_back(sample.code);
        }
    }
    out.samples = row.samples;
    out.points.push_back(POINT{Wrap16(Truncate(row.right)), Wrap16(row.nextBase)});
    out.points.push_back(POINT{Wrap16(Truncate(row.left)), Wrap16(row.nextBase)});
}

// Joins each sample to the one of the same column behind it, in one path that zig-zags along
// the two rows, before this row's fill hides what lies behind its terrain.
void DrawConnections(HDC surface, COLORREF color, const RowPoints& current,
                     const RowPoints& previous, std::vector<POINT>& path) {
    const int count = std::min(current.samples, previous.samples);
    path.clear();
    for (int j = 0; j < count; ++j) {
        const POINT here = current.points[static_cast<std::size_t>(j)];
        const POINT behind = previous.points[static_cast<std::size_t>(j)];
        path.push_back(j % 2 == 0 ? here : behind);
        path.push_back(j % 2 == 0 ? behind : here);
    }
    const auto pen = LinePen(surface, color);
    Polyline(surface, path.data(), static_cast<int>(path.size()));
}

// Without colours: the strip in the land colour with a black outline, then water marks on the
// sea and lake samples (never on the last sample).
void FillPlainStrip(HDC surface, const MainWindowState& state, const RowPoints& row,
                    const Row& geometry) {
    {
        const auto pen = LinePen(surface, state.LineColor);
        const auto brush = SolidBrush(surface, state.LandFillColor);
        Polygon(surface, row.points.data(), row.samples + 2);
    }
    const int half = Truncate(geometry.spacing / 2.0 + 1.0);
    const int bottom = Wrap16(geometry.nextBase);
    const auto water = SolidBrush(surface, WaterColor);  // with the surface's own pen
    for (int i = 0; i + 1 < row.samples; ++i) {
        const std::int16_t code = row.codes[static_cast<std::size_t>(i)];
        if (code != SeaCode && code != LakeCode) continue;
        const POINT p = row.points[static_cast<std::size_t>(i)];
        Rectangle(surface, p.x - half, p.y, p.x + half, bottom);
    }
}

// With colours: each segment filled down to the next base line in its western sample's colour,
// without outline; the last sample's colour is not used.
void FillColoredStrip(HDC surface, const RowPoints& row, const Row& geometry) {
    const int bottom = Wrap16(geometry.nextBase);
    const HPEN previousPen = SelectObject(surface, HPEN{GetStockObject(NULL_PEN)});
    for (int i = 0; i + 1 < row.samples; ++i) {
        const POINT a = row.points[static_cast<std::size_t>(i)];
        const POINT b = row.points[static_cast<std::size_t>(i) + 1];
        const POINT segment[] = {a, b, POINT{b.x, bottom}, POINT{a.x, bottom}};
        const auto brush = SolidBrush(surface, row.colors[static_cast<std::size_t>(i)]);
        Polygon(surface, segment, 4);
    }
    SelectObject(surface, previousPen);
}

void DrawProfile(HDC surface, COLORREF color, const RowPoints& row) {
    const auto pen = LinePen(surface, color);
    Polyline(surface, row.points.data(), row.samples);
}

// The front row's strip painted over in the background colour: its profile stays as the block's
// black front edge.
void DrawFrontStrip(HDC surface, const MainWindowState& state, const RowPoints& row) {
    if (row.samples == 0) return;
    const auto pen = LinePen(surface, state.LineColor);
    const auto brush = SolidBrush(surface, state.BackgroundColor);
    Polygon(surface, row.points.data(), row.samples + 2);
}

// The rows back to front, each strip drawn over what lies behind it. `readRow` reads the samples
// of each row in turn.
template <class ReadRow>
void DrawRows(HDC surface, const MainWindowState& state, const std::vector<Row>& rows,
              ReadRow readRow) {
    const bool colors = state.ShowColors != 0;
    RowPoints current;
    RowPoints previous;
    std::vector<POINT> path;
    bool first = true;
    for (const Row& row : rows) {
        readRow(row, current);
        if (!first) DrawConnections(surface, state.LineColor, current, previous, path);
        if (colors) {
            FillColoredStrip(surface, current, row);
        } else {
            FillPlainStrip(surface, state, current, row);
        }
        DrawProfile(surface, state.LineColor, current);
        std::swap(current, previous);
        first = false;
    }
    DrawFrontStrip(surface, state, previous);
}

// Looking along a quarter direction: grid cells, read as the view has always read them.
void DrawQuarterRows(HDC surface, const MainWindowState& state, const Frame& frame,
                     const Steps& steps, const perspective::SampleWalk& walk,
                     std::int32_t scale100) {
    const bool colors = state.ShowColors != 0;
    const perspective::CellStep sampleStep{walk.alongRow.rows * steps.columnStep,
                                           walk.alongRow.columns * steps.columnStep};
    const perspective::CellStep rowStep{walk.towardFront.rows * steps.rowStep,
                                        walk.towardFront.columns * steps.rowStep};
    Cell rowStart{walk.backRow, walk.backColumn};
    DrawRows(surface, state, perspective::RowsOf(frame, steps, walk.acrossCells),
             [&](const Row& row, RowPoints& out) {
                 ReadRow(row, rowStart, sampleStep, scale100, colors, out);
                 if (colors) LightRow(state, rowStart, sampleStep, out);
                 rowStart = rowStart.Moved(rowStep, 1);
             });
}

// Looking between them: each row's points evenly along its line, heights read between samples.
void DrawTurnedRows(HDC surface, const MainWindowState& state, const Frame& frame,
                    const Steps& steps, const perspective::TurnedWalk& walk,
                    std::int32_t scale100) {
    const bool colors = state.ShowColors != 0;
    const GroundSurface& ground = ProgramGroundSurface();
    const perspective::GridPoint sampleStep{walk.alongRow.row * steps.columnStep,
                                            walk.alongRow.column * steps.columnStep};
    const perspective::GridPoint rowStep{walk.towardFront.row * steps.rowStep,
                                         walk.towardFront.column * steps.rowStep};
    int index = 0;
    DrawRows(surface, state, perspective::RowsOf(frame, steps, walk.acrossCells),
             [&](const Row& row, RowPoints& out) {
                 const perspective::GridPoint first{walk.back.row + rowStep.row * index,
                                                    walk.back.column + rowStep.column * index};
                 ReadTurnedRow(row, ground, first, sampleStep, scale100, colors, out);
                 if (colors) LightTurnedRow(state, first, sampleStep, out);
                 ++index;
             });
}

// Composes the picture off screen, 1.25 times the panel's width, and copies the middle of it into
// the panel: the front rows, wider than the panel, are cut off evenly on both sides.
template <class DrawAllRows>
void DrawOffScreen(HDC dc, const MainWindowState& state, const Frame& frame,
                   DrawAllRows drawAllRows) {
    const int width = Truncate(frame.width);
    const int height = Truncate(frame.height);
    const HDC surface = CreateCompatibleDC(dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    if (!surface || !bitmap) {
        if (bitmap) DeleteObject(bitmap);
        if (surface) DeleteDC(surface);
        return;
    }
    const HBITMAP keptBitmap = SelectObject(surface, bitmap);
    DrawBox(surface, Black, state.BackgroundColor, 0, 0, width, height);
    drawAllRows(surface);
    const Rect16& panel = state.View3DRect;
    BitBlt(dc, panel.left, panel.top, width, height, surface, Truncate(frame.width / 10.0), 0,
           SRCCOPY);
    SelectObject(surface, keptBitmap);
    DeleteObject(bitmap);
    DeleteDC(surface);
}

// Scales heights from five samples only (the focus area's corners and centre, in that order) and
// shows the new exaggeration.
void AutoScale(HDC dc, MainWindowState& state) {
    const Rect16& focus = state.FocusRect;
    const std::int16_t samples[] = {
        GetGroundElevation(focus.top, focus.left), GetGroundElevation(focus.top, focus.right),
        GetGroundElevation(focus.bottom, focus.right), GetGroundElevation(focus.bottom, focus.left),
        GetGroundElevation(state.FocusRow, state.FocusColumn)};
    const std::int16_t highest = *std::max_element(std::begin(samples), std::end(samples));
    state.Exaggeration = perspective::AutoExaggeration(state.FocusWidthMiles, highest);
    DrawFocusReadout(dc, state);
}

}  // namespace

float Draw3DView(HDC dc, MainWindowState& state) {
    const Rect16& panel = state.View3DRect;
    const auto frame = perspective::FrameOf(panel.right - panel.left, panel.bottom - panel.top);
    if (!frame) return 0.0f;
    const bool turned = state.LookTurn > 0.0;
    // Looking east or west the focus area's columns are the rows: its width and height swap.
    const auto walk = perspective::WalkOf(state.LookDirection, state.FocusRect,
                                          state.FocusWidthCells, state.FocusHeightCells);
    perspective::TurnedWalk turnedWalk{};
    if (turned && state.FocusWidthCells > 0 && state.FocusHeightCells > 0)
        turnedWalk = perspective::TurnedWalkOf(DegreesOf({state.LookDirection, state.LookTurn}),
                                               state.FocusRect, state.FocusWidthCells,
                                               state.FocusHeightCells);
    const auto steps =
        turned ? perspective::StepsOf(*frame, turnedWalk.acrossCells, turnedWalk.deepCells)
               : perspective::StepsOf(*frame, walk.acrossCells, walk.deepCells);
    if (!steps) return 0.0f;

    const bool showProgress = state.Drifting == 0 && state.Turning == 0;
    HCURSOR keptCursor;
    if (showProgress) keptCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    if (state.AutoScale) AutoScale(dc, state);
    const float verticalScale =
        perspective::VerticalScaleOf(*frame, state.FocusWidthMiles, state.Exaggeration);
    const std::int32_t scale100 = Truncate(verticalScale * 100.0);
    if (showProgress) ShowStatus(dc, "updating", "  3D view...");

    DrawOffScreen(dc, state, *frame, [&](HDC surface) {
        if (turned) {
            DrawTurnedRows(surface, state, *frame, *steps, turnedWalk, scale100);
        } else {
            DrawQuarterRows(surface, state, *frame, *steps, walk, scale100);
        }
    });
    DrawBox(dc, Black, 0, state.View3DRect);
    if (state.ShowCities) DrawCityLabelsOn3DView(dc, state, verticalScale);

    if (showProgress) {
        ShowStatus(dc, " ", " ");
        SetCursor(keptCursor);
    }
    return verticalScale;
}
