#include "fileio/FileSet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "fileio/AtomicFile.h"
#include "fileio/WriteAll.h"

namespace fileio {

namespace {

constexpr mode_t AnyoneWrites = S_IWUSR | S_IWGRP | S_IWOTH;

struct InjectedFailure {
    std::size_t index;
    int error;
};
std::optional<InjectedFailure> injected;

// False, with errno set, when a test asked writing this file to fail.
bool Allowed(std::size_t index) {
    if (!injected || injected->index != index) return true;
    errno = injected->error;
    injected.reset();
    return false;
}

std::string Names(const std::vector<PendingFile>& files) {
    std::string names;
    for (std::size_t i = 0; i < files.size(); ++i)
        names += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + files[i].path;
    return names;
}

// What the umask leaves of read and write for all, the mode of a file made new.
mode_t NewFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The mode the new file takes: that of the file it replaces, or what the umask allows. Empty,
// with the reason, for a file nobody may write: the user protected it.
std::optional<mode_t> ModeFor(const std::string& path, std::string& reason) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return NewFileMode();
    if ((existing.st_mode & AnyoneWrites) == 0) {
        reason = path + " is read-only";
        return std::nullopt;
    }
    return existing.st_mode & 07777;
}

// Writes one file's temporary beside it and flushes it; its name goes into `temporary` as soon
// as it exists, so that a failure can remove it.
bool WriteTemporary(const PendingFile& file, std::size_t index, std::string& temporary,
                    std::string& reason) {
    const auto mode = ModeFor(file.path, reason);
    if (!mode) return false;
    const std::filesystem::path target(file.path);
    const std::filesystem::path dir =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string hidden = ".";  // appended, not "." + ...: GCC 12 at -O3 warns falsely on that
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (dir / hidden).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        reason = "cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    temporary = pattern;
    const bool written =
        ::fchmod(fd, *mode) == 0 && Allowed(index) && WriteAll(fd, file.bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    reason = "cannot write " + file.path + ": " + std::strerror(written ? errno : writeError);
    return false;
}

void RemoveAll(const std::vector<std::string>& temporaries) {
    for (const std::string& name : temporaries)
        if (!name.empty()) ::unlink(name.c_str());
}

}  // namespace

Status WriteFileSet(const std::vector<PendingFile>& requested) {
    // Each file is written where the single-file writer would write it: through a link to the
    // file it names, never over a pipe, a device or a directory.
    std::vector<PendingFile> files = requested;
    for (PendingFile& file : files) {
        const Result<std::string> target = TargetOfReplacement(file.path);
        if (!target.ok())
            return Failure{target.error() + "; none of " + Names(requested) + " was replaced"};
        file.path = target.value();
    }
    std::vector<std::string> temporaries(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        if (!WriteTemporary(files[i], i, temporaries[i], reason)) {
            RemoveAll(temporaries);
            return Failure{reason + "; none of " + Names(files) + " was replaced"};
        }
    }
    // Renames within a directory need no room on the disk; should one fail all the same, the
    // message says which files are new and which old.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaries[i].c_str(), files[i].path.c_str()) == 0) continue;
        const std::string reason =
            "cannot rename a temporary file to " + files[i].path + ": " + std::strerror(errno);
        RemoveAll(std::vector<std::string>(temporaries.begin() + static_cast<std::ptrdiff_t>(i),
                                           temporaries.end()));
        const std::vector<PendingFile> done(files.begin(),
                                            files.begin() + static_cast<std::ptrdiff_t>(i));
        const std::vector<PendingFile> left(files.begin() + static_cast<std::ptrdiff_t>(i),
                                            files.end());
        return Failure{reason + "; " + (done.empty() ? "none" : Names(done)) + " replaced, " +
                       Names(left) + " not"};
    }
    return {};
}

namespace test {

void FailNextFileSetWrite(std::size_t index, int error) {
    injected = InjectedFailure{index, error};
}

}  // namespace test

}  // namespace fileio
