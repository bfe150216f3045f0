#pragma once
// A parameterised case's name made from the fields of its row, so that a test keeps its name from
// build to build and can be chosen by it: letters and digits kept, any other run of characters
// one underscore, a minus sign "m", an empty text "Empty".

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace testing_names {

inline std::string NamePart(std::string_view text) {
    std::string part;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            part += c;
        else if (!part.empty() && part.back() != '_')
            part += '_';
    }
    while (!part.empty() && part.back() == '_')
        part.pop_back();
    return part.empty() ? "Empty" : part;
}

template <typename T>
std::string NamePart(T value) requires std::is_integral_v<T> {
    if (value >= 0) return std::to_string(value);
    std::string name = "m";
    name += std::to_string(-static_cast<long long>(value));
    return name;
}

}  // namespace testing_names

template <typename... Parts>
std::string CaseName(const Parts&... parts) {
    std::string name;
    ((name += name.empty() ? "" : "_", name += testing_names::NamePart(parts)), ...);
    return name;
}
