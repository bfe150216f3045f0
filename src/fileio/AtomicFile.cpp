#include "fileio/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace fileio {

namespace {

using test::ReplaceStep;

constexpr mode_t NewFileMode = 0644;
constexpr mode_t AnyoneWrites = S_IWUSR | S_IWGRP | S_IWOTH;

struct InjectedFailure {
    ReplaceStep step;
    int error;
};
std::optional<InjectedFailure> injected;

// False, with errno set, when a test asked this step to fail.
bool Allowed(ReplaceStep step) {
    if (!injected || injected->step != step) return true;
    errno = injected->error;
    injected.reset();
    return false;
}

Failure Reason(const std::string& what) {
    return Failure{what + ": " + std::strerror(errno)};
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    if (!Allowed(ReplaceStep::Write)) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool Flush(int fd) {
    return Allowed(ReplaceStep::Flush) && ::fsync(fd) == 0;
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    mode_t mode = NewFileMode;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        if ((existing.st_mode & AnyoneWrites) == 0) return Failure{path + " is read-only"};
        mode = existing.st_mode & 07777;
    }
    const std::filesystem::path target(path);
    const std::filesystem::path dir =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = Allowed(ReplaceStep::CreateTemporary) ? ::mkstemp(name.data()) : -1;
    if (fd < 0) return Reason("cannot create a temporary file in " + dir.string());

    // mkstemp makes the file private; it takes the mode of the file it replaces.
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && Flush(fd);
    const Failure writeError =
        written ? Failure{} : Reason("cannot write " + std::string(name.data()));
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(name.data());
        return written ? Reason("cannot close " + std::string(name.data())) : writeError;
    }
    if (!Allowed(ReplaceStep::Rename) || ::rename(name.data(), path.c_str()) != 0) {
        const Failure error = Reason("cannot rename the temporary file to " + path);
        ::unlink(name.data());
        return error;
    }
    return {};
}

namespace test {

void FailNextReplacement(ReplaceStep step, int error) {
    injected = InjectedFailure{step, error};
}

}  // namespace test

}  // namespace fileio
