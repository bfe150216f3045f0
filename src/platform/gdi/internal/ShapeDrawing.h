#pragma once
// The shapes' drawing on a device context's state, after the calls have checked their handle and
// arguments: what the drawing calls do at once, and what replays a deferred call.

#include "Objects.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

// `r` normalized and not empty.
void DrawRectangle(const DeviceContext& dc, const RECT& r);
// Coordinates within +-kMaxCoordinate, count >= 2.
void DrawPolygon(const DeviceContext& dc, const POINT* points, int count);
void DrawPolyline(const DeviceContext& dc, const POINT* points, int count);

// The pixels a pen of the DC can reach when it runs through the points.
RECT ReachOf(const DeviceContext& dc, const POINT* points, int count);

}  // namespace gdi::detail
