#include "NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "view/DecimalText.h"

namespace orovia::tools {

namespace {

// An optional sign, then digits with at most one decimal point among or around them.
bool IsPlainDecimal(const std::string& text) {
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    int digits = 0, points = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            ++digits;
        else if (text[i] == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

}  // namespace

std::optional<double> ParseNumber(const std::string& text) {
    if (!IsPlainDecimal(text)) return std::nullopt;
    // from_chars reads the same under every locale; it takes no leading plus.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace orovia::tools
