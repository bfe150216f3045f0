#pragma once
// Decimal numbers as the program reads, shows and writes them: always with a decimal point,
// whatever language the desktop speaks (the C library's own conversions follow it, and would write
// "47,5" on a German desktop).

#include <string>

// The number at the start of `text` as the C library's strtod reads it in the C locale, whatever
// the desktop's: a decimal point, never a comma; `end` (when given) is set past what was read.
double ReadCNumber(const char* text, char** end = nullptr);

// `value` with `decimals` digits after the point, rounded to the nearest, right-aligned in at
// least `width` characters: what "%*.*f" gives in the C locale.
std::string FixedText(double value, int decimals, int width = 0);
