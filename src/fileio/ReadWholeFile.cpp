#include "fileio/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fileio {

namespace {

Failure Reason(const std::string& what) {
    return Failure{what + ": " + std::strerror(errno)};
}

// Reads up to `limit` + 1 bytes, so that a file grown since it was examined is still caught.
Result<std::string> ReadBounded(int fd, const std::string& path, std::size_t limit) {
    std::string bytes;
    char chunk[16384];
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Reason("cannot read " + path);
        if (n == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return Failure{path + " is larger than " + std::to_string(limit) + " bytes"};
}

}  // namespace

Result<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    // Non-blocking, so that opening a pipe returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Reason("cannot open " + path);
    struct stat info {};
    Result<std::string> result = Failure{};
    if (::fstat(fd, &info) != 0)
        result = Reason("cannot examine " + path);
    else if (!S_ISREG(info.st_mode))
        result = Failure{path + " is not a regular file"};
    else if (static_cast<std::size_t>(info.st_size) > limit)
        result = Failure{path + " is larger than " + std::to_string(limit) + " bytes"};
    else
        result = ReadBounded(fd, path, limit);
    ::close(fd);
    return result;
}

}  // namespace fileio
