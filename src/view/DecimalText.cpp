#include "view/DecimalText.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>

double ReadCNumber(const char* text, char** end) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(text, end, c);
}

std::string FixedText(double value, int decimals, int width) {
    // Room for the largest double written out in full (309 digits) and the decimals asked for.
    char digits[400];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::string text = error == std::errc() ? std::string(digits, end) : std::string("?");
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}
