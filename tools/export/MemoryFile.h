#pragma once
// A GDAL in-memory file, removed when done: GDAL writes a whole file there, and only a finished
// one is copied out, so a failure leaves no partial file behind.

#include <cpl_vsi.h>

#include <atomic>
#include <span>
#include <string>

#include "fileio/AtomicFile.h"
#include "fileio/Result.h"

namespace orovia::exporting {

class MemoryFile {
public:
    // `suffix` the extension GDAL's drivers know the file by, e.g. ".tif".
    explicit MemoryFile(const std::string& suffix) {
        static std::atomic<int> counter{0};
        name_ = "/vsimem/orovia-export-" + std::to_string(counter++) + suffix;
    }
    ~MemoryFile() { VSIUnlink(name_.c_str()); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    const char* Name() const { return name_.c_str(); }

    // Writes the file's bytes to `path` whole under a temporary name, then renames it.
    fileio::Status WriteTo(const std::string& path) const {
        vsi_l_offset length = 0;
        const GByte* bytes = VSIGetMemFileBuffer(name_.c_str(), &length, FALSE);
        if (bytes == nullptr) return fileio::Failure{path + ": GDAL made no file"};
        const auto written =
            fileio::WriteFileAtomically(path, std::span(bytes, static_cast<std::size_t>(length)));
        if (!written.Ok()) return fileio::Failure{"cannot write " + path + ": " + written.Error()};
        return {};
    }

private:
    std::string name_;
};

}  // namespace orovia::exporting
