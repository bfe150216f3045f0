#include "fileio/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "fileio/WriteAll.h"

namespace fileio {

namespace {

namespace fs = std::filesystem;
using test::ReplaceStep;

constexpr mode_t NewFileMode = 0666;  // before the umask
constexpr mode_t AnyoneWrites = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr std::string_view TemporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporarySuffix = 6;
// The kinds of file the program replaces; only their temporaries are ever swept away.
constexpr std::array<std::string_view, 8> WrittenExtensions{".ini", ".pal", ".dat",  ".txt",
                                                            ".png", ".tif", ".tiff", ".csv"};

struct InjectedFailure {
    ReplaceStep step;
    int error;
};
// Cleared when it fires; a step that is not reached leaves it armed for a later replacement.
std::optional<InjectedFailure> injected;

// False, with errno set, when a test asked this step to fail.
bool Allowed(ReplaceStep step) {
    if (!injected || injected->step != step) return true;
    errno = injected->error;
    injected.reset();
    return false;
}

// Reads errno when called, so it belongs right after the failing call, ahead of any close or
// unlink.
Failure Reason(const std::string& what) {
    return Failure{what + ": " + std::strerror(errno)};
}

bool Write(int fd, std::span<const std::uint8_t> bytes) {
    return Allowed(ReplaceStep::Write) && WriteAll(fd, bytes);
}

// Comes before the rename, so that the target's name does not come to stand for data still waiting
// to reach the disk.
bool Flush(int fd) {
    return Allowed(ReplaceStep::Flush) && ::fsync(fd) == 0;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// ".NAME.XXXXXX" beside `target`, created with `mode` (before the umask) and locked, so that a
// sweep by another writer leaves it alone. The descriptor, or -1 with errno set.
int MakeLockedTemporary(const fs::path& target, mode_t mode, std::string& name) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::array<unsigned char, TemporarySuffix> random{};
        if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size()))
            return -1;
        std::string suffix;
        for (unsigned char r : random)
            suffix += TemporaryLetters[r % TemporaryLetters.size()];
        std::string hidden = ".";
        hidden += target.filename().string();
        hidden += '.';
        hidden += suffix;
        name = (dir / hidden).string();
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fd;
        // Between the open and the lock another writer's sweep may take the new file for a
        // stale one and remove it: then it is given up and another name tried. A file system
        // without locks still gets its files written.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        struct stat info {};
        const bool swept =
            locked ? ::fstat(fd, &info) == 0 && info.st_nlink == 0 : errno == EWOULDBLOCK;
        if (!swept) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

int CreateTemporary(const fs::path& target, mode_t mode, std::string& name) {
    if (!Allowed(ReplaceStep::CreateTemporary)) return -1;
    return MakeLockedTemporary(target, mode, name);
}

// Whether `name` has the shape of a temporary of a file the program writes.
bool LooksLikeTemporary(const std::string& name) {
    if (name.size() < 2 + TemporarySuffix + 1 || name.front() != '.') return false;
    // For ".map.dat.Ab3xYz", 15 characters long, the dot is at 15 - 6 - 1 = 8 and the written name
    // is the 7 characters "map.dat".
    const std::size_t dot = name.size() - TemporarySuffix - 1;
    if (name[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        if (TemporaryLetters.find(name[i]) == std::string_view::npos) return false;
    const std::string written = name.substr(1, dot - 1);
    for (std::string_view extension : WrittenExtensions)
        if (written.size() > extension.size() && written.ends_with(extension)) return true;
    return false;
}

// Removes `path` when it is a regular file that no running writer holds locked.
bool RemoveIfStale(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool stale =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool removed = stale && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

// Errors end the sweep silently, as it is only housekeeping. A target whose extension is not in
// WrittenExtensions is not swept.
void RemoveStaleTemporariesOf(const fs::path& target) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string prefix = ".";  // appended, not "." + ...: GCC 12 at -O3 warns falsely on that
    prefix += target.filename().string();
    prefix += '.';
    std::error_code error;
    for (fs::directory_iterator entry(dir, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The exact length matters: ".a.dat.b.dat.XXXXXX" also starts with ".a.dat." but belongs
        // to the file "a.dat.b.dat".
        if (name.size() == prefix.size() + TemporarySuffix && name.starts_with(prefix) &&
            LooksLikeTemporary(name))
            RemoveIfStale(entry->path().string());
    }
}

}  // namespace

Result<std::string> TargetOfReplacement(const std::string& path) {
    struct stat link {};
    // lstat examines the link itself, so a dangling link is not mistaken for a free name; only a
    // missing entry returns as a new file.
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return path;
        return Reason("cannot examine " + path);
    }
    std::string target = path;
    if (S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) == nullptr)
            return Reason(path + " is a link to a file that cannot be reached");
        target = resolved;
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return Reason("cannot examine " + target);
    if (!S_ISREG(info.st_mode))
        return Failure{"cannot replace " + target + ": it is " + KindOf(info.st_mode)};
    return target;
}

// Bypasses the injected CreateTemporary failure, which applies to WriteFileAtomically alone.
int CreateLockedTemporary(const std::string& target, std::string& name) {
    return MakeLockedTemporary(target, NewFileMode, name);
}

int RemoveStaleTemporaries(const std::string& directory) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (LooksLikeTemporary(entry->path().filename().string()) &&
            RemoveIfStale(entry->path().string()))
            ++removed;
    }
    return removed;
}

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const Result<std::string> resolved = TargetOfReplacement(path);
    if (!resolved.Ok()) return Failure{resolved.Error()};
    const std::string& target = resolved.Value();
    std::optional<mode_t> keptMode;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if ((existing.st_mode & AnyoneWrites) == 0) return Failure{path + " is read-only"};
        keptMode = existing.st_mode & 07777;
    }
    RemoveStaleTemporariesOf(target);
    std::string name;
    const int fd = CreateTemporary(target, NewFileMode, name);
    if (fd < 0) {
        const fs::path t(target);
        return Reason("cannot create a temporary file in " +
                      (t.has_parent_path() ? t.parent_path().string() : std::string(".")));
    }
    // The umask is not applied to a file replaced: it keeps the mode it had.
    const bool written =
        (!keptMode || ::fchmod(fd, *keptMode) == 0) && Write(fd, bytes) && Flush(fd);
    const Failure writeError = written ? Failure{} : Reason("cannot write " + name);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(name.c_str());
        return written ? Reason("cannot close " + name) : writeError;
    }
    if (!Allowed(ReplaceStep::Rename) || ::rename(name.c_str(), target.c_str()) != 0) {
        const Failure error = Reason("cannot rename the temporary file to " + target);
        ::unlink(name.c_str());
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
