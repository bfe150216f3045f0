// Reading a typed position and where a position falls on a sheet.

#include "view/GoToLocation.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "terrain/GridArithmetic.h"

double ParseDecimal(const char* text) {
    // Only what a decimal number can hold: no hexadecimal, infinities or NaNs, which the C
    // library's conversion would also take.
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    bool digits = false;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p, digits = true;
    if (*p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p, digits = true;
    }
    if (!digits) return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (std::isdigit(static_cast<unsigned char>(*exponent))) {
            p = exponent;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                ++p;
        }
    }
    const std::string number(start, p);
    return std::strtod(number.c_str(), nullptr);
}

bool InMapRange(float latitude, float longitude) {
    return latitude >= 30.0f && latitude <= 50.0f && longitude > 105.0f && longitude <= 125.0f;
}

std::int16_t GridOffsetOf(std::int16_t sheetEdge, float degrees) {
    return Truncate16((sheetEdge - static_cast<double>(degrees)) * CellsPerDegree);
}
