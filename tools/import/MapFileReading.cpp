#include "import/MapFileReading.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "terrain/ElevationCode.h"
#include "terrain/MapCodes.h"
#include "terrain/MapFileDecoder.h"

namespace orovia::import {

namespace {

using fileio::Failure;
namespace fs = std::filesystem;

// Far more than any encoding of 180,000 samples takes; a larger file is something else.
constexpr std::uintmax_t MaxMapFileBytes = 1 << 20;

int SamplesOf(std::span<const std::uint8_t> code, mapcodes::CodeFamily family) {
    using mapcodes::CodeFamily;
    switch (family) {
        case CodeFamily::ModeSwitch:
            return 0;
        case CodeFamily::DeltaTriple:
            return 3;
        case CodeFamily::FixedRun:
            return code[1];
        case CodeFamily::ValueRun:
            return code[2];
        case CodeFamily::NibblePair:
            return 2;
        case CodeFamily::Literal:
            return 1;
    }
    return 0;
}

std::string Where(std::size_t byte) {
    return " (byte " + std::to_string(byte) + ")";
}

}  // namespace

fileio::Status CheckMapFileBytes(std::span<const std::uint8_t> bytes) {
    long samples = 0;  // before the current code, rows north to south
    bool nibbleMode = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto family = mapcodes::FamilyOf(bytes[i], nibbleMode);
        const std::size_t length = 1 + static_cast<std::size_t>(mapcodes::FollowingBytes(family));
        if (i + length > bytes.size()) return Failure{"ends inside a code" + Where(i)};
        if (family == mapcodes::CodeFamily::ModeSwitch)
            nibbleMode = bytes[i] == mapcodes::NibbleModeOn;
        const int count = SamplesOf(bytes.subspan(i, length), family);
        const long column = samples % GridColumns;
        if (count > 0 && samples >= GridSamples)
            return Failure{"holds more than " + std::to_string(GridSamples) + " samples" +
                           Where(i)};
        if (column + count > GridColumns)
            return Failure{"has a code running past the end of row " +
                           std::to_string(samples / GridColumns) + Where(i)};
        samples += count;
        i += length;
    }
    if (samples < GridSamples)
        return Failure{"ends after " + std::to_string(samples) + " of " +
                       std::to_string(GridSamples) + " samples"};
    return {};
}

fileio::Result<std::optional<std::vector<std::uint8_t>>> ReadMapFileSamples(const fs::path& path) {
    const std::string name = path.string();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return std::optional<std::vector<std::uint8_t>>{};
    if (error) return Failure{name + ": cannot be read (" + error.message() + ")"};
    if (!fs::is_regular_file(status)) return Failure{name + ": is not a regular file"};
    if (fs::file_size(path, error) > MaxMapFileBytes)
        return Failure{name + ": is too large to be a map file"};

    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{name + ": cannot be read (" + std::strerror(errno) + ")"};
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (in.bad()) return Failure{name + ": cannot be read (" + std::strerror(errno) + ")"};
    if (auto whole = CheckMapFileBytes(bytes); !whole.Ok())
        return Failure{name + ": is not a whole map file: it " + whole.Error()};
    return std::optional{DecodeMapFileBytes(bytes)};
}

}  // namespace orovia::import
