#include "app/Workplace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

#include "fileio/AtomicFile.h"
#include "fileio/ReadWholeFile.h"
#include "terrain/Gazetteer.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Far above any map file (180,000 samples compress to less), far below trouble.
constexpr std::size_t MapFileLimit = 8 * 1024 * 1024;

// An unset variable and an empty one both come back as an empty string, so WorkplacePath passes
// over either.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The bundled map files and city file ("*.dat") and the gazetteer, by name, in order.
fileio::Result<std::vector<std::string>> BundledMapNames(const std::string& bundled) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(bundled, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const bool data = entry->path().extension() == ".dat" || name == GazetteerFileName;
        if (data && name.front() != '.') names.push_back(name);
    }
    if (error)
        return fileio::Failure{"cannot list the bundled maps in " + bundled + ": " +
                               error.message()};
    std::sort(names.begin(), names.end());
    return names;
}

// Empty when the copy was made or was not needed; otherwise what went wrong.
std::string SeedOne(const std::string& bundled, const std::string& name) {
    struct stat taken {};
    if (::lstat(name.c_str(), &taken) == 0) {
        struct stat target {};
        if (::stat(name.c_str(), &target) == 0 && S_ISREG(target.st_mode)) return {};
        return name + " is there but is not a readable map file; it was left as it is";
    }
    const fileio::Result<std::string> bytes =
        fileio::ReadWholeFile(bundled + "/" + name, MapFileLimit);
    if (!bytes.Ok()) return name + ": " + bytes.Error();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.Value().data());
    const fileio::Status written =
        fileio::WriteFileAtomically(name, std::span(data, bytes.Value().size()));
    return written.Ok() ? std::string() : name + ": " + written.Error();
}

}  // namespace

fileio::Result<std::string> WorkplacePath() {
    if (!Variable("OROVIA_HOME").empty()) return Variable("OROVIA_HOME");
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directories say.
    if (Variable("XDG_DATA_HOME").starts_with('/')) return Variable("XDG_DATA_HOME") + "/orovia";
    if (!Variable("HOME").empty()) return Variable("HOME") + "/.local/share/orovia";
    return fileio::Failure{"neither OROVIA_HOME nor HOME is set"};
}

fileio::Status EnterWorkplace(const std::string& directory) {
    std::error_code error;
    if (fs::exists(directory, error) && !fs::is_directory(directory, error))
        return fileio::Failure{directory + " is not a directory"};
    // Makes missing parents too; a directory that already exists is no error.
    fs::create_directories(directory, error);
    if (error) return fileio::Failure{"cannot make " + directory + ": " + error.message()};
    if (::chdir(directory.c_str()) != 0)
        return fileio::Failure{"cannot enter " + directory + ": " + std::strerror(errno)};
    return {};
}

std::vector<std::string> SeedWorkplace(const std::string& bundled) {
    const fileio::Result<std::vector<std::string>> names = BundledMapNames(bundled);
    if (!names.Ok()) return {names.Error()};
    std::vector<std::string> failures;
    for (const std::string& name : names.Value()) {
        std::string failure = SeedOne(bundled, name);
        if (!failure.empty()) failures.push_back(std::move(failure));
    }
    return failures;
}

}  // namespace app
