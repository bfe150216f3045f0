#include "OptionText.h"

namespace orovia::tools {

OptionText SplitAttachedValue(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos || equals == 2)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace orovia::tools
