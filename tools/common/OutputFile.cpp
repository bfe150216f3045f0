#include "OutputFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fileio/AtomicFile.h"

namespace orovia::tools {

bool IsStandardOutput(const std::string& path) {
    return path == StandardOutputName;
}

fileio::Status WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (!IsStandardOutput(path)) return fileio::WriteFileAtomically(path, bytes);
    if (::isatty(STDOUT_FILENO))
        return fileio::Failure{
            "standard output is a terminal; send it to a file or a program (> or |), or name a "
            "file"};
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0)
        return fileio::Failure{std::string("cannot write standard output: ") +
                               std::strerror(errno)};
    return {};
}

}  // namespace orovia::tools
