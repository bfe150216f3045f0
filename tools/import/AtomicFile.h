#pragma once
// Writing a whole file so that readers see either the old file or the complete new one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orovia::import {

// Writes `bytes` to a temporary file in the same directory as `path`, flushes it to disk and
// renames it over `path`. Returns the reason on failure, after removing the temporary file;
// `path` is then untouched.
std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               std::span<const std::uint8_t> bytes);

}  // namespace orovia::import
