#include "NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "view/DecimalText.h"

namespace orovia::tools {

std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = ReadCNumber(text.c_str(), &end);  // a decimal point in every locale
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace orovia::tools
