#pragma once
// Reading a typed position, the latitude/longitude texts as the Specify Lat/Long command takes
// them, and where a position falls on a sheet.

#include <cstdint>

// The ordinary decimal reading of a text: leading blanks skipped, an optional sign, digits with an
// optional decimal point or decimal comma and exponent, as far as they go; 0 when no number
// begins the text. The same under every locale.
double ParseDecimal(const char* text);

// Whether a typed position lies on the map: 30 to 50 N, and west of 105 W up to 125 W.
bool InMapRange(float latitude, float longitude);

// Grid rows from a sheet's north edge (whole degrees N) down to a latitude, or grid columns from
// its west edge to a longitude (degrees W), truncated as the focus centre takes them. Single
// precision shows through: 49.9 N lies 5 rows below 50 N, not 6.
std::int16_t GridOffsetOf(std::int16_t sheetEdge, float degrees);
