#pragma once
// The shapes' drawing on a device context's state, after the calls have checked their handle and
// arguments: what the drawing calls do at once, and what replays a deferred call.

#include "Objects.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

// `r` normalized and not empty.
void DrawRectangle(const DeviceContext& dc, const RECT& r);
// Coordinates within +-MaxCoordinate, count >= 2; `reach`: ReachOf the points, or that clipped to
// the DC's drawable area (the caller has it already, so it is not worked out twice).
void DrawPolygon(const DeviceContext& dc, const POINT* points, int count, const RECT& reach);
void DrawPolyline(const DeviceContext& dc, const POINT* points, int count, const RECT& reach);

// The pixels a pen of the DC can reach when it runs through the points.
RECT ReachOf(const DeviceContext& dc, const POINT* points, int count);

}  // namespace gdi::detail
