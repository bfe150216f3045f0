#pragma once
// How far a window's client area may be magnified: each client pixel shown as a block of n x n.

constexpr int MinMagnification = 1;
constexpr int MaxMagnification = 4;
