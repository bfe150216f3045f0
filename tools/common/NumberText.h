#pragma once
// A number typed on a command line.

#include <optional>
#include <string>

namespace orovia::tools {

// The whole text read as a plain decimal number: an optional sign, then digits with at most one
// decimal point ("-120.5", "47", ".5"), the same under every locale. Nothing for anything else
// (hexadecimal, exponents, "inf", "nan", spaces) or a number beyond the range of a double.
std::optional<double> ParseNumber(const std::string& text);

}  // namespace orovia::tools
