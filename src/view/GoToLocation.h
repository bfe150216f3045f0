#pragma once
// Reading a typed position: the latitude/longitude texts as the Specify Lat/Long command takes
// them.

// The ordinary decimal reading of a text: leading blanks skipped, an optional sign, digits with an
// optional decimal point and exponent, as far as they go; 0 when no number begins the text.
double ParseDecimal(const char* text);

// Whether a typed position lies on the map: 30 to 50 N, and west of 105 W up to 125 W.
bool InMapRange(float latitude, float longitude);
