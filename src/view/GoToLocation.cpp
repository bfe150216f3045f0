// Reading a typed position and where a position falls on a sheet.

#include "view/GoToLocation.h"

#include <cctype>
#include <string>

#include "terrain/GridArithmetic.h"
#include "view/DecimalText.h"

double ParseDecimal(const char* text) {
    // Only what a decimal number can hold: no hexadecimal, infinities or NaNs, which the C
    // library's conversion would also take. The decimal sign may be a point or a comma, as
    // users of either convention type it; the number is then read with a point.
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    std::string number;
    if (*p == '+' || *p == '-') number += *p++;
    bool digits = false;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        number += *p++, digits = true;
    if (*p == '.' || *p == ',') {
        ++p;
        number += '.';
        while (std::isdigit(static_cast<unsigned char>(*p)))
            number += *p++, digits = true;
    }
    if (!digits) return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (std::isdigit(static_cast<unsigned char>(*exponent))) {
            number.append(p, exponent);
            p = exponent;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                number += *p++;
        }
    }
    return ReadCNumber(number.c_str());
}

bool InMapRange(float latitude, float longitude) {
    return latitude >= 30.0f && latitude <= 50.0f && longitude > 105.0f && longitude <= 125.0f;
}

std::int16_t GridOffsetOf(std::int16_t sheetEdge, float degrees) {
    return Truncate16((sheetEdge - static_cast<double>(degrees)) * CellsPerDegree);
}
