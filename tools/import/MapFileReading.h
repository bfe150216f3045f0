#pragma once
// Reading one map file from disk: its samples, or why the file cannot serve.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "fileio/Result.h"

namespace orovia::import {

// Whether `bytes` is a whole map file: codes that give exactly 300 rows of 600 samples, none
// running past the end of its row, and none cut off by the end of the file. The failure says
// where the file goes wrong.
fileio::Status CheckMapFileBytes(std::span<const std::uint8_t> bytes);

// The samples of the map file at `path` in file order, or nothing when there is no such file.
// A file that is not a regular file, cannot be read or is not a whole map file is a failure that
// names it.
fileio::Result<std::optional<std::vector<std::uint8_t>>> ReadMapFileSamples(
    const std::filesystem::path& path);

}  // namespace orovia::import
