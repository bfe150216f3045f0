#pragma once
// The coordinate range the drawing calls accept. Beyond it a call fails and draws nothing; within
// it the exact integer arithmetic of lines, polygons and blits cannot overflow.

namespace gdi::detail {

constexpr int MaxCoordinate = 1 << 28;

}  // namespace gdi::detail
