#include "fileio/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fileio {

namespace {

Failure Reason(const std::string& what) {
    return Failure{what + ": " + std::strerror(errno)};
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target(path);
    const std::filesystem::path dir =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Reason("cannot create a temporary file in " + dir.string());

    // mkstemp makes the file private; a map file is an ordinary data file.
    const bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const Failure writeError =
        written ? Failure{} : Reason("cannot write " + std::string(name.data()));
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(name.data());
        return written ? Reason("cannot close " + std::string(name.data())) : writeError;
    }
    if (::rename(name.data(), path.c_str()) != 0) {
        const Failure error = Reason("cannot rename the temporary file to " + path);
        ::unlink(name.data());
        return error;
    }
    return {};
}

}  // namespace fileio
