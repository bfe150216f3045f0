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

// The mode of the file `path` replaces, which the new file keeps; nothing for a new file, which
// takes what the umask allows. False, with the reason, for a file nobody may write: the user
// protected it.
bool KeptModeOf(const std::string& path, std::optional<mode_t>& kept, std::string& reason) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return true;
    if ((existing.st_mode & AnyoneWrites) == 0) {
        reason = path + " is read-only";
        return false;
    }
    kept = existing.st_mode & 07777;
    return true;
}

// A temporary file, held open (and so locked against the sweep of stale temporaries) until the
// whole set is renamed or given up.
struct Temporary {
    std::string name;
    int fd = -1;
};

// Writes one file's temporary beside it and flushes it; the temporary goes into `temporary` as
// soon as it exists, so that a failure can remove it.
bool WriteTemporary(const PendingFile& file, std::size_t index, Temporary& temporary,
                    std::string& reason) {
    std::optional<mode_t> kept;
    if (!KeptModeOf(file.path, kept, reason)) return false;
    temporary.fd = CreateLockedTemporary(file.path, temporary.name);
    if (temporary.fd < 0) {
        const std::filesystem::path target(file.path);
        reason = "cannot create a temporary file in " +
                 (target.has_parent_path() ? target.parent_path().string() : std::string(".")) +
                 ": " + std::strerror(errno);
        temporary.name.clear();
        return false;
    }
    const int fd = temporary.fd;
    if ((!kept || ::fchmod(fd, *kept) == 0) && Allowed(index) && WriteAll(fd, file.bytes) &&
        ::fsync(fd) == 0)
        return true;
    reason = "cannot write " + file.path + ": " + std::strerror(errno);
    return false;
}

// Closes every temporary; removes those from `from` on, which were not renamed.
void Release(std::vector<Temporary>& temporaries, std::size_t from) {
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        if (i >= from && !temporaries[i].name.empty()) ::unlink(temporaries[i].name.c_str());
        if (temporaries[i].fd >= 0) ::close(temporaries[i].fd);
    }
}

}  // namespace

Status WriteFileSet(const std::vector<PendingFile>& requested) {
    // Each file is written where the single-file writer would write it: through a link to the
    // file it names, never over a pipe, a device or a directory.
    std::vector<PendingFile> files = requested;
    for (PendingFile& file : files) {
        const Result<std::string> target = TargetOfReplacement(file.path);
        if (!target.Ok())
            return Failure{target.Error() + "; none of " + Names(requested) + " was replaced"};
        file.path = target.Value();
    }
    std::vector<Temporary> temporaries(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        if (!WriteTemporary(files[i], i, temporaries[i], reason)) {
            Release(temporaries, 0);
            return Failure{reason + "; none of " + Names(files) + " was replaced"};
        }
    }
    // Renames within a directory need no room on the disk; should one fail all the same, the
    // message says which files are new and which old.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaries[i].name.c_str(), files[i].path.c_str()) == 0) continue;
        const std::string reason =
            "cannot rename a temporary file to " + files[i].path + ": " + std::strerror(errno);
        Release(temporaries, i);
        const std::vector<PendingFile> done(files.begin(),
                                            files.begin() + static_cast<std::ptrdiff_t>(i));
        const std::vector<PendingFile> left(files.begin() + static_cast<std::ptrdiff_t>(i),
                                            files.end());
        return Failure{reason + "; " + (done.empty() ? "none" : Names(done)) + " replaced, " +
                       Names(left) + " not"};
    }
    Release(temporaries, files.size());
    return {};
}

namespace test {

void FailNextFileSetWrite(std::size_t index, int error) {
    injected = InjectedFailure{index, error};
}

}  // namespace test

}  // namespace fileio
