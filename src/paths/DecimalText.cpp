#include "DecimalText.h"

#include <charconv>
#include <cmath>
#include <string_view>

std::string Decimal(double value, int decimals) {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string_view number(text, static_cast<std::size_t>(written.ptr - text));
    if (number.front() == '-' && number.find_first_not_of("-0.") == std::string_view::npos)
        number.remove_prefix(1);
    return std::string(number);
}

std::string Grouped(double value) {
    const std::string digits = Decimal(std::round(value), 0);
    const std::size_t start = digits.front() == '-' ? 1 : 0;
    std::string grouped = digits.substr(0, start);
    for (std::size_t i = start; i < digits.size(); ++i) {
        if (i > start && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
